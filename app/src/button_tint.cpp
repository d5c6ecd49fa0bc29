#include "button_tint.hpp"

namespace nc::app {

namespace {

// Moves each colour channel the fraction `f` of the way to white (f > 0) or black (f < 0).
ImU32 shade(ImU32 c, float f) {
    const auto channel = [&](int shift) {
        const auto v = static_cast<float>((c >> shift) & 0xFF);
        const float moved = f > 0 ? v + (255 - v) * f : v * (1 + f);
        return static_cast<ImU32>(moved + 0.5f) << shift;
    };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) |
           (c & IM_COL32_A_MASK);
}

}  // namespace

ImU32 paletteTint(Color32 c) {
    const auto mul = [](int a, int b) { return a * b / 255; };
    return IM_COL32(mul(222, c.r), mul(204, c.g), mul(170, c.b), 245);
}

ButtonTints buttonTints(ImU32 tint) {
    return {tint, shade(tint, 0.25f), shade(tint, -0.15f)};
}

}  // namespace nc::app
