#pragma once

#include <imgui.h>

namespace nc::app::style {

// The warm papyrus look of every panel. Opaque: the city and its pop-ups stay under the panels,
// where a tap cannot reach them.
inline constexpr ImU32 panel = IM_COL32(246, 236, 214, 255);
inline constexpr ImU32 panelDark = IM_COL32(222, 204, 170, 255);
inline constexpr ImU32 border = IM_COL32(150, 110, 70, 255);
inline constexpr ImU32 text = IM_COL32(66, 50, 34, 255);
inline constexpr ImU32 banner = IM_COL32(70, 52, 34, 225);
inline constexpr ImU32 bannerText = IM_COL32(250, 240, 220, 255);
inline constexpr ImU32 good = IM_COL32(96, 150, 80, 255);
inline constexpr ImU32 bad = IM_COL32(196, 84, 64, 255);
inline constexpr ImU32 clear = IM_COL32(0, 0, 0, 0);

}  // namespace nc::app::style
