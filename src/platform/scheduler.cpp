#include "platform/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nc::platform {

namespace {

// A routine that asks for no wait at all would never let time move on.
constexpr double shortestWait = 1e-3;
// Frame lengths summed in floating point miss a due time by a hair; an event that falls due
// within this of the end of a frame runs in it, so the frame rate never changes what runs.
constexpr double timeTolerance = 1e-6;

double waitOf(const std::function<double()>& interval) {
    return std::max(shortestWait, interval());
}

// Exact at both ends, so a tween lands on its target.
double lerp(double a, double b, double t) {
    return (1 - t) * a + t * b;
}

Vec3 lerp(Vec3 a, Vec3 b, double t) {
    const auto mix = [t](float p, float q) { return static_cast<float>(lerp(p, q, t)); };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)};
}

}  // namespace

void Scheduler::startRoutine(const std::string& name, std::function<double()> interval,
                             Callback step) {
    stopRoutine(name);
    Routine routine{name, std::move(interval), std::move(step), 0, nextOrder_++};
    routine.due = now_ + waitOf(routine.interval);
    routines_.push_back(std::move(routine));
}

bool Scheduler::stopRoutine(const std::string& name) {
    return std::erase_if(routines_, [&](const Routine& r) { return r.name == name; }) > 0;
}

bool Scheduler::routineRunning(const std::string& name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Routine& r) { return r.name == name; });
}

Scheduler::Handle Scheduler::delay(double seconds, Callback callback) {
    const Handle handle = nextHandle_++;
    delayed_.push_back({handle, now_ + std::max(0.0, seconds), std::move(callback)});
    return handle;
}

bool Scheduler::cancel(Handle handle) {
    if (std::erase_if(delayed_, [&](const Delayed& d) { return d.handle == handle; }) > 0) {
        return true;
    }
    return std::erase_if(tweens_, [&](const Tween& t) { return t.handle == handle; }) > 0;
}

Scheduler::Handle Scheduler::tween(TweenOptions options, std::function<void(double)> apply) {
    const Handle handle = nextHandle_++;
    tweens_.push_back({handle, now_, std::move(options), std::move(apply)});
    return handle;
}

Scheduler::Handle Scheduler::tweenValue(double from, double to, TweenOptions options,
                                        std::function<void(double)> apply) {
    return tween(std::move(options),
                 [from, to, apply = std::move(apply)](double t) { apply(lerp(from, to, t)); });
}

Scheduler::Handle Scheduler::tweenMove(Vec3 from, Vec3 to, TweenOptions options,
                                       std::function<void(Vec3)> apply) {
    return tween(std::move(options),
                 [from, to, apply = std::move(apply)](double t) { apply(lerp(from, to, t)); });
}

Scheduler::Handle Scheduler::tweenScale(Vec3 from, Vec3 to, TweenOptions options,
                                        std::function<void(Vec3)> apply) {
    return tweenMove(from, to, std::move(options), std::move(apply));
}

int Scheduler::cancelTweens(const std::string& tag) {
    return static_cast<int>(
        std::erase_if(tweens_, [&](const Tween& t) { return t.options.tag == tag; }));
}

void Scheduler::addFixedStep(const std::string& name, Callback step) {
    removeStep(name);
    fixedSteps_.push_back({name, std::move(step)});
}

void Scheduler::addFrameStep(const std::string& name, Callback step) {
    removeStep(name);
    frameSteps_.push_back({name, std::move(step)});
}

bool Scheduler::removeStep(const std::string& name) {
    const auto named = [&](const Step& s) { return s.name == name; };
    const auto removed = std::erase_if(fixedSteps_, named) + std::erase_if(frameSteps_, named);
    return removed > 0;
}

double Scheduler::nextFixedTime() const {
    // A multiple of the step rather than a running sum, which would drift.
    return static_cast<double>(fixedTicks_ + 1) * fixedStep;
}

void Scheduler::runSteps(const std::vector<Step>& steps) {
    // A step may add or remove steps: one removed by an earlier step does not run any more.
    std::vector<std::string> names;
    names.reserve(steps.size());
    for (const auto& s : steps) {
        names.push_back(s.name);
    }
    for (const auto& name : names) {
        const auto it =
            std::find_if(steps.begin(), steps.end(), [&](const Step& s) { return s.name == name; });
        if (it != steps.end()) {
            const Callback step = it->step;
            step();
        }
    }
}

bool Scheduler::runNextDue(double until) {
    // Earliest first; at equal times the fixed step, then routines, then delays in creation order.
    const double limit = until + timeTolerance;
    double best = std::numeric_limits<double>::infinity();
    enum class Kind { none, fixed, routine, delayed } kind = Kind::none;
    std::size_t index = 0;
    std::uint64_t bestOrder = 0;
    if (!fixedSteps_.empty() && nextFixedTime() <= limit) {
        best = nextFixedTime();
        kind = Kind::fixed;
    }
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const auto& r = routines_[i];
        if (r.due <= limit &&
            (r.due < best || (r.due == best && kind == Kind::routine && r.order < bestOrder))) {
            best = r.due;
            kind = Kind::routine;
            index = i;
            bestOrder = r.order;
        }
    }
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        const auto& d = delayed_[i];
        if (d.due <= limit && d.due < best) {
            best = d.due;
            kind = Kind::delayed;
            index = i;
        }
    }
    if (kind == Kind::none) {
        return false;
    }
    // Events run at their own due time, however the frames are cut, so what follows from them
    // (the next wait of a routine, a delay made by a callback) is the same at any frame rate.
    now_ = std::max(now_, best);
    switch (kind) {
        case Kind::fixed:
            ++fixedTicks_;
            runSteps(fixedSteps_);
            break;
        case Kind::routine: {
            const auto step = routines_[index].step;
            step();
            // The step may have stopped or restarted its own routine.
            for (auto& r : routines_) {
                if (r.order == bestOrder) {
                    r.due = now_ + waitOf(r.interval);
                }
            }
            break;
        }
        case Kind::delayed: {
            auto callback = std::move(delayed_[index].callback);
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(index));
            callback();
            break;
        }
        case Kind::none:
            break;
    }
    return true;
}

void Scheduler::updateTweens() {
    std::vector<Handle> handles;
    handles.reserve(tweens_.size());
    for (const auto& t : tweens_) {
        handles.push_back(t.handle);
    }
    for (const Handle handle : handles) {
        auto it = std::find_if(tweens_.begin(), tweens_.end(),
                               [&](const Tween& t) { return t.handle == handle; });
        if (it == tweens_.end()) {
            continue;  // cancelled by an earlier callback
        }
        const Tween tween = *it;
        const auto& o = tween.options;
        const double elapsed = now_ - tween.start;
        const bool finite = o.loops >= 0;
        const int loops = std::max(1, o.loops);
        bool done = false;
        double progress = 1;
        if (!(o.duration > 0 && std::isfinite(o.duration))) {
            done = finite;  // no length to run over: straight to the end
        } else {
            const double cycles = elapsed / o.duration;
            if (finite && cycles >= loops) {
                done = true;
                progress = (o.pingPong && loops % 2 == 0) ? 0 : 1;
            } else {
                const double whole = std::floor(cycles);
                progress = cycles - whole;
                if (o.pingPong && std::fmod(whole, 2) == 1) {
                    progress = 1 - progress;
                }
            }
        }
        tween.apply(progress);
        if (o.onStep) {
            o.onStep(progress);
        }
        // A tween that its own callbacks cancelled does not complete.
        if (done &&
            std::erase_if(tweens_, [&](const Tween& t) { return t.handle == handle; }) > 0 &&
            o.onComplete) {
            o.onComplete();
        }
    }
}

void Scheduler::advance(double seconds) {
    // A frame of no length, of negative length or of no number at all moves nothing on.
    const double until = now_ + (std::isfinite(seconds) && seconds > 0 ? seconds : 0);
    while (runNextDue(until)) {
    }
    now_ = std::max(now_, until);
    if (fixedSteps_.empty()) {
        // No fixed step to run: keep its clock in step so adding one later does not catch up.
        const auto passed = static_cast<std::uint64_t>((now_ + timeTolerance) / fixedStep);
        fixedTicks_ = std::max(fixedTicks_, passed);
    }
    updateTweens();
    runSteps(frameSteps_);
}

}  // namespace nc::platform
