#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace nc::platform {

// Everything that runs on game time: timed routines, delayed callbacks, tweens, the fixed step
// (50 a second) and the per-frame step. Events fall due in time order inside one advance(), so a
// long frame runs the same steps as many short ones.
class Scheduler {
  public:
    using Callback = std::function<void()>;
    using Handle = std::uint64_t;
    static constexpr double fixedStep = 1.0 / 50.0;

    double now() const { return now_; }

    // Runs everything due up to now() + seconds, then the tweens and the per-frame steps.
    void advance(double seconds);

    // A routine waits interval() seconds, runs step, and waits again with interval() read anew.
    // Starting a routine under a name that runs replaces it.
    void startRoutine(const std::string& name, std::function<double()> interval, Callback step);
    bool stopRoutine(const std::string& name);
    bool routineRunning(const std::string& name) const;

    Handle delay(double seconds, Callback callback);
    bool cancel(Handle handle);

    struct TweenOptions {
        double duration = 0;
        int loops = 1;  // -1 repeats forever
        bool pingPong = false;
        // Initialised so that designated initialisers may leave any of them out.
        std::string tag{};                     // cancelTweens(tag) stops every tween of one target
        std::function<void(double)> onStep{};  // the progress 0..1 after every update
        Callback onComplete{};
    };
    Handle tweenValue(double from, double to, TweenOptions options,
                      std::function<void(double)> apply);
    Handle tweenMove(Vec3 from, Vec3 to, TweenOptions options, std::function<void(Vec3)> apply);
    Handle tweenScale(Vec3 from, Vec3 to, TweenOptions options, std::function<void(Vec3)> apply);
    int cancelTweens(const std::string& tag);
    std::size_t activeTweens() const { return tweens_.size(); }

    void addFixedStep(const std::string& name, Callback step);
    void addFrameStep(const std::string& name, Callback step);
    bool removeStep(const std::string& name);

  private:
    struct Routine {
        std::string name;
        std::function<double()> interval;
        Callback step;
        double due = 0;
        std::uint64_t order = 0;
    };
    struct Delayed {
        Handle handle = 0;
        double due = 0;
        Callback callback;
    };
    struct Tween {
        Handle handle = 0;
        double start = 0;
        TweenOptions options;
        std::function<void(double)> apply;  // linear progress 0..1
    };
    struct Step {
        std::string name;
        Callback step;
    };

    Handle tween(TweenOptions options, std::function<void(double)> apply);
    double nextFixedTime() const;
    void runSteps(const std::vector<Step>& steps);
    bool runNextDue(double until);
    void updateTweens();

    double now_ = 0;
    std::uint64_t fixedTicks_ = 0;  // fixed steps whose time has passed
    std::uint64_t nextOrder_ = 1;
    Handle nextHandle_ = 1;
    std::vector<Routine> routines_;
    std::vector<Delayed> delayed_;
    std::vector<Tween> tweens_;
    std::vector<Step> fixedSteps_;
    std::vector<Step> frameSteps_;
};

}  // namespace nc::platform
