/*
 * Times rising buildings from the first update that sees them, takes the site down when the time
 * is up, and turns elapsed time into a height. drop reads the clock that update last stored, so
 * update has to run first.
 */
#include "rise_animations.hpp"

#include <algorithm>
#include <vector>

#include "city/construction_script.hpp"

namespace nc::app {

void RiseAnimations::update(double now) {
    now_ = now;
    auto& cs = *ConstructionScript::r;
    // Gathered first, so that nothing removeConsModel does to the container can upset the loop
    // over it.
    std::vector<std::string> ended;
    for (const auto& obj : cs.buildingContainer) {
        if (!obj.rising) {
            continue;
        }
        const auto [it, fresh] = started_.try_emplace(obj.name, now);
        if (!fresh && now - it->second >= seconds - 1e-9) {
            ended.push_back(obj.name);
        }
    }
    for (const auto& name : ended) {
        started_.erase(name);
        cs.removeConsModel(name);
    }
    // Forget rises whose building went away in the middle.
    std::erase_if(started_, [&cs](const auto& entry) {
        return std::none_of(
            cs.buildingContainer.begin(), cs.buildingContainer.end(),
            [&entry](const auto& obj) { return obj.name == entry.first && obj.rising; });
    });
}

float RiseAnimations::drop(const std::string& name, float finishedDrop) const {
    const auto it = started_.find(name);
    if (it == started_.end()) {
        return finishedDrop;
    }
    const double t = std::clamp((now_ - it->second) / seconds, 0.0, 1.0);
    // Fast at first, then slowing: halfway through, eased is 0.75 and a quarter of the drop is
    // left.
    const double eased = 1 - (1 - t) * (1 - t);
    return static_cast<float>(finishedDrop * (1 - eased));
}

}  // namespace nc::app
