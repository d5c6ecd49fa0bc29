/*
 * Finds the picture that belongs to a challenge's key and paints it into a square of an ImGui draw
 * list. The lookup walks a fixed table; the painter then draws either a resource icon or a small
 * building made of rectangles and triangles. Shapes are placed in fractions of the square's side,
 * so they scale with it, and later shapes cover earlier ones.
 */
#include "challenge_pictures.hpp"

#include <array>
#include <utility>

#include "rich_text_view.hpp"

namespace nc::app {

namespace {

using Kind = ChallengePicture::Kind;

// Keys must match letter for letter. The array's size is written out and has to change with the
// number of rows; rows for buildings leave the icon at -1.
constexpr std::array<std::pair<std::string_view, ChallengePicture>, 8> pictures{{
    {"Pharaoh", {Kind::resource, 13}},
    {"Collector", {Kind::resource, 4}},
    {"Autocrat", {Kind::resource, 9}},
    {"Urbanist", {Kind::hut}},
    {"Devotee", {Kind::temple}},
    {"Aristocrat", {Kind::mansion}},
    {"Treasurer", {Kind::resource, 8}},
    {"Militarist", {Kind::resource, 10}},
}};

// Scales the alpha byte and leaves the colour alone: 255 at 0.5 becomes 127, the fraction cut off.
// Alpha must stay within 0 to 1, or the result no longer fits the byte.
ImU32 withAlpha(ImU32 c, float alpha) {
    const auto a = static_cast<ImU32>(static_cast<float>(c >> IM_COL32_A_SHIFT & 0xFF) * alpha);
    return (c & ~IM_COL32_A_MASK) | a << IM_COL32_A_SHIFT;
}

}  // namespace

// An unknown key gets the default picture, Kind::none, for which nothing is painted.
ChallengePicture challengePicture(std::string_view key) {
    for (const auto& [name, picture] : pictures) {
        if (name == key) {
            return picture;
        }
    }
    return {};
}

void paintChallengePicture(ImDrawList* d, const ChallengePicture& picture, ImVec2 p, float s,
                           float alpha) {
    // From fractions of the square to pixels: with p at (100, 50) and a side of 40, (0.5, 0.25)
    // lands on (120, 60).
    const auto at = [&](float x, float y) { return ImVec2{p.x + s * x, p.y + s * y}; };
    const ImU32 wall = withAlpha(IM_COL32(206, 170, 120, 255), alpha);
    const ImU32 roof = withAlpha(IM_COL32(150, 96, 60, 255), alpha);
    const ImU32 stone = withAlpha(IM_COL32(226, 214, 186, 255), alpha);
    const ImU32 line = withAlpha(IM_COL32(96, 72, 50, 255), alpha);
    switch (picture.kind) {
        case Kind::resource:
            drawResourceIcon(d, picture.icon, p, s);
            // The fainter the picture, the denser the veil: alpha 0.25 gives it an alpha of 191.
            if (alpha < 1) {
                // Icons are drawn opaque: a veil of the medal's grey makes a locked one faint.
                d->AddCircleFilled(at(0.5f, 0.5f), s * 0.5f,
                                   IM_COL32(220, 220, 220, static_cast<int>(255 * (1 - alpha))),
                                   24);
            }
            break;
        case Kind::hut:
            d->AddRectFilled(at(0.22f, 0.48f), at(0.78f, 0.85f), wall);
            // The roof's foot lies a little below the wall's top edge, so no gap shows between
            // them.
            d->AddTriangleFilled(at(0.14f, 0.5f), at(0.86f, 0.5f), at(0.5f, 0.18f), roof);
            d->AddRectFilled(at(0.44f, 0.62f), at(0.56f, 0.85f), line);
            break;
        case Kind::temple:
            d->AddTriangleFilled(at(0.1f, 0.36f), at(0.9f, 0.36f), at(0.5f, 0.12f), stone);
            // The columns stand 0.2 apart, between the gable above and the step below.
            for (const float x : {0.18f, 0.38f, 0.58f, 0.78f}) {
                d->AddRectFilled(at(x, 0.4f), at(x + 0.06f, 0.78f), stone);
            }
            d->AddRectFilled(at(0.1f, 0.8f), at(0.9f, 0.88f), stone);
            d->AddRect(at(0.1f, 0.8f), at(0.9f, 0.88f), line);
            break;
        case Kind::mansion:
            d->AddRectFilled(at(0.12f, 0.3f), at(0.88f, 0.86f), wall);
            d->AddRectFilled(at(0.08f, 0.22f), at(0.92f, 0.3f), roof);
            for (const float x : {0.22f, 0.44f, 0.66f}) {
                d->AddRectFilled(at(x, 0.4f), at(x + 0.12f, 0.52f), line);
            }
            d->AddRectFilled(at(0.44f, 0.64f), at(0.56f, 0.86f), line);
            break;
        case Kind::none:
            break;
    }
}

}  // namespace nc::app
