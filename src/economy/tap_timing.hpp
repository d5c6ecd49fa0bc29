#pragma once

#include "platform/services.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

// What the tap handlers of buildings and deposits measure a tap with.
inline double tapClock() {
    return platform::Services::r->scheduler().now();
}

// Whether the pointer is over a panel, which then takes the tap.
inline bool tapOverPanel() {
    const auto& ui = *UIScript::r;
    return ui.overUI(ui.pointerPoint());
}

}  // namespace nc
