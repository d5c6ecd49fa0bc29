/*
 * Drives the campaign page, the sandbox page, the episode panel and the main menu through the
 * calls behind their buttons, then reads back the state a player would see. Settings keys mark
 * finished campaigns, saves decide between starting and continuing, and the play flag of
 * TimeScript tells whether days pass. A menu can open over a panel that already holds the clock,
 * so several tests check which of the two may let it run again. Where a save is loaded, the live
 * values are changed or another city is started first, so that restored state can be told from
 * leftovers.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/flow_fixture.hpp"
#include "records/building_types.hpp"

namespace nc::test {
namespace {

using CampaignMenusTest = FlowTest;

TEST_F(CampaignMenusTest, AFreshInstallationOffersEveryCampaignAndNoSandbox) {
    global().openCampSelection();
    // Held by reference, so the checks after selectCamp read the updated page without fetching it
    // again.
    const auto& page = global().campSelection;
    EXPECT_TRUE(page.shown);
    EXPECT_FALSE(global().menuScreen.mainPageShown);
    EXPECT_EQ(page.title, "<color=#A0968C>Select a campaign...");
    for (const bool mark : page.doneMarks) {
        EXPECT_FALSE(mark);
    }
    global().selectCamp("Abdju campaign");
    EXPECT_EQ(page.title, "Abdju");
    EXPECT_EQ(page.picture, "abdjuSprite");
    EXPECT_EQ(page.length, "4 episodes");
    EXPECT_TRUE(page.highlights[1]);
    EXPECT_EQ(page.startButton.text, "Start");
    EXPECT_FALSE(page.continueButton.shown);
    EXPECT_FALSE(global().isRestart);
    EXPECT_TRUE(global().canStart);

    global().openSandboxMenu();
    const auto& sandbox = global().sandboxMenu;
    EXPECT_EQ(sandbox.title, "<color=#A0968C>Select a city...");
    // No campaign has its done key yet, so the hint stands where the city buttons would otherwise
    // be.
    EXPECT_TRUE(sandbox.hintShown);
    for (const bool shown : sandbox.cityButtons) {
        EXPECT_FALSE(shown);
    }
    global().returnFromSandboxMenu();
    EXPECT_FALSE(sandbox.shown);
    EXPECT_TRUE(global().menuScreen.mainPageShown);
}

TEST_F(CampaignMenusTest, AFinishedTutorialMarksItsButtonAndOpensItsSandbox) {
    // The key is set before either page opens, because the marks and the city buttons are checked
    // right after opening, with no refresh in between.
    settings().setInt("Zawty done", 1);
    global().openCampSelection();
    EXPECT_TRUE(global().campSelection.doneMarks[0]);
    global().openSandboxMenu();
    EXPECT_TRUE(global().sandboxMenu.cityButtons[8]);
    EXPECT_FALSE(global().sandboxMenu.hintShown);
    global().selectSandboxCity("Zawty");
    // The two lists are not numbered alike: Zawty has cityButtons[8] but highlights[9].
    EXPECT_TRUE(global().sandboxMenu.highlights[9]);
    EXPECT_TRUE(global().sandboxMenu.freeModeSwitchShown);
    EXPECT_EQ(global().sandboxMenu.startButton.text, "Start");
}

TEST_F(CampaignMenusTest, ASavedCampaignAsksBeforeItRestartsAndContinues) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    // An amount that differs from Abdju's opening treasury of 80, so finding 555 later shows that
    // the save was loaded and the campaign not begun afresh.
    items().treasury = 555;
    global().save(GlobalScript::currentSave);
    global().openCampSelection();
    global().selectCamp("Abdju campaign");
    const auto& page = global().campSelection;
    EXPECT_EQ(page.startButton.text, "<size=40>Restart\ncampaign");
    EXPECT_TRUE(page.continueButton.shown);

    // With a save present this button only raises the question. The untouched treasury shows that
    // nothing was restarted behind it.
    global().startCampButton();
    EXPECT_TRUE(page.confirmPanelShown);
    EXPECT_EQ(items().treasury, 555);

    // The tutorial in between, then back to Abdju where it was.
    global().selectCamp("Zawty campaign");
    // startCamp begins the selected campaign directly, where startCampButton asks first if there
    // is a save to lose.
    global().startCamp();
    ASSERT_EQ(global().currentCampaign.campName, "Zawty campaign");
    global().selectCamp("Abdju campaign");
    global().continueCamp();
    EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
    EXPECT_EQ(items().treasury, 555);
    // Continuing drops the player straight into the running city: no start page, the clock going
    // and the menu gone.
    EXPECT_FALSE(global().episodePanel.shown);
    EXPECT_TRUE(TimeScript::r->play);
    EXPECT_FALSE(global().menuScreen.shown);
}

TEST_F(CampaignMenusTest, TheEpisodePanelPagesAndButtons) {
    startCampaign("Abdju campaign");
    auto& panel = global().episodePanel;
    EXPECT_TRUE(panel.fillerShown);
    // The first start left the clock under the tutorial's welcome: the start page keeps it held
    // until it is closed.
    EXPECT_FALSE(TimeScript::r->play);
    global().closeEpisodePanel();
    EXPECT_FALSE(panel.shown);
    EXPECT_TRUE(TimeScript::r->play);

    global().openEpisodePanel("player");
    EXPECT_FALSE(panel.mainButton.shown);
    EXPECT_EQ(panel.restartButton.text, "Restart\nepisode");
    EXPECT_FALSE(panel.fillerShown);
    EXPECT_FALSE(TimeScript::r->play);
    global().closeEpisodePanel();
    // The state is written directly to reach each caption without playing. With epDone the main
    // button appears, and index 3, the last of Abdju's four episodes, turns "Next" into "Finish".
    global().epDone = true;
    global().openEpisodePanel("player");
    EXPECT_EQ(panel.mainButton.text, "Next  episode  >>");
    global().closeEpisodePanel();
    global().currentCampaign.currentEpisodeIndex = 3;
    global().openEpisodePanel("player");
    EXPECT_EQ(panel.mainButton.text, "Finish  campaign  >>");
    global().closeEpisodePanel();
    EXPECT_TRUE(TimeScript::r->play);

    // A completed campaign of exactly two years.
    global().currentCampaign.completed = true;
    // 24 months are 24 / 12 = 2 years with remainder 0, and the zero still takes the plural
    // "months".
    global().currentCampaign.campDuration = 24;
    global().openEpisodePanel("player");
    EXPECT_EQ(global().episodeGoals.header,
              "<size=32>Campaign duration:   2  years and  0  months");
    EXPECT_EQ(panel.headerAlignment, HeaderAlignment::middleJustified);
}

TEST_F(CampaignMenusTest, TheEpisodePanelWaitsWhileABuildingIsPlaced) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    cs().selectedBld = bld::hut;
    cs().build();
    // Without a building in hand the refusal below would prove nothing, so the test stops here if
    // placing did not begin.
    ASSERT_TRUE(cs().constructing);
    global().openEpisodePanel("player");
    EXPECT_EQ(UIScript::r->infoBoxView.text, "Can't open while placing a building!");
    EXPECT_FALSE(global().episodePanel.shown);
    EXPECT_TRUE(cs().constructing);
}

TEST_F(CampaignMenusTest, AFreeModeSandboxSaysSoAndRestartsAsASandbox) {
    settings().setInt("Abu done", 1);
    global().openSandboxMenu();
    global().selectSandboxCity("Abu");
    // The mode is chosen between selecting the city and starting it, and the start carries it into
    // the game's own freeMode.
    global().setFreeModeSwitch(true);
    global().startSandboxCity(true);
    EXPECT_EQ(global().currentEpisode().cityName, "Abu sandbox");
    EXPECT_TRUE(global().freeMode);
    // The files carry the sandbox's full name, which keeps them apart from those of a city called
    // plain "Abu".
    EXPECT_TRUE(std::filesystem::exists(saveFile("Abu sandbox", GlobalScript::currentSave)));
    EXPECT_TRUE(std::filesystem::exists(saveFile("Abu sandbox", GlobalScript::episodeCheckpoint)));
    const auto& panel = global().episodePanel;
    EXPECT_EQ(global().episodeGoals.header,
              "<size=34>Free mode  -  Challanges cannot be completed");
    global().openEpisodePanel("player");
    EXPECT_EQ(panel.restartButton.text, "Restart\nsandbox");

    // Selected again, it asks first; continuing brings the free mode back from the save.
    global().openSandboxMenu();
    global().selectSandboxCity("Abu");
    EXPECT_EQ(global().sandboxMenu.startButton.text, "<size=40>Restart\nsandbox");
    global().startSandboxCity(true);
    EXPECT_TRUE(global().sandboxMenu.confirmPanelShown);
    global().selectCamp("Zawty campaign");
    global().startCamp();
    // Nothing has selected another sandbox since, so this still means Abu, although the Zawty
    // campaign has been played in between.
    global().continueSandboxCity();
    EXPECT_EQ(global().currentEpisode().cityName, "Abu sandbox");
    EXPECT_TRUE(global().freeMode);
}

TEST_F(CampaignMenusTest, LeavingTheCampaignPageAfterTheTutorialReturnsToTheCity) {
    // The flag is set by hand to stand for arriving from the tutorial, with the menu up as it
    // would be then.
    global().fromTut = true;
    global().menuScreen.shown = true;
    global().openCampSelection();
    global().returnFromCampSelection();
    EXPECT_FALSE(global().campSelection.shown);
    EXPECT_TRUE(global().menuScreen.mainPageShown);
    // The whole menu closes, not just the campaign page. Its main page is switched back on for the
    // next opening, and the flag is used up so that a later return behaves normally.
    EXPECT_FALSE(global().menuScreen.shown);
    EXPECT_FALSE(global().fromTut);

    global().openScreenShotUI();
    EXPECT_EQ(UIScript::r->infoBoxView.text, "Not implemented!");
}

TEST_F(CampaignMenusTest, TheMenuFromTheCitySavesItHoldsTheDaysAndGivesThemBack) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    ASSERT_TRUE(TimeScript::r->play);
    items().treasury = 777;
    global().openMenuScreen();
    EXPECT_TRUE(global().menuScreen.shown);
    EXPECT_TRUE(global().menuScreen.mainPageShown);
    EXPECT_FALSE(UIScript::r->mainUi.shown);
    EXPECT_FALSE(TimeScript::r->play);

    // The menu stopped a running clock, so closing it has to start the clock again.
    global().closeMenuScreen();
    EXPECT_FALSE(global().menuScreen.shown);
    EXPECT_TRUE(UIScript::r->mainUi.shown);
    EXPECT_TRUE(TimeScript::r->play);

    // What was done before the menu came up is in the city's save.
    global().openMenuScreen();
    // Changed after the menu has written the save. If continuing kept the live store the result
    // would be 1, and it must be 777.
    items().treasury = 1;
    global().openCampSelection();
    global().selectCamp("Abdju campaign");
    global().continueCamp();
    EXPECT_EQ(items().treasury, 777);
}

TEST_F(CampaignMenusTest, AMenuOverAPausingPanelLeavesThatPanelsPause) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    global().openEpisodePanel("player");
    // The clock is already held by the episode panel here, so the menu has no pause of its own to
    // give back. Days resume when the panel closes, not when the menu does.
    global().openMenuScreen();
    global().closeMenuScreen();
    EXPECT_FALSE(TimeScript::r->play);
    global().closeEpisodePanel();
    EXPECT_TRUE(TimeScript::r->play);
}

TEST_F(CampaignMenusTest, BackToTheCityFromANewCampaignLeavesTheCompletionPagePaused) {
    startCampaign("Men-nefer campaign");
    global().closeEpisodePanel();
    // Once through the menu, so that it has held the days before.
    global().openMenuScreen();
    global().openCampSelection();
    global().selectCamp("Men-nefer campaign");
    // Continuing leaves the menu without closeMenuScreen. The pause noted when the menu opened
    // must not linger and be given back at some later closing.
    global().continueCamp();
    auto& campaign = global().currentCampaign;
    // Puts the campaign on its last episode, so that the next call completes it instead of
    // advancing.
    campaign.currentEpisodeIndex = static_cast<std::uint8_t>(campaign.episodes.size() - 1);
    global().nextEpisode();
    ASSERT_TRUE(campaign.completed);

    global().nextEpisode();  // "New campaign"
    ASSERT_TRUE(global().campSelection.shown);
    global().returnFromCampSelection();
    // The completion page was holding the clock before the menu came up, so the player finds it
    // open and the days still stopped.
    global().closeMenuScreen();
    EXPECT_TRUE(global().episodePanel.shown);
    EXPECT_FALSE(TimeScript::r->play);
}

TEST_F(CampaignMenusTest, TheGameStartsOnTheMenuOnlyWhenThePlayerChoseSo) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    // Both settings are tried on the same save, which shows that the choice affects what is on
    // screen and not which campaign is loaded.
    for (const bool onMenu : {false, true}) {
        global().setStartOnMenu(onMenu);
        global().start();
        EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
        EXPECT_EQ(global().menuScreen.shown, onMenu);
        EXPECT_EQ(UIScript::r->mainUi.shown, !onMenu);
        // Puts both flags back to the city view by hand, so that the next round's result comes
        // from start() and not from this one.
        global().menuScreen.shown = false;
        UIScript::r->mainUi.shown = true;
    }
}

}  // namespace
}  // namespace nc::test
