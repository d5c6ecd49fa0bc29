#pragma once

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

namespace nc::app {

// The fonts the panels use; bold is null when no bold face could be loaded. Each face is also
// baked at a ladder of smaller and larger pixel sizes: a glyph scaled far down from one large
// bake loses strokes thinner than a pixel (a minus sign vanishes), so text is drawn from the bake
// nearest its own size.
struct Fonts {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    std::vector<ImFont*> regularSizes;  // smallest first
    std::vector<ImFont*> boldSizes;
    // The face to draw `pixels`-high text with: the smallest bake not much smaller than it.
    ImFont* at(bool boldFace, float pixels) const;
};
// No text is drawn smaller than this many pixels high.
constexpr float readableTextPixels = 12;

// Adds the fonts to `atlas`, which is then to be built.
Fonts loadFonts(ImFontAtlas& atlas, float pixelSize);

// How rich text is laid out: `unit` pixels per size unit of the game's texts (a <size=N> run is
// N units), `size` the label's own size in units, `color` its own colour.
struct RichLabel {
    float size = 32;
    float unit = 0.5f;
    ImU32 color = IM_COL32(60, 48, 36, 255);
    float wrapWidth = 0;  // 0: no wrapping
    bool centred = false;
    // A dark rim around the letters, for text that stands over the city's sand and grass; 0 for
    // none.
    ImU32 outline = 0;
};

// Lays a game text out (colour, size, bold, line breaks, spaces and the resource icons) and
// returns its size in pixels; draws it when `draw` is set.
ImVec2 layoutRichText(const Fonts& fonts, const std::string& text, const RichLabel& label,
                      ImDrawList* draw = nullptr, ImVec2 at = {});
// The same as an ImGui item at the cursor.
void richText(const Fonts& fonts, const std::string& text, const RichLabel& label);

// Resource icon N of the sheet (food, linen, pottery, clay, brick, stone, copper, sculpture,
// gold, authority, axeman, archer, defence, great-project progress); any other index is the
// unknown one. From the sprite atlas once it is baked.
void drawResourceIcon(ImDrawList* draw, int index, ImVec2 topLeft, float size);
// The same drawn by code: what the icons' sprites are baked from.
void paintResourceIcon(ImDrawList* draw, int index, ImVec2 topLeft, float size);
// The icon index of a resource type string; -1 for none.
int resourceIconIndex(std::string_view type);

}  // namespace nc::app
