#pragma once

#include <imgui.h>

#include "platform/geometry.hpp"

namespace nc::app {

// A tinted button (the open tab, the demolish button) keeps its tint under the pointer and when
// pressed: lighter when hovered, darker when held, never the plain hover colour of the others.
struct ButtonTints {
    ImU32 idle;
    ImU32 hovered;
    ImU32 held;
};

ButtonTints buttonTints(ImU32 tint);

// A panel button's colour under a tint of the game's palette: white leaves it as it is.
ImU32 paletteTint(Color32 c);

}  // namespace nc::app
