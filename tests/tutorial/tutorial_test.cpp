/*
 * Drives the tutorial in a running game scene and checks its step, its panels, its arrows, the
 * build buttons it opens and the progress it stores. Apart from the tests of a first start, a test
 * stores a step in the settings, restarts the game, closes the explanation so that the days can
 * run, and then meets the step's goal. An advance to the next step comes after a delay, so the
 * tests move the scene's time to just short of that delay or past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/flow_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::test {
namespace {

class TutorialTest : public FlowTest {
  protected:
    // Looked up at each call, so a test that restarts the game keeps no reference from before the
    // restart.
    TutorialScript& tutorial() { return *TutorialScript::r; }

    // Relaunches the game with the progress keys at `step`, as a player who stopped there.
    void resumeAt(int step, int indStep = -1) {
        // Both keys must be stored before the restart, which is when the tutorial takes up its
        // progress. A failed assertion leaves only this helper; the calling test goes on.
        settings().setInt(TutorialScript::stepKey, step);
        settings().setInt(TutorialScript::indStepKey, indStep);
        restart();
        ASSERT_EQ(tutorial().currentStep, step);
    }

    // The types whose menu buttons stand, in menu order.
    std::vector<int> available() {
        std::vector<int> types;
        // Looks at shown and not at locked, so a locked button that stands in the menu would be
        // listed too. Tests compare the whole list, so the order of categories and buttons
        // matters.
        for (const auto& category : cs().bldCatPanel.categories) {
            for (const auto& button : category.buttons) {
                if (button.shown) {
                    types.push_back(button.type);
                }
            }
        }
        return types;
    }

    // Day ticks enough for any waiting advance to wake.
    void playSeconds(double seconds) { scene->advance(seconds); }

    // Placed, and finished by the next month roll; the days stop just after it.
    LbRef finished(int type, int x, int z) {
        // Each call plays on to the next month roll, so several in a row let time pass, and an
        // advance already waiting can wake during a later call.
        LbRef lb = place(type, x, z);
        EXPECT_TRUE(lb) << type << " at " << x << ", " << z;
        cs().finishAllConst();
        toMonthRoll();
        return lb;
    }

    void toMonthRoll() {
        // Moves one timeSpeed at a time and stops at the first change of month. The limit of 32
        // passes ends the loop when the clock is held, and the assertion then reports it.
        const int month = TimeScript::r->totalMonths;
        for (int day = 0; day <= 31 && TimeScript::r->totalMonths == month; ++day) {
            scene->advance(TimeScript::r->timeSpeed);
        }
        ASSERT_GT(TimeScript::r->totalMonths, month) << "the days are running";
    }
};

TEST_F(TutorialTest, AFirstStartWelcomesAtStepZeroWithNothingToBuild) {
    EXPECT_TRUE(tutorial().tutorialActive);
    EXPECT_EQ(tutorial().currentStep, 0);
    EXPECT_EQ(tutorial().steps.size(), 20u);
    const auto& section = tutorial().tutorialSection;
    EXPECT_TRUE(section.largePanel.shown);
    EXPECT_FALSE(section.smallPanel.shown);
    EXPECT_TRUE(section.cornerElementShown);
    EXPECT_EQ(section.largePanel.picture, "welcomeSprite");
    // The colour tags are part of the searched text, so the highlight is checked along with the
    // name.
    EXPECT_NE(section.largePanel.text.find("<color=#8E6200>Nilecrest</color>"), std::string::npos);
    EXPECT_FALSE(TimeScript::r->play);
    EXPECT_TRUE(available().empty());
    EXPECT_FALSE(WorldScript::r->cornerUI.worldButtonShown);
    EXPECT_FALSE(global().episodePanel.shown);
    for (const auto& indicator : tutorial().indContainer) {
        EXPECT_FALSE(indicator.shown);
    }
}

TEST_F(TutorialTest, ClosingTheWelcomeOpensOnlyTheMarket) {
    tutorial().closeLargePanel();
    EXPECT_EQ(tutorial().currentStep, 1);
    // The stored key moves together with the step, so a restart at this point would resume at step
    // 1.
    EXPECT_EQ(settings().getInt(TutorialScript::stepKey), 1);
    EXPECT_EQ(available(), std::vector<int>{bld::market});
    // The explanation of the market follows in the same panel, the clock still held.
    EXPECT_TRUE(tutorial().tutorialSection.largePanel.shown);
    EXPECT_EQ(tutorial().tutorialSection.largePanel.picture, "buildMarketSprite");
    EXPECT_FALSE(TimeScript::r->play);

    // Its close lets the days run, shows the task and points at the build button.
    tutorial().closeLargePanel();
    EXPECT_TRUE(TimeScript::r->play);
    EXPECT_EQ(tutorial().tutorialSection.smallPanel.text, "Build  1  market");
    EXPECT_TRUE(tutorial().indContainer[0].shown);
    EXPECT_EQ(tutorial().indContainer[0].target, "buildButton");
    cs().openBldCatPanel();
    // Opening the menu passes the arrow on: the one at the build button goes and the next one
    // points into the menu.
    EXPECT_FALSE(tutorial().indContainer[0].shown);
    EXPECT_EQ(tutorial().indContainer[1].target, "typeButton:3");
    EXPECT_TRUE(tutorial().indContainer[1].shown);
}

TEST_F(TutorialTest, HutsCountOnlyOnceAMarketReachesThem) {
    resumeAt(4);
    tutorial().closeLargePanel();
    // This market is far from the two huts, which stand near 34, 20, so five seconds pass without
    // an advance although the market and both huts are finished.
    finished(bld::market, 60, 40);
    finished(bld::hut, 32, 18);
    finished(bld::hut, 37, 18);
    playSeconds(5);
    EXPECT_EQ(tutorial().currentStep, 4);

    finished(bld::market, 34, 20);
    // Half a second falls inside the wait; the two seconds after it bring the total to 2.5 and
    // past its end.
    playSeconds(0.5);
    EXPECT_EQ(tutorial().currentStep, 4) << "the advance waits two seconds";
    playSeconds(2);
    EXPECT_EQ(tutorial().currentStep, 5);
    EXPECT_EQ(settings().getInt(TutorialScript::stepKey), 5);
    EXPECT_TRUE(tutorial().tutorialSection.largePanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playNextTut");
}

TEST_F(TutorialTest, AnUnstaffedTradeStationDoesNotFinishItsStep) {
    resumeAt(8);
    tutorial().closeLargePanel();
    const LbRef station = finished(bld::tradeStation, 40, 24);
    ASSERT_TRUE(station);
    // Without a hut there is nobody to work at the station. It stays inactive, and more than the
    // usual wait goes by at step 8.
    playSeconds(5);
    EXPECT_FALSE(station->active);
    EXPECT_EQ(tutorial().currentStep, 8);

    finished(bld::hut, 32, 18);
    playSeconds(12);  // the month roll hands the hut's worker to the station
    EXPECT_TRUE(station->active);
    EXPECT_EQ(tutorial().currentStep, 9);
}

TEST_F(TutorialTest, ManyChecksAdvanceOneStepAndTheGreatProjectWaitsLonger) {
    struct Case {
        int step;
        double wait;  // seconds until the advance
    };
    // Each round makes six checks a seventh of the wait apart. For the wait of 2 seconds that is
    // about 1.71 seconds with no advance, then 2.01 with exactly one. Checks that restarted the
    // wait would leave the step unchanged at 2.01, and checks that each queued an advance would
    // move it further during the last 3 seconds.
    for (const Case c : {Case{5, 2.0}, Case{17, 2.5}}) {
        resumeAt(c.step);
        tutorial().closeLargePanel();
        if (c.step == 5) {
            // The goal is set directly instead of being built, so no days pass before the counted
            // checks begin.
            cs().nrOfBldsCompl[bld::grainFarm] = 1;
        } else {
            global().greatProjectComplete = true;
        }
        TimeScript::r->pausePlay();  // only the checks below start the advance
        for (int i = 0; i < 6; ++i) {
            tutorial().checkStep();
            scene->advance(c.wait / 7);
        }
        EXPECT_EQ(tutorial().currentStep, c.step);
        scene->advance(c.wait / 7 + 0.01);
        EXPECT_EQ(tutorial().currentStep, c.step + 1);
        scene->advance(3);
        EXPECT_EQ(tutorial().currentStep, c.step + 1) << "one advance for all the checks";
    }
}

TEST_F(TutorialTest, ARestartInTheMiddleResumesWithItsBuildings) {
    resumeAt(10, 8);
    EXPECT_TRUE(tutorial().tutorialSection.largePanel.shown);
    // The arrow's step is resumed from its own key, apart from the tutorial's step.
    EXPECT_EQ(tutorial().indStep, 8);
    EXPECT_EQ(tutorial().tutorialSection.largePanel.picture, "buyStoneSprite");
    // Steps 1 to 10: market, well, hut, farm, clay pit, trade station and the world map.
    EXPECT_EQ(available(), (std::vector<int>{bld::hut, bld::well, bld::market, bld::grainFarm,
                                             bld::clayPit, bld::tradeStation}));
    EXPECT_TRUE(WorldScript::r->cornerUI.worldButtonShown);
    tutorial().closeLargePanel();
    EXPECT_EQ(tutorial().tutorialSection.smallPanel.text, "Have  10  stone");
}

TEST_F(TutorialTest, LeavingMidwayOpensEveryBuilding) {
    resumeAt(5);
    global().selectCamp("Abdju campaign");
    global().startCamp();
    EXPECT_FALSE(tutorial().tutorialActive);
    EXPECT_FALSE(tutorial().tutorialSection.largePanel.shown);
    EXPECT_FALSE(tutorial().tutorialSection.cornerElementShown);
    EXPECT_TRUE(WorldScript::r->cornerUI.worldButtonShown);
    const auto& menu = cs().bldCatPanel.categories;
    for (std::size_t cat = 0; cat < menu.size(); ++cat) {
        for (std::size_t i = 0; i < menu[cat].buttons.size(); ++i) {
            // One button, the second of the fourth category, stays hidden even with everything
            // open, yet it is not locked either.
            EXPECT_EQ(menu[cat].buttons[i].shown, !(cat == 3 && i == 1)) << cat << " " << i;
            EXPECT_FALSE(menu[cat].buttons[i].locked);
        }
    }
    // An advance that was waiting when the player left does not follow into Abdju.
    EXPECT_FALSE(scene->scheduler().routineRunning(TutorialScript::nextStepRoutine));
}

TEST_F(TutorialTest, ThePauseArrowIsRecordedButNotShownWhilePaused) {
    // First the same point with the days running, where the arrow is shown; the second half
    // reaches it with the days stopped.
    resumeAt(7);
    tutorial().closeLargePanel();
    EXPECT_EQ(tutorial().indStep, 6);
    EXPECT_TRUE(tutorial().indContainer[6].shown);
    EXPECT_EQ(tutorial().indContainer[6].target, "timeButton");

    // The farm is done and the player stops the days before the next explanation comes up:
    // they stay stopped through steps 6 and 7.
    resumeAt(5, 4);
    tutorial().closeLargePanel();
    finished(bld::grainFarm, 38, 12);
    TimeScript::r->pausePlay();
    // The wait runs on the scene's time and not on the days, so step 6 comes up although the clock
    // is paused.
    playSeconds(2.5);
    ASSERT_EQ(tutorial().currentStep, 6);
    tutorial().closeLargePanel();
    tutorial().closeLargePanel();
    EXPECT_FALSE(TimeScript::r->play);
    EXPECT_EQ(tutorial().indStep, 6);
    // The arrow counts as reached and is stored, so only its display depends on the clock.
    EXPECT_EQ(settings().getInt(TutorialScript::indStepKey), 6);
    EXPECT_FALSE(tutorial().indContainer[6].shown);
}

TEST_F(TutorialTest, AStartPastTheLastTaskUnlocksEverythingAndShowsLahun) {
    EXPECT_FALSE(WorldScript::r->cities()[1].visable);
    resumeAt(19);
    // Step 19 is the last of the 20, counted from 0, and the tutorial is still active there.
    EXPECT_TRUE(tutorial().tutorialActive);
    EXPECT_TRUE(WorldScript::r->cities()[1].visable);
    EXPECT_TRUE(WorldScript::r->citiesContainer[1].shown);
    // All buttons of the four categories less the one that stays hidden in the last.
    EXPECT_EQ(available().size(), cs().bldCatPanel.categories[0].buttons.size() +
                                      cs().bldCatPanel.categories[1].buttons.size() +
                                      cs().bldCatPanel.categories[2].buttons.size() +
                                      cs().bldCatPanel.categories[3].buttons.size() - 1);
}

TEST_F(TutorialTest, TheDevelopersControlsDoNothingInAPlayersGame) {
    // With developerControls off, all four calls must leave the step, the rapid step and the test
    // text as they were.
    tutorial().debugSkip(12);
    tutorial().debugGradualSkip(true);
    tutorial().rapidTextUpdate(true);
    tutorial().inGameTut("testA");
    EXPECT_EQ(tutorial().currentStep, 0);
    EXPECT_EQ(tutorial().rapidStep, 0);
    EXPECT_TRUE(tutorial().tutorialSection.testText.text.empty());

    // The same calls take effect once the flag is set, which shows that the flag alone held them
    // back.
    tutorial().developerControls = true;
    tutorial().debugSkip(12);
    EXPECT_EQ(tutorial().currentStep, 12);
    EXPECT_EQ(available().back(), bld::civicCenter);
    tutorial().inGameTut("testB");
    EXPECT_EQ(tutorial().tutorialSection.testText.text, "This is another test; B");
}

}  // namespace
}  // namespace nc::test
