/*
 * Takes campaigns through their whole course: first start, advancing, restarting, completion, game
 * over and loading again. A city has two files, the current save and a checkpoint written when an
 * episode begins, and restarting goes back to the checkpoint. The tests spoil the live state
 * before such a step, so that a value found afterwards must have come from the file or the
 * campaign's own opening. They also follow what hangs on the flow, such as the episode panel, the
 * clock, the sounds and the building costs that depend on the city.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "campaign/flow_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"

namespace nc::test {
namespace {

using EpisodeFlowTest = FlowTest;

// Searches everything played since the scene began, so it tells that a sound was played but not
// when.
bool played(const std::string& sound) {
    const auto& list = SoundScript::r->played;
    return std::find(list.begin(), list.end(), sound) != list.end();
}

// The fixture has already started the game on an empty folder, so the body only looks at what that
// start left behind.
TEST_F(EpisodeFlowTest, AFirstStartPlaysTheTutorialAndWritesBothFiles) {
    const auto& campaign = global().currentCampaign;
    EXPECT_EQ(campaign.campName, "Zawty campaign");
    EXPECT_EQ(campaign.campDesc, "campaign - tutorial");
    EXPECT_EQ(global().currentEpisode().goals.at(0).type, GoalType::finishTut);
    EXPECT_TRUE(std::filesystem::exists(saveFile("Zawty", GlobalScript::currentSave)));
    EXPECT_TRUE(std::filesystem::exists(saveFile("Zawty", GlobalScript::episodeCheckpoint)));
    // The store remembers the most recent save by its name alone; which cities have saves the
    // folder tells.
    EXPECT_EQ(settings().getString("recentSave"), "Zawty_1.sav");
    EXPECT_FALSE(settings().hasKey("Zawty campaign"));
    EXPECT_FALSE(settings().hasKey("Zawty"));
    EXPECT_EQ(global().display.qualityLevel, 2);
    EXPECT_TRUE(global().checkFps);
    EXPECT_EQ(global().display.targetFrameRate, 30);
    EXPECT_EQ(global().display.vSyncCount, 0);
    EXPECT_EQ(cs().gridSize, 100);
    EXPECT_EQ(global().episodePanel.title,
              "<color=#A0968C>Zawty campaign</color>\n<size=58><color=#6E645A>Tutorial");
    EXPECT_EQ(global().episodeGoals.list, "Finish tutorial\n");
}

TEST_F(EpisodeFlowTest, StartingAbdjuGivesTheFirstEpisodeOnAFreshStore) {
    // Money, an expedition under way and a waiting visitor are left over on purpose. Starting a
    // campaign must clear them all.
    items().treasury = 999;
    WorldScript::r->expeditionData.destination = 2;
    WorldScript::r->waitingInterractions.push_back({"gift0", 5, 1});
    startCampaign("Abdju campaign");

    EXPECT_EQ(items().treasury, 80);
    EXPECT_EQ(items().foodStockpile, 20);
    EXPECT_EQ(items().clayStockpile, 40);
    EXPECT_EQ(items().brickStockpile, 10);
    EXPECT_EQ(items().stoneStockpile, 5);
    EXPECT_EQ(global().currentEpisode().epStartMonth, 0);
    EXPECT_EQ(WorldScript::r->expeditionData, ExpeditionData{});
    EXPECT_EQ(WorldScript::r->conflictData, ConflictData{});
    EXPECT_TRUE(WorldScript::r->waitingInterractions.empty());
    EXPECT_EQ(WorldScript::r->world.mapPicture, "world maps/" + global().currentEpisode().worldMap);
    // Compares addresses: the world has to use the campaign's own list of cities. With a copy,
    // changes on one side would be missing on the other.
    EXPECT_EQ(&WorldScript::r->cities(), &global().currentCampaign.cities);

    const auto& panel = global().episodePanel;
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.closeButton.text, "Begin");
    EXPECT_EQ(panel.title,
              "<color=#A0968C>Abdju campaign,  episode  1\n<size=58><color=#6E645A>Place of "
              "administration");
    EXPECT_EQ(global().episodeGoals.list, "Level 1 civic center\n5  citizens\n");
    EXPECT_TRUE(played("playStartCampaign"));
    EXPECT_TRUE(std::filesystem::exists(saveFile("Abdju", GlobalScript::episodeCheckpoint)));
}

// Whatever starts the game or a city, the building menu opens on its first category, not on an
// empty pane with no tab chosen.
TEST_F(EpisodeFlowTest, EveryStartOpensTheBuildingMenuAtHousing) {
    // Checks the number, the title and the panes together, because a menu can have the right
    // category number and still show an empty pane.
    const auto housingOpen = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(cs().currentCat, 0);
        EXPECT_EQ(cs().bldCatPanel.title, "Housing");
        EXPECT_TRUE(cs().bldCatPanel.categories.at(0).shown);
        EXPECT_FALSE(cs().bldCatPanel.categories.at(2).shown);
    };
    housingOpen("first start");
    // Another category is opened before each start. Otherwise Housing might simply have been left
    // open from the step before.
    cs().openCat(2);
    global().resetGame();
    housingOpen("reset");
    cs().openCat(3);
    startCampaign("Abdju campaign");
    housingOpen("campaign start");
    cs().openCat(1);
    global().start();
    housingOpen("start from the most recent save");
}

TEST_F(EpisodeFlowTest, AdvancingKeepsTheCityAndWritesTheCheckpoint) {
    startCampaign("Abdju campaign");
    items().treasury = 600;
    items().brickStockpile = 30;
    const LbRef hut = place(bld::hut, 44, 28);
    ASSERT_TRUE(hut);
    // Day 95 lies in month 95 / 30 = 3, which the new episode must record as its starting month.
    TimeScript::r->loadTime(95);
    // Copied after the hut has been paid for, so the comparison covers the advance alone.
    const Items before = items();

    global().nextEpisode();
    EXPECT_EQ(global().currentCampaign.currentEpisodeIndex, 1);
    EXPECT_EQ(items(), before);
    ASSERT_EQ(cs().placedLbs.size(), 1u);
    // The same object and not just an equal one: advancing leaves the city standing and does not
    // load it again.
    EXPECT_EQ(cs().placedLbs[0], hut);
    EXPECT_EQ(global().currentEpisode().epStartMonth, 3);
    EXPECT_EQ(settings().getString("recentSave"), "Abdju_1.sav");
    EXPECT_TRUE(global().episodePanel.shown);
    EXPECT_TRUE(played("playStartEpisode"));

    // The checkpoint holds the new episode: restarting comes back to it, hut and all.
    items().treasury = 1;
    global().resetEpisode(false);
    EXPECT_EQ(global().currentCampaign.currentEpisodeIndex, 1);
    EXPECT_EQ(items().treasury, before.treasury);
    ASSERT_EQ(cs().placedLbs.size(), 1u);
    // Compared by id this time, since a building read back from the checkpoint is a new object.
    EXPECT_EQ(cs().placedLbs[0]->id, hut->id);
    // The test never closes the page that nextEpisode opened, yet the days run again: the restart
    // lets go of the clock itself.
    EXPECT_TRUE(TimeScript::r->play);
}

TEST_F(EpisodeFlowTest, ConfirmingTheRestartTakesAwayItsConfirmation) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    // Set directly, as if the player had just been asked and is now confirming.
    global().resetEpPanel.shown = true;
    global().resetEpisode(false);
    // Left on screen, its confirm button would restart the episode again at every press.
    EXPECT_FALSE(global().resetEpPanel.shown);
}

TEST_F(EpisodeFlowTest, FinishingMenNeferWritesItsKeyAndTheCompletionPage) {
    startCampaign("Men-nefer campaign");
    auto& campaign = global().currentCampaign;
    // The last episode is set by hand, so that the next call finishes the campaign without playing
    // the earlier ones.
    campaign.currentEpisodeIndex = static_cast<std::uint8_t>(campaign.episodes.size() - 1);
    // 37 * 30 + 1 is day 1111, and 1111 / 30 gives 37 whole months, the duration expected below.
    TimeScript::r->loadTime(37 * 30 + 1);  // the first day of month 37
    global().nextEpisode();

    EXPECT_TRUE(campaign.completed);
    EXPECT_EQ(campaign.campDuration, 37);
    EXPECT_EQ(settings().getInt("Men-nefer done"), 1);
    const auto& keys = settings().entries();
    // Counts the keys by their ending, so a completion that also marked some other campaign would
    // be caught.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                            [](const auto& k) { return k.first.ends_with(" done"); }),
              1);
    const auto& panel = global().episodePanel;
    EXPECT_EQ(panel.mainButton.text, "New  campaign");
    // 37 months are 3 * 12 + 1, and a single month is written without the plural "s".
    EXPECT_EQ(global().episodeGoals.header, "<size=32>Campaign duration:   3  years and  1  month");
    EXPECT_EQ(panel.title,
              "<color=#A0968C>Men-nefer campaign\n<size=58><color=#6E645A>Campaign complete!");
    EXPECT_FALSE(TimeScript::r->play);

    // The button of a completed campaign opens the campaign menu.
    global().nextEpisode();
    EXPECT_TRUE(global().campSelection.shown);
    EXPECT_TRUE(global().menuScreen.shown);
    EXPECT_FALSE(global().menuScreen.mainPageShown);
}

TEST_F(EpisodeFlowTest, ACompletedCampaignReloadsWithItsKeysAndIndicator) {
    startCampaign("Men-nefer campaign");
    auto& campaign = global().currentCampaign;
    campaign.currentEpisodeIndex = static_cast<std::uint8_t>(campaign.episodes.size() - 1);
    global().nextEpisode();
    // With the key gone but the save still there, the key can only come back through loading the
    // completed campaign.
    settings().deleteKey("Men-nefer done");

    restart();
    EXPECT_TRUE(global().currentCampaign.completed);
    EXPECT_EQ(settings().getInt("Men-nefer done"), 1);
    EXPECT_TRUE(global().epComplIndicator.shown);
}

TEST_F(EpisodeFlowTest, GameOverRestartsTheEpisodePausedUntilThePanelCloses) {
    startCampaign("Abdju campaign");
    global().closeEpisodePanel();
    items().treasury = 600;
    items().brickStockpile = 30;
    ASSERT_TRUE(place(bld::hut, 44, 28));
    // Moves the clock well away from the start, so that totalDays being 0 afterwards shows it was
    // reset.
    TimeScript::r->loadTime(200);

    global().gameOver(0);
    // These are the opening values of Abdju's first episode, as the checkpoint written at its
    // start holds them.
    EXPECT_EQ(items().treasury, 80);
    EXPECT_TRUE(cs().placedLbs.empty());
    EXPECT_EQ(TimeScript::r->totalDays, 0);
    // The city is already restored behind the panel, but its days must not pass until the player
    // has closed it.
    EXPECT_FALSE(TimeScript::r->play);
    EXPECT_TRUE(global().gameOverPanel.shown);
    EXPECT_EQ(global().gameOverPanel.text,
              "Game over!<size=34>\n<color=#877D73>You were ousted by a foreign power!");
    EXPECT_TRUE(played("playGameOver"));
    EXPECT_EQ(audio->music().calls().back(), "pause");

    global().closeGameOverPanel();
    EXPECT_FALSE(global().gameOverPanel.shown);
    EXPECT_TRUE(TimeScript::r->play);
    // The forced hold has to go as well as the pause.
    EXPECT_FALSE(TimeScript::r->forced);
    EXPECT_TRUE(audio->music().playing());
}

TEST_F(EpisodeFlowTest, TheConstructionCampFollowsTheCityAndFreeMode) {
    struct Case {
        const char* city;
        bool freeMode;
        const char* inputA;
        int amountA;
        const char* inputB;
        int amountB;
        int campCooldown;
    };
    // Resetting first puts the building table into its starting state, which the expected values
    // below are taken from.
    global().resetGame();
    // A copy, because starting a city rewrites the entries in bldTypes. It must also outlive the
    // cases, which keep pointers into its strings.
    const Building catalogue = cs().bldTypes.at(32);
    const int brickyardCooldown = cs().bldTypes.at(15).outputCooldown;
    // Abdju, Kher Neter and Zawty have camp costs of their own. Free mode sets Abdju back to the
    // catalogue's, and Qoseir has the catalogue's costs even without it.
    const Case cases[] = {
        {"Abdju", false, "brick", 10, "stone", 10, catalogue.outputCooldown},
        {"Abdju", true, catalogue.inputTypeA.c_str(), catalogue.inputAmountA,
         catalogue.inputTypeB.c_str(), catalogue.inputAmountB, catalogue.outputCooldown},
        {"Kher Neter", false, "stone", 20, "", 0, catalogue.outputCooldown},
        {"Zawty", false, "brick", 3, "stone", 4, catalogue.outputCooldown},
        {"Qoseir", false, catalogue.inputTypeA.c_str(), catalogue.inputAmountA,
         catalogue.inputTypeB.c_str(), catalogue.inputAmountB, catalogue.outputCooldown},
    };
    // The sandbox of Zawty is no tutorial: its inputs are the city's, its cooldowns the
    // catalogue's.
    for (const auto& c : cases) {
        global().openSandboxMenu();
        global().selectSandboxCity(c.city);
        global().setFreeModeSwitch(c.freeMode);
        global().startSandboxCity(true);
        // A city that already has a save, as Abdju has on its second turn, brings up the question
        // first. Passing false answers it and starts.
        if (global().sandboxMenu.confirmPanelShown) {
            global().startSandboxCity(false);
        }
        // Fetched again for each city, since the table may have been rewritten by the start.
        const Building& camp = cs().bldTypes.at(32);
        EXPECT_EQ(global().freeMode, c.freeMode) << c.city;
        EXPECT_EQ(camp.inputTypeA, c.inputA) << c.city << c.freeMode;
        EXPECT_EQ(camp.inputAmountA, c.amountA) << c.city << c.freeMode;
        EXPECT_EQ(camp.inputTypeB, c.inputB) << c.city << c.freeMode;
        EXPECT_EQ(camp.inputAmountB, c.amountB) << c.city << c.freeMode;
        EXPECT_EQ(camp.outputCooldown, c.campCooldown) << c.city << c.freeMode;
        EXPECT_EQ(cs().bldTypes.at(15).outputCooldown, brickyardCooldown) << c.city;
    }
    // Only the tutorial city itself quickens the brickyard and the camp, after every load too.
    startCampaign("Zawty campaign");
    // Unlike its sandbox in the loop above, the campaign's city shortens both cooldowns to 4.
    EXPECT_EQ(cs().bldTypes.at(15).outputCooldown, 4);
    EXPECT_EQ(cs().bldTypes.at(32).outputCooldown, 4);
    // The shortened cooldowns must hold after loading too, so they have to be applied again on
    // that path.
    restart();
    EXPECT_EQ(cs().bldTypes.at(15).outputCooldown, 4);
    EXPECT_EQ(cs().bldTypes.at(32).outputCooldown, 4);
}

TEST_F(EpisodeFlowTest, AnUnknownCampaignStartsNothing) {
    // A full copy, so that any change to the running campaign shows and not just a change of its
    // name.
    const Campaign before = global().currentCampaign;
    global().openCampSelection();
    global().selectCamp("Nowhere campaign");
    EXPECT_FALSE(global().canStart);
    // Both ways in are tried: the button, and the start it leads to.
    global().startCampButton();
    global().startCamp();
    EXPECT_EQ(global().currentCampaign, before);
    // Set directly, to reach the start with a name that no button offers.
    global().selectedSandboxCity = "Nowhere";
    global().startSandboxCity(false);
    EXPECT_EQ(global().currentCampaign, before);
    // The message carries the name with " sandbox" added, which shows that the suffix is joined
    // before the lookup.
    EXPECT_EQ(scene->log().lines().back(), "ERROR: no campaign named 'Nowhere sandbox'");
}

}  // namespace
}  // namespace nc::test
