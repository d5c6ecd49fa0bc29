/*
 * Checks the scheduler that drives named routines, delays, fixed steps, frame steps and tweens
 * from a single clock. Nothing runs by itself: a test registers callbacks, then calls advance, and
 * the due ones run inside that call. Timed callbacks see now() at their own due time, so one long
 * advance gives the same events as many short ones. Frame steps and tween updates happen once per
 * advance instead. Callbacks may add, replace or cancel entries, including their own, while
 * advance is under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/scheduler.hpp"

namespace nc::platform {
namespace {

// The interval is asked for when a wait begins, and a wait already running keeps its length. The
// first ends at 1, the step then sets 2, giving 3 and 5; the wait up to 7 has begun before the
// change to 0.5, so the next step comes at 7.5.
TEST(SchedulerRoutine, WaitsBeforeTheFirstStepAndRereadsTheIntervalAtEveryWait) {
    Scheduler s;
    double interval = 1;
    std::vector<double> times;
    s.startRoutine(
        "tick", [&] { return interval; },
        [&] {
            times.push_back(s.now());
            if (times.size() == 1) {
                interval = 2;  // the wait that starts now already uses it
            }
        });
    s.advance(0.99);
    EXPECT_TRUE(times.empty());
    s.advance(0.01);
    s.advance(4.5);
    EXPECT_EQ(times, (std::vector<double>{1, 3, 5}));
    interval = 0.5;  // the running wait ends at 7; the next one is short
    s.advance(2.4);
    EXPECT_EQ(times, (std::vector<double>{1, 3, 5, 7, 7.5}));
}

TEST(SchedulerRoutine, StopAndRestartByName) {
    Scheduler s;
    std::vector<std::string> ran;
    s.startRoutine(
        "a", [] { return 1.0; }, [&] { ran.push_back("a1"); });
    s.startRoutine(
        "b", [] { return 1.0; }, [&] { ran.push_back("b"); });
    // From here the second "a" starts over at 0.5 and is due at 1.5, after "b" at 1.
    s.advance(0.5);
    // The replacement starts its own wait from now and the first step never runs again.
    s.startRoutine(
        "a", [] { return 1.0; }, [&] { ran.push_back("a2"); });
    s.advance(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a2"}));
    EXPECT_TRUE(s.stopRoutine("b"));
    EXPECT_FALSE(s.stopRoutine("b"));
    EXPECT_FALSE(s.routineRunning("b"));
    EXPECT_TRUE(s.routineRunning("a"));
    // The clock goes from 1.5 to 4.5, which adds steps at 2.5, 3.5 and 4.5.
    s.advance(3.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a2", "a2", "a2", "a2"}));
}

TEST(SchedulerRoutine, StepThatStopsOrRestartsItsOwnRoutine) {
    Scheduler s;
    int stopped = 0;
    std::vector<double> restarted;
    // The routine is removed while its own step is running, so the scheduler must not destroy the
    // callable before it returns.
    s.startRoutine(
        "once", [] { return 1.0; },
        [&] {
            ++stopped;
            s.stopRoutine("once");
        });
    s.startRoutine(
        "again", [] { return 1.0; },
        [&] {
            // Times from the replacement are stored as negatives to tell them apart. The first
            // step runs at 1, then the new one every 2 seconds at 3, 5, 7 and 9; 11 lies beyond
            // the advance.
            restarted.push_back(s.now());
            s.startRoutine(
                "again", [] { return 2.0; }, [&] { restarted.push_back(-s.now()); });
        });
    s.advance(10);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(s.routineRunning("once"));
    EXPECT_EQ(restarted, (std::vector<double>{1, -3, -5, -7, -9}));
}

// The whole span is covered once in a single advance and once in the given number of equal frames.
struct SpanCase {
    double interval;
    double total;
    int frames;
    int expectedSteps;
};

class SchedulerFrameRate : public ::testing::TestWithParam<SpanCase> {};

// Everything that ran, in order, with its time rounded to the millisecond.
std::vector<std::string> runEvents(const SpanCase& c, bool oneLongFrame) {
    Scheduler s;
    std::vector<std::string> events;
    const auto note = [&](const std::string& what) {
        // Rounding hides the tiny errors that build up when many frame lengths are added, so that
        // both runs can be compared as text.
        events.push_back(what + "@" + std::to_string(static_cast<long>(s.now() * 1000 + 0.5)));
    };
    s.startRoutine(
        "r", [&] { return c.interval; }, [&] { note("r"); });
    // The second of these steps falls exactly at the end of the span, together with the last "r"
    // step in most rows, so the order of ties is compared too.
    s.startRoutine(
        "half", [&] { return c.total / 2; }, [&] { note("half"); });
    s.delay(c.total / 3, [&] { note("delay"); });
    int fixed = 0;
    s.addFixedStep("fixed", [&] { ++fixed; });
    if (oneLongFrame) {
        s.advance(c.total);
    } else {
        for (int i = 0; i < c.frames; ++i) {
            s.advance(c.total / c.frames);
        }
    }
    // Added last, so that back() finds the count of fixed steps.
    events.push_back("fixed x" + std::to_string(fixed));
    return events;
}

// A step due exactly at the end of the span counts, even if the summed frames fall a hair short of
// it. An interval of 0.3 over 3.0 seconds gives 10 steps, and 3.0 * 50 gives 150 fixed ones.
TEST_P(SchedulerFrameRate, OneLongFrameRunsWhatManyShortOnesRun) {
    const auto c = GetParam();
    const auto longFrame = runEvents(c, true);
    EXPECT_EQ(longFrame, runEvents(c, false));
    EXPECT_EQ(std::count_if(longFrame.begin(), longFrame.end(),
                            [](const std::string& e) { return e.starts_with("r@"); }),
              c.expectedSteps);
    EXPECT_EQ(longFrame.back(), "fixed x" + std::to_string(static_cast<int>(c.total * 50 + 0.5)));
}

// The last row has frames of a seventh of a second, far longer than its interval of 0.02, so
// several steps fall into each frame.
INSTANTIATE_TEST_SUITE_P(Spans, SchedulerFrameRate,
                         ::testing::Values(SpanCase{0.3, 3.0, 30, 10}, SpanCase{0.1, 1.0, 60, 10},
                                           SpanCase{0.7, 7.0, 70, 10},
                                           SpanCase{1.0 / 3, 2.0, 144, 6},
                                           SpanCase{0.02, 1.0, 7, 50}));

TEST(SchedulerDelay, RunsInTimeOrderAndCanBeCancelled) {
    Scheduler s;
    std::string ran;
    s.delay(3, [&] { ran += "c"; });
    s.delay(1, [&] { ran += "a"; });
    const auto cancelled = s.delay(1.5, [&] { ran += "x"; });
    s.delay(2, [&] { ran += "b"; });
    s.delay(2, [&] { ran += "B"; });  // equal times keep the order they were made in
    // A negative delay counts as due at once, ahead of all the others.
    s.delay(-1, [&] { ran += "0"; });
    EXPECT_TRUE(s.cancel(cancelled));
    EXPECT_FALSE(s.cancel(cancelled));
    s.advance(2.5);
    EXPECT_EQ(ran, "0abB");
    s.advance(0.5);
    EXPECT_EQ(ran, "0abBc");
}

TEST(Scheduler, TimeThatIsNotANumberOrEndlessDoesNotMoveTheClock) {
    Scheduler s;
    int steps = 0;
    s.startRoutine(
        "r", [] { return 1.0; }, [&] { ++steps; });
    // NaN fails every ordinary comparison, and an endless span would owe the routine endless
    // steps, so both have to be turned away before the clock is touched.
    s.advance(std::numeric_limits<double>::quiet_NaN());
    s.advance(std::numeric_limits<double>::infinity());
    s.advance(-5);
    EXPECT_EQ(s.now(), 0);
    EXPECT_EQ(steps, 0);
    s.advance(1);
    EXPECT_EQ(steps, 1);
}

TEST(SchedulerSteps, FixedStepRunsFiftyTimesASecondAndFrameStepOncePerAdvance) {
    Scheduler s;
    int fixed = 0;
    int frames = 0;
    s.addFixedStep("camera", [&] { ++fixed; });
    s.addFrameStep("ghost", [&] { ++frames; });
    s.advance(1.0);
    EXPECT_EQ(fixed, 50);
    EXPECT_EQ(frames, 1);
    // The two hundredths together make up one more fixed step of 0.02, while each of the three
    // calls, even the one with zero time, counts as a frame.
    s.advance(0.01);
    s.advance(0);
    s.advance(0.01);
    EXPECT_EQ(fixed, 51);
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(s.removeStep("camera"));
    EXPECT_FALSE(s.removeStep("camera"));
    s.advance(1);
    EXPECT_EQ(fixed, 51);
    EXPECT_EQ(frames, 5);
}

TEST(SchedulerSteps, FixedStepAddedLateDoesNotCatchUp) {
    Scheduler s;
    s.advance(10.005);
    int fixed = 0;
    s.addFixedStep("zones", [&] { ++fixed; });
    // A tenth of a second holds five steps. Catching up would add the 500 that fit into the time
    // before the step was added.
    s.advance(0.1);
    EXPECT_EQ(fixed, 5);
}

TEST(SchedulerTween, ValueMoveAndScaleEndExactlyOnTheirTargets) {
    Scheduler s;
    double value = 0;
    Vec3 moved;
    Vec3 scaled;
    int completed = 0;
    // The three tweens share these options, so the callback is expected three times.
    Scheduler::TweenOptions options{.duration = 1.0, .onComplete = [&] { ++completed; }};
    s.tweenValue(0.7, 0.1, options, [&](double v) { value = v; });
    s.tweenMove({1.1f, -0.4f, 2.3f}, {0.1f, 0.7f, -5.5f}, options, [&](Vec3 v) { moved = v; });
    s.tweenScale({1, 1, 1}, {0.3f, 0.3f, 0.3f}, options, [&](Vec3 v) { scaled = v; });
    s.advance(0.25);
    // A quarter of the way from 0.7 to 0.1 is 0.7 - 0.15 = 0.55.
    EXPECT_NEAR(value, 0.55, 1e-12);
    EXPECT_NEAR(moved.x, 0.85f, 1e-6);
    EXPECT_EQ(completed, 0);
    s.advance(0.8);
    // Compared without tolerance: start plus difference can miss the target by a rounding error,
    // so the end has to be the target value itself.
    EXPECT_EQ(value, 0.1);
    EXPECT_EQ(moved, (Vec3{0.1f, 0.7f, -5.5f}));
    EXPECT_EQ(scaled, (Vec3{0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(s.activeTweens(), 0u);
    s.advance(1);
    EXPECT_EQ(completed, 3);
}

// With loops at -1 the tween never finishes. The time is covered in a single advance.
struct LoopCase {
    int loops;
    bool pingPong;
    double at;
    double expected;
    bool done;
};

class SchedulerTweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SchedulerTweenLoops, LoopsAndPingPong) {
    const auto c = GetParam();
    Scheduler s;
    double value = -1;
    std::vector<double> steps;
    bool done = false;
    s.tweenValue(10, 20,
                 {.duration = 1.0,
                  .loops = c.loops,
                  .pingPong = c.pingPong,
                  .onStep = [&](double p) { steps.push_back(p); },
                  .onComplete = [&] { done = true; }},
                 [&](double v) { value = v; });
    s.advance(c.at);
    EXPECT_NEAR(value, c.expected, 1e-9);
    EXPECT_EQ(done, c.done);
    // However many loops the advance crosses, the step callback runs once, with the progress after
    // any reversal.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_NEAR(steps[0], (c.expected - 10) / 10, 1e-9);
}

// With ping-pong each second pass runs backwards: at 1.25 a quarter of the way back gives 17.5.
// Two passes therefore end at the start value 10 and three at 20. At 101.25 the pass under way is
// again a backward one.
INSTANTIATE_TEST_SUITE_P(
    Loops, SchedulerTweenLoops,
    ::testing::Values(LoopCase{1, false, 0.5, 15, false}, LoopCase{1, false, 5, 20, true},
                      LoopCase{3, false, 2.25, 12.5, false}, LoopCase{3, false, 3, 20, true},
                      LoopCase{2, true, 1.25, 17.5, false}, LoopCase{2, true, 2, 10, true},
                      LoopCase{3, true, 9, 20, true}, LoopCase{-1, false, 100.5, 15, false},
                      LoopCase{-1, true, 101.25, 17.5, false}));

TEST(SchedulerTween, CancelByTagOrHandleSkipsTheCompletion) {
    Scheduler s;
    int completed = 0;
    int applied = 0;
    const auto forever = [&](const std::string& tag) {
        return s.tweenValue(
            0, 1, {.duration = 1, .loops = -1, .tag = tag, .onComplete = [&] { ++completed; }},
            [&](double) { ++applied; });
    };
    forever("popup");
    forever("popup");
    const auto other = forever("panel");
    s.advance(0.5);
    // One update for each of the three tweens.
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(s.cancelTweens("popup"), 2);
    EXPECT_EQ(s.cancelTweens("popup"), 0);
    EXPECT_TRUE(s.cancel(other));
    s.advance(5);
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(completed, 0);
}

TEST(Scheduler, CallbacksMayAddAndCancelOtherEventsWhileTheyRun) {
    Scheduler s;
    std::vector<std::string> ran;
    // Declared ahead so the callbacks can capture them by reference; the real handles are assigned
    // before advance runs anything.
    Scheduler::Handle doomed = 0;
    Scheduler::Handle doomedTween = 0;
    s.delay(1, [&] {
        ran.push_back("first");
        s.cancel(doomed);
        // Due at the moment now being handled, so it still runs within the same advance, before
        // anything later.
        s.delay(0, [&] { ran.push_back("added now"); });
        s.delay(0.5, [&] { ran.push_back("added later"); });
        s.startRoutine(
            "new", [] { return 0.25; }, [&] { ran.push_back("routine"); });
        s.stopRoutine("old");
    });
    doomed = s.delay(1, [&] { ran.push_back("doomed"); });
    s.startRoutine(
        "old", [] { return 1.1; }, [&] { ran.push_back("old"); });
    // The list of fixed steps is changed from inside a step, both by removal and by addition.
    s.addFixedStep("a", [&] {
        s.removeStep("b");  // a step removed by an earlier one does not run in the same tick
        s.addFixedStep("c", [&] { ran.push_back("fixed c"); });
    });
    s.addFixedStep("b", [&] { ran.push_back("fixed b"); });
    // On completion this tween cancels the one made after it before that one is ever updated, and
    // starts a new one whose first update waits for the next advance.
    s.tweenValue(0, 1,
                 {.duration = 0.5,
                  .onComplete =
                      [&] {
                          s.cancel(doomedTween);
                          s.tweenValue(0, 1, {.duration = 1},
                                       [&](double) { ran.push_back("chained tween"); });
                      }},
                 [](double) {});
    doomedTween =
        s.tweenValue(0, 1, {.duration = 5}, [&](double) { ran.push_back("doomed tween"); });
    s.advance(1.6);
    s.removeStep("a");
    s.removeStep("c");
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "fixed b"), 0);
    // How often "c" runs is not part of this check, so its entries are dropped before the order is
    // compared.
    std::erase(ran, "fixed c");
    // The new routine starts at 1 and steps at 1.25 and 1.5, where it goes ahead of the delay due
    // at the same time. "old" was due at 1.1 but was stopped at 1.
    EXPECT_EQ(
        ran, (std::vector<std::string>{"first", "added now", "routine", "routine", "added later"}));
    s.advance(0.1);
    EXPECT_EQ(ran.back(), "chained tween");
}

}  // namespace
}  // namespace nc::platform
