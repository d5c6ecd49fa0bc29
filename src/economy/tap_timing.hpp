#pragma once

#include "presentation/ui_script.hpp"
#include "scene/scene.hpp"

namespace nc {

// What the tap handlers of buildings and deposits measure a tap with.
inline double tapClock() {
    return Scene::r->scheduler().now();
}

// Whether the pointer is over a panel, which then takes the tap.
inline bool tapOverPanel() {
    const auto& ui = *UIScript::r;
    return ui.overUI(ui.pointerPoint());
}

}  // namespace nc
