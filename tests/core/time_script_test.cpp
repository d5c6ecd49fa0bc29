/*
 * Checks a calendar of 30-day months and 12-month years, and what hangs on it: month and year
 * rolls, pausing, speed, loading from a day count and the timed routine. Tests either call dayTick
 * directly through ticks, which uses no scene time, or let scene->advance run the routine that
 * ticks. The starting state matters: a fresh scene stands on day 1 of January, while loadTime(0)
 * gives day 0, so its first roll comes one tick later. Rolls also reach the store, the ships and
 * the frame rate flag, which are read through their own shared instances.
 */
#include <gtest/gtest.h>

#include <limits>

#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/walker_script.hpp"
#include "scene_fixture.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {
namespace {

class TimeScriptTest : public test::SceneTest {
  protected:
    // Looks the instance up on each call, so no test holds a reference to it across restart().
    TimeScript& time() { return *TimeScript::r; }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            time().dayTick();
        }
    }
};

TEST_F(TimeScriptTest, AfterResetTheFirstMonthRollComesOnTheThirtyFirstTick) {
    // Loading zero days leaves currentDay at 0, so tick 30 reaches day 30 and tick 31 rolls to day
    // 1 of month 2.
    time().loadTime(0);
    ticks(1);
    EXPECT_EQ(time().currentDay, 1);
    EXPECT_EQ(time().timeButton.monthText, "January");
    ticks(29);
    EXPECT_EQ(time().totalMonths, 0);
    EXPECT_EQ(time().currentDay, 30);
    ticks(1);
    EXPECT_EQ(time().totalDays, 31);
    EXPECT_EQ(time().totalMonths, 1);
    EXPECT_EQ(time().currentMonth, 2);
    EXPECT_EQ(time().currentDay, 1);
    EXPECT_EQ(time().daySlider.value, 1);
    EXPECT_EQ(time().timeButton.monthText, "February");
}

TEST_F(TimeScriptTest, OnAFirstStartTheFirstMonthRollComesOnTheThirtiethTick) {
    // Without a load the clock starts on day 1: 29 ticks reach day 30 and the next one rolls. The
    // month count therefore goes up at totalDays 30 here, against 31 after loadTime(0).
    ticks(29);
    EXPECT_EQ(time().totalMonths, 0);
    ticks(1);
    EXPECT_EQ(time().totalDays, 30);
    EXPECT_EQ(time().totalMonths, 1);
}

TEST_F(TimeScriptTest, MonthRollRunsTheStoresMonthlyCounters) {
    auto& items = InventoryScript::r->items;
    // Both values are low enough to be counted as a low month, so one roll must raise each counter
    // by exactly one.
    items.treasury = 9;
    items.authority = 1;
    time().loadTime(0);
    ticks(30);
    EXPECT_EQ(items.treasuryLowMonths, 0);
    ticks(1);
    EXPECT_EQ(items.treasuryLowMonths, 1);
    EXPECT_EQ(items.authorityLowMonths, 1);
}

TEST_F(TimeScriptTest, YearRollSetsJanuaryAndEveryThirdYearSwitchesTheFrameRateCheckOn) {
    time().loadTime(0);
    // Twelve months of 30 days are complete at day 360, which is still 30 December; day 361 is 1
    // January of the next year.
    ticks(361);
    EXPECT_EQ(time().totalYears, 1);
    EXPECT_EQ(time().totalMonths, 12);
    EXPECT_EQ(time().currentMonth, 1);
    EXPECT_EQ(time().timeButton.monthText, "January");
    EXPECT_FALSE(GlobalScript::r->checkFps);
    // Day 721 starts the second year count, which is not a multiple of three. The next 359 ticks
    // end on day 1080, the last day before the third roll, and one more sets the flag.
    ticks(360);
    EXPECT_FALSE(GlobalScript::r->checkFps);
    ticks(359);
    EXPECT_FALSE(GlobalScript::r->checkFps);
    ticks(1);
    EXPECT_EQ(time().totalYears, 3);
    EXPECT_TRUE(GlobalScript::r->checkFps);
}

TEST_F(TimeScriptTest, ShipsSailAtTheYearRollWithTheirChance) {
    // Sailing is decided by chance, so many ships are needed for the count to settle near its
    // expected share.
    WalkerScript::r->ships.resize(200);
    time().loadTime(0);
    // Day 360 is the last day before the year roll, so no ship may have left yet.
    ticks(360);
    for (const auto& ship : WalkerScript::r->ships) {
        EXPECT_FALSE(ship.active);
    }
    ticks(1);
    int sailing = 0;
    for (const auto& ship : WalkerScript::r->ships) {
        sailing += ship.active && ship.shown;
    }
    // The bounds are wide because the count is random: they catch a chance that is far off, or
    // ships that all sail or all stay, without fixing an exact number.
    EXPECT_GT(sailing, 50);
    EXPECT_LT(sailing, 110);
}

TEST_F(TimeScriptTest, WhilePausedNothingMovesHoweverLong) {
    time().pausePlay();
    ASSERT_FALSE(time().play);
    // The pause has to hold on both paths: dayTick called directly, and the routine driven by
    // scene time.
    ticks(500);
    scene->advance(1000);
    EXPECT_EQ(time().totalDays, 0);
    EXPECT_EQ(time().currentDay, 1);
    time().pausePlay();
    ticks(1);
    EXPECT_EQ(time().totalDays, 1);
}

TEST_F(TimeScriptTest, ForcedPauseIgnoresThePlayerAndRestoresTheStateBefore) {
    time().forcePause();
    EXPECT_TRUE(time().forced);
    time().pausePlay();
    EXPECT_FALSE(time().play);
    time().returnPausePlay();
    EXPECT_TRUE(time().play);
    EXPECT_FALSE(time().forced);

    // A second forced pause remembers "paused": the matching return leaves the game paused.
    time().forcePause();
    // This call overwrites the remembered state with "paused", since the first one had already
    // stopped the clock. Forced pauses do not nest, so a single return ends them.
    time().forcePause();
    time().returnPausePlay();
    EXPECT_FALSE(time().play);
}

TEST_F(TimeScriptTest, PausePanelAndItsTutorialHint) {
    auto& tutorial = *TutorialScript::r;
    struct Case {
        bool active;
        int step;
        bool forced;
        bool hint;
    };
    // The hint appears at step 7 but not at step 8, nor outside the tutorial, nor in a forced
    // pause. Each round ends with the clock playing again, so the next starts from the same state.
    for (const Case c : {Case{true, 7, false, true}, Case{true, 8, false, false},
                         Case{false, 3, false, false}, Case{true, 2, true, false}}) {
        tutorial.tutorialActive = c.active;
        tutorial.currentStep = c.step;
        c.forced ? time().forcePause() : time().pausePlay();
        EXPECT_TRUE(time().pausePanel.shown);
        EXPECT_TRUE(time().timeButton.pausedIndicatorShown);
        EXPECT_FALSE(time().timeButton.playingIndicatorShown);
        EXPECT_EQ(time().pausePanel.hintShown, c.hint) << c.step;
        c.forced ? time().returnPausePlay() : time().pausePlay();
        EXPECT_FALSE(time().pausePanel.shown);
        EXPECT_TRUE(time().timeButton.playingIndicatorShown);
    }
}

TEST_F(TimeScriptTest, LoadTimeSetsTheWholeCalendar) {
    struct Case {
        int days, months, years, month, day;
    };
    // A whole number of months is the last day of the month before, as the running clock has it.
    for (const Case c : {Case{0, 0, 0, 1, 0}, Case{375, 12, 1, 1, 15}, Case{359, 11, 0, 12, 29},
                         Case{1000, 33, 2, 10, 10}, Case{30, 0, 0, 1, 30}, Case{360, 11, 0, 12, 30},
                         Case{390, 12, 1, 1, 30}}) {
        // For a positive count the months are (days - 1) / 30 and the day is what remains. 360
        // gives 359 / 30 = 11 months and day 30, where a plain 360 / 30 would give 12 months and
        // day 0. Zero is the one count that yields day 0.
        time().loadTime(c.days);
        EXPECT_EQ(time().totalDays, c.days);
        EXPECT_EQ(time().totalMonths, c.months) << c.days;
        EXPECT_EQ(time().totalYears, c.years) << c.days;
        EXPECT_EQ(time().currentMonth, c.month) << c.days;
        EXPECT_EQ(time().currentDay, c.day) << c.days;
        // monthNames is indexed by the month from 1 to 12, unlike getMonthName, which takes a
        // count from 0.
        EXPECT_EQ(time().timeButton.monthText, time().monthNames[c.month]);
    }
}

// A game saved on any day, the last of a month too, loads as that day: its month roll still runs.
TEST_F(TimeScriptTest, EveryDayOfTheRunningClockLoadsAsItself) {
    time().loadTime(0);
    for (int day = 0; day < 800; ++day) {
        ticks(1);
        const int months = time().totalMonths;
        const int years = time().totalYears;
        const int month = time().currentMonth;
        const int dayOfMonth = time().currentDay;
        // The clock goes on from the loaded state, so a wrong load would also disturb the days
        // after it. 800 days cross the year rolls at 361 and 721.
        time().loadTime(time().totalDays);
        ASSERT_EQ(time().totalMonths, months) << time().totalDays;
        ASSERT_EQ(time().totalYears, years) << time().totalDays;
        ASSERT_EQ(time().currentMonth, month) << time().totalDays;
        ASSERT_EQ(time().currentDay, dayOfMonth) << time().totalDays;
    }
}

TEST_F(TimeScriptTest, ACalendarOutOfRangeIsHeldAtItsEndsAndStopsAtTheLast) {
    time().loadTime(-100000);
    EXPECT_EQ(time().totalDays, 0);
    EXPECT_EQ(time().currentMonth, 1);
    EXPECT_EQ(time().timeButton.monthText, "January");
    time().loadTime(std::numeric_limits<int>::max());
    EXPECT_EQ(time().totalDays, TimeScript::maxTotalDays);
    // Forty ticks are longer than a month, so a clock that went on past the limit would show it in
    // the day count.
    ticks(40);
    EXPECT_EQ(time().totalDays, TimeScript::maxTotalDays);
    EXPECT_GE(time().currentMonth, 1);
    EXPECT_LE(time().currentMonth, 12);
}

TEST_F(TimeScriptTest, MonthNameOfAMonthCount) {
    // The count wraps into 0 to 11 for negative values too: -100 is -9 x 12 + 8, and 8 is
    // September. The int limits leave remainders of 7 and 4, August and May.
    const std::pair<int, const char*> cases[] = {{0, "January"},
                                                 {11, "December"},
                                                 {12, "January"},
                                                 {13, "February"},
                                                 {-100, "September"},
                                                 {std::numeric_limits<int>::max(), "August"},
                                                 {std::numeric_limits<int>::min(), "May"}};
    for (const auto& [m, name] : cases) {
        EXPECT_EQ(time().getMonthName(m), name) << m;
    }
}

TEST_F(TimeScriptTest, TwoSpeedPressesReturnExactlyToNormal) {
    const float walk = WalkerScript::r->walkSpeed;
    time().changeSpeed();
    EXPECT_EQ(time().timeSpeed, 0.075f);
    // Multiplying by four is exact in binary floating point, so the way back can be compared
    // without a tolerance.
    EXPECT_EQ(WalkerScript::r->walkSpeed, walk * 4);
    EXPECT_EQ(time().timeButton.speedText, "Fast speed");
    time().changeSpeed();
    EXPECT_EQ(time().timeSpeed, time().normalTimeSpeed);
    EXPECT_EQ(WalkerScript::r->walkSpeed, walk);
    EXPECT_EQ(time().timeButton.speedText, "Normal speed");
}

TEST_F(TimeScriptTest, TheRoutineTicksEveryTimeSpeedSecondsAndRereadsTheSpeed) {
    // The normal wait ends between 0.29 and 0.31 seconds, so these two steps enclose the first
    // tick.
    scene->advance(0.29);
    EXPECT_EQ(time().totalDays, 0);
    scene->advance(0.02);
    EXPECT_EQ(time().totalDays, 1);
    // The wait already begun keeps its length; the one after it is fast.
    time().changeSpeed();
    scene->advance(0.3);
    EXPECT_EQ(time().totalDays, 2);
    // The slow wait ended near 0.6 and the scene stands at 0.61, so fast ticks fall near 0.675,
    // 0.75, 0.825 and 0.9, before this step ends at 0.91.
    scene->advance(0.075 * 4);
    EXPECT_EQ(time().totalDays, 6);
}

TEST_F(TimeScriptTest, OneLongFrameTicksAsManyDaysAsShortFrames) {
    // 30.15 seconds hold 100 waits of 0.3 and half of another, which keeps rounding in the sums of
    // short frames from moving the count. The 1809 frames below add up to the same time.
    scene->advance(30.15);
    const int longFrame = time().totalDays;
    restart();
    for (int i = 0; i < 1809; ++i) {
        scene->advance(1.0 / 60);
    }
    EXPECT_EQ(time().totalDays, longFrame);
    EXPECT_EQ(longFrame, 100);
}

}  // namespace
}  // namespace nc
