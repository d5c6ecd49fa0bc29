#include "presentation/walker_script.hpp"

#include "scene/scene.hpp"

namespace nc {

WalkerScript* WalkerScript::r = nullptr;

// The walkers themselves arrive with their routine; until then no house sends anybody out or
// calls anybody back.
void WalkerScript::newWalker(const LocalBuilding&) {}
void WalkerScript::removeWalker(const LocalBuilding&) {}

void WalkerScript::yearlyEvents() {
    for (auto& ship : ships) {
        if (Scene::r->random().value() <= 0.4) {
            ship.active = true;
            ship.shown = true;
        }
    }
}

}  // namespace nc
