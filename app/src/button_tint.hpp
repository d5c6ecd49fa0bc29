#pragma once

#include <imgui.h>

namespace nc::app {

// A tinted button (the open tab, the demolish button) keeps its tint under the pointer and when
// pressed: lighter when hovered, darker when held, never the plain hover colour of the others.
struct ButtonTints {
    ImU32 idle;
    ImU32 hovered;
    ImU32 held;
};

ButtonTints buttonTints(ImU32 tint);

}  // namespace nc::app
