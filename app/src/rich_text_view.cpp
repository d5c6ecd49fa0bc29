/*
 * Loads the fonts, lays out styled text with icons in it, and draws the resource icons. Text is
 * parsed into runs, cut into measured pieces, gathered into lines and then drawn, or only measured
 * when there is no draw list. The fonts must be loaded first, because measuring and drawing both
 * use the face picked for a piece's size. Icons come from the baked sprite atlas when there is one
 * and are otherwise painted from simple shapes.
 */
#include "rich_text_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "layout_record.hpp"
#include "presentation/rich_text.hpp"
#include "records/goods.hpp"
#include "sprite_atlas.hpp"

namespace nc::app {

namespace {

// Searched in order; each entry ends in a slash because the file name is added directly.
const char* fontFolders[] = {"/usr/share/fonts/truetype/dejavu/"};

ImU32 toU32(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

// A run's own colour fades with the label's, as a blinking title's coloured lines do.
ImU32 fadedAs(Color32 c, ImU32 labelColor) {
    // The two alphas multiply as shares of 255: a run at 200 under a label at 128 comes out at
    // 100.
    const unsigned labelAlpha = (labelColor >> IM_COL32_A_SHIFT) & 0xFF;
    c.a = static_cast<std::uint8_t>(c.a * labelAlpha / 255);
    return toU32(c);
}

// The smallest unit the layout places; it is never split across lines. layoutRichText fills it by
// position, so a change in the order of the fields must be matched there.
struct Piece {
    enum class Kind { text, icon, gap, lineBreak } kind = Kind::text;
    std::string text;
    int icon = 0;
    float width = 0;
    // The size the piece is drawn at, which also counts towards its line's height; `width` is how
    // far it moves the next piece along.
    float px = 0;
    ImU32 color = 0;
    bool fakeBold = false;  // no bold face: drawn twice, a pixel apart
    ImFont* font = nullptr;
};

}  // namespace

namespace {

// The bakes besides the main one, in pixels: every size the panels draw at, from the smallest
// window to twice the usual scale.
constexpr float bakedSizes[] = {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 28, 32, 38, 46};

ImFont* addFace(ImFontAtlas& atlas, const std::string& file, float pixels, const ImWchar* ranges) {
    ImFontConfig config;
    // Drawn at (nearly) the baked size, the glyphs need no sub-pixel copies.
    config.OversampleH = 1;
    config.OversampleV = 1;
    return atlas.AddFontFromFileTTF(file.c_str(), pixels, &config, ranges);
}

}  // namespace

// Picks the baked size to draw with, falling back to the regular face when bold is asked for but
// was not loaded.
ImFont* Fonts::at(bool boldFace, float pixels) const {
    const auto& sizes = boldFace && bold ? boldSizes : regularSizes;
    for (ImFont* font : sizes) {
        // The lists run from small to large, so the first match is the smallest that will do. A
        // face may be up to 6 percent too small: 17 pixels takes the 16 face, since 17 * 0.94 is
        // 15.98, but 15 skips the 14 face and also takes 16.
        if (font->FontSize >= pixels * 0.94f) {
            return font;
        }
    }
    // Anything larger than the biggest bake uses that one, enlarged.
    if (!sizes.empty()) {
        return sizes.back();
    }
    // Reached when no sizes were baked, as with ImGui's built-in font.
    return boldFace && bold ? bold : regular;
}

// Adds every face to the atlas, so it must run before the atlas is built. ImGui keeps the pointer
// to the glyph ranges until then, which is why that array is static.
Fonts loadFonts(ImFontAtlas& atlas, float pixelSize) {
    Fonts fonts;
    // Latin and the punctuation block, where the cost lists' bullet lives.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0};
    for (const char* folder : fontFolders) {
        const std::string regular = std::string(folder) + "DejaVuSans.ttf";
        const std::string bold = std::string(folder) + "DejaVuSans-Bold.ttf";
        if (!std::filesystem::exists(regular)) {
            continue;
        }
        // The bold face is optional. Without it `bold` and `boldSizes` stay empty, and the layout
        // thickens bold words by drawing them twice.
        const bool hasBold = std::filesystem::exists(bold);
        fonts.regular = atlas.AddFontFromFileTTF(regular.c_str(), pixelSize, nullptr, ranges);
        if (hasBold) {
            fonts.bold = atlas.AddFontFromFileTTF(bold.c_str(), pixelSize, nullptr, ranges);
        }
        // Added in the rising order of `bakedSizes`, which Fonts::at relies on.
        for (const float pixels : bakedSizes) {
            fonts.regularSizes.push_back(addFace(atlas, regular, pixels, ranges));
            if (hasBold) {
                fonts.boldSizes.push_back(addFace(atlas, bold, pixels, ranges));
            }
        }
        break;
    }
    // No font file was found, so text falls back to ImGui's built-in font, without the list of
    // sizes.
    if (!fonts.regular) {
        ImFontConfig config;
        config.SizePixels = pixelSize;
        fonts.regular = atlas.AddFontDefault(&config);
    }
    return fonts;
}

// Goods bring their own icon number; the other resources are listed here with the numbers that
// paintResourceIcon draws. An unknown name gives -1, so callers can tell it from icon 0.
int resourceIconIndex(std::string_view type) {
    if (const Good* good = findGood(type)) {
        return good->icon;
    }
    static const std::pair<std::string_view, int> others[] = {
        {"gold", 8},    {"authority", 9}, {"axeman", 10},
        {"archer", 11}, {"defense", 12},  {"greatProjProgress", 13},
    };
    for (const auto& [name, icon] : others) {
        if (type == name) {
            return icon;
        }
    }
    return -1;
}

void drawResourceIcon(ImDrawList* d, int index, ImVec2 p, float s) {
    if (const SpriteAtlas* sprites = SpriteAtlas::baked()) {
        sprites->draw(d, resourceIconSprite(index), p, s);
    } else {
        paintResourceIcon(d, index, p, s);
    }
}

// Paints an icon in a square of side `s` whose top left corner is `p`. The shapes use shares of
// that side, so 0.5 is 20 pixels in when `s` is 40, and one drawing serves all sizes.
void paintResourceIcon(ImDrawList* d, int index, ImVec2 p, float s) {
    const ImVec2 c{p.x + s / 2, p.y + s / 2};
    const ImU32 outline = IM_COL32(70, 50, 30, 255);
    // The outline is a twentieth of the side but never under one pixel, so it stays visible on
    // icons smaller than 20 pixels.
    const auto rect = [&](float x0, float y0, float x1, float y1, ImU32 col) {
        d->AddRectFilled({p.x + s * x0, p.y + s * y0}, {p.x + s * x1, p.y + s * y1}, col,
                         s * 0.06f);
        d->AddRect({p.x + s * x0, p.y + s * y0}, {p.x + s * x1, p.y + s * y1}, outline, s * 0.06f,
                   0, std::max(1.0f, s * 0.05f));
    };
    const auto circle = [&](float x, float y, float r, ImU32 col) {
        d->AddCircleFilled({p.x + s * x, p.y + s * y}, s * r, col, 16);
        d->AddCircle({p.x + s * x, p.y + s * y}, s * r, outline, 16, std::max(1.0f, s * 0.05f));
    };
    const auto tri = [&](ImVec2 a, ImVec2 b, ImVec2 e, ImU32 col) {
        const ImVec2 A{p.x + s * a.x, p.y + s * a.y}, B{p.x + s * b.x, p.y + s * b.y},
            E{p.x + s * e.x, p.y + s * e.y};
        d->AddTriangleFilled(A, B, E, col);
        d->AddTriangle(A, B, E, outline, std::max(1.0f, s * 0.05f));
    };
    // Later shapes cover earlier ones, so the order of the calls within a case matters.
    switch (index) {
        case 0:  // food: a loaf and an ear of grain
            circle(0.38f, 0.58f, 0.26f, IM_COL32(214, 160, 80, 255));
            circle(0.64f, 0.52f, 0.24f, IM_COL32(232, 188, 96, 255));
            break;
        case 1:  // linen: a folded cloth
            rect(0.15f, 0.25f, 0.85f, 0.8f, IM_COL32(236, 236, 226, 255));
            rect(0.15f, 0.25f, 0.85f, 0.42f, IM_COL32(190, 206, 232, 255));
            break;
        case 2:  // pottery: a jar
            circle(0.5f, 0.6f, 0.3f, IM_COL32(190, 104, 64, 255));
            rect(0.38f, 0.12f, 0.62f, 0.36f, IM_COL32(170, 90, 56, 255));
            break;
        case 3:  // clay: a lump
            circle(0.5f, 0.6f, 0.32f, IM_COL32(156, 98, 64, 255));
            break;
        case 4:  // brick: a small stack
            rect(0.1f, 0.52f, 0.9f, 0.82f, IM_COL32(196, 92, 62, 255));
            rect(0.25f, 0.22f, 0.75f, 0.52f, IM_COL32(210, 108, 72, 255));
            break;
        case 5:  // stone: a block
            rect(0.15f, 0.25f, 0.85f, 0.82f, IM_COL32(184, 180, 170, 255));
            break;
        case 6:  // copper: an ingot
            tri({0.1f, 0.78f}, {0.9f, 0.78f}, {0.5f, 0.3f}, IM_COL32(196, 120, 70, 255));
            circle(0.5f, 0.62f, 0.1f, IM_COL32(96, 168, 140, 255));
            break;
        case 7:  // sculpture: a bust on a plinth
            rect(0.28f, 0.7f, 0.72f, 0.88f, IM_COL32(200, 190, 170, 255));
            circle(0.5f, 0.42f, 0.22f, IM_COL32(236, 230, 214, 255));
            break;
        case 8:  // gold: a coin
            circle(0.5f, 0.5f, 0.38f, IM_COL32(240, 196, 60, 255));
            // Drawn directly, because circle() would fill the ring and hide the coin's face.
            d->AddCircle(c, s * 0.24f, IM_COL32(180, 130, 30, 255), 16, std::max(1.0f, s * 0.06f));
            break;
        case 9:  // authority: a crook's crown
            tri({0.2f, 0.8f}, {0.8f, 0.8f}, {0.5f, 0.15f}, IM_COL32(140, 90, 190, 255));
            circle(0.5f, 0.55f, 0.1f, IM_COL32(240, 196, 60, 255));
            break;
        case 10:  // axeman: an axe
            rect(0.45f, 0.15f, 0.55f, 0.9f, IM_COL32(140, 96, 60, 255));
            tri({0.55f, 0.2f}, {0.9f, 0.12f}, {0.9f, 0.5f}, IM_COL32(190, 190, 196, 255));
            break;
        case 11:  // archer: a bow
            // Both control points lie at 0.9 of the width, which bends the bow out to 0.75 at its
            // middle. The string then joins the two ends.
            d->AddBezierCubic({p.x + s * 0.3f, p.y + s * 0.1f}, {p.x + s * 0.9f, p.y + s * 0.3f},
                              {p.x + s * 0.9f, p.y + s * 0.7f}, {p.x + s * 0.3f, p.y + s * 0.9f},
                              IM_COL32(140, 96, 60, 255), s * 0.1f);
            d->AddLine({p.x + s * 0.3f, p.y + s * 0.1f}, {p.x + s * 0.3f, p.y + s * 0.9f},
                       IM_COL32(230, 230, 220, 255), std::max(1.0f, s * 0.04f));
            break;
        case 12:  // defence: a shield
            rect(0.22f, 0.15f, 0.78f, 0.55f, IM_COL32(96, 130, 180, 255));
            tri({0.22f, 0.55f}, {0.78f, 0.55f}, {0.5f, 0.9f}, IM_COL32(96, 130, 180, 255));
            break;
        case 13:  // great-project progress: a pyramid
            tri({0.08f, 0.85f}, {0.92f, 0.85f}, {0.5f, 0.15f}, IM_COL32(226, 206, 150, 255));
            break;
        default:  // unknown: a question mark in a ring
            circle(0.5f, 0.5f, 0.36f, IM_COL32(200, 200, 200, 255));
            // A null font means ImGui's current one. The offsets place the sign near the centre by
            // hand, without measuring it.
            d->AddText(nullptr, s * 0.55f, {c.x - s * 0.15f, c.y - s * 0.32f}, outline, "?");
            break;
    }
}

// Returns the size of the whole text, with `at` as its top left corner. Measuring and drawing
// share the same pieces and lines, so a caller can pass a null `draw` first to find the size and
// then draw with the same result.
ImVec2 layoutRichText(const Fonts& fonts, const std::string& text, const RichLabel& label,
                      ImDrawList* draw, ImVec2 at) {
    // Break the runs into words, icons and gaps, each with its style and width.
    std::vector<Piece> pieces;
    for (const RichRun& run : parseRichText(text)) {
        // However small the panels, a text stays large enough to read on a phone.
        const float px = std::max(
            readableTextPixels,
            static_cast<float>(run.style.size.value_or(static_cast<int>(label.size))) * label.unit);
        // A run without a colour of its own takes the label's, alpha included.
        const ImU32 color = run.style.color ? fadedAs(*run.style.color, label.color) : label.color;
        ImFont* font = fonts.at(run.style.bold, px);
        switch (run.kind) {
            // The break carries its size, so that an empty line still gets a height.
            case RichRun::Kind::lineBreak:
                pieces.push_back({Piece::Kind::lineBreak, {}, 0, 0, px, color, false, font});
                break;
            case RichRun::Kind::sprite:
                // The icon is drawn `px` wide but takes a tenth more, which leaves a small space
                // after it: 22 pixels for a 20 pixel icon.
                pieces.push_back(
                    {Piece::Kind::icon, {}, run.sprite, px * 1.1f, px, color, false, font});
                break;
            case RichRun::Kind::space: {
                // A space in em grows with the text, so 2 em at 16 pixels is 32; the other kind
                // follows the label's unit alone.
                const float w = run.spaceUnit == RichRun::SpaceUnit::em
                                    ? static_cast<float>(run.space) * px
                                    : static_cast<float>(run.space) * label.unit;
                pieces.push_back({Piece::Kind::gap, {}, 0, w, px, color, false, font});
                break;
            }
            case RichRun::Kind::text: {
                std::size_t start = 0;
                const std::string& t = run.text;
                while (start < t.size()) {
                    // Each word keeps the space after it: "a bc" becomes "a " and "bc". No space
                    // is lost when the pieces are set side by side, and each further space in a
                    // row is a piece of its own.
                    std::size_t end = t.find(' ', start);
                    end = end == std::string::npos ? t.size() : end + 1;
                    const std::string word = t.substr(start, end - start);
                    // Measured with the font and size it is drawn with, or the next piece would
                    // overlap it or leave a gap.
                    const float w = font->CalcTextSizeA(px, FLT_MAX, 0, word.c_str()).x;
                    pieces.push_back({Piece::Kind::text, word, 0, w, px, color,
                                      run.style.bold && !fonts.bold, font});
                    start = end;
                }
                break;
            }
        }
    }
    // Lines: break at line-break runs and, when wrapping, before a word that would not fit.
    struct Line {
        // `first` is included and `last` is not, both counting into `pieces`.
        std::size_t first = 0, last = 0;
        float width = 0, height = 0;
    };
    std::vector<Line> lines;
    Line line;
    const float basePx = label.size * label.unit;
    // Every line starts at the label's own height, so even an empty text takes up one line.
    line.height = basePx;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.kind == Piece::Kind::lineBreak) {
            // The break itself belongs to no line: this one ends before it and the next starts
            // after it.
            line.last = i;
            line.height = std::max(line.height, piece.px);
            lines.push_back(line);
            line = {i + 1, i + 1, 0, basePx};
            continue;
        }
        // A wrap width of 0 turns wrapping off. At 100, a line of 60 followed by a piece of 50
        // breaks. The test for a line already begun lets a piece wider than the limit stand on a
        // line of its own, with no empty line before it.
        if (label.wrapWidth > 0 && line.width > 0 && line.width + piece.width > label.wrapWidth) {
            line.last = i;
            lines.push_back(line);
            line = {i, i, 0, basePx};
        }
        line.width += piece.width;
        line.height = std::max(line.height, piece.px);
    }
    // The last line has no break to close it. A text that ends in a break therefore gets an empty
    // line at its end.
    line.last = pieces.size();
    lines.push_back(line);

    ImVec2 size{0, 0};
    for (const auto& l : lines) {
        size.x = std::max(size.x, l.width);
        // Lines are spaced at 1.18 times their height, 23.6 pixels for 20. The drawing loop below
        // must use the same factor, or the text would not fill the size returned.
        size.y += l.height * 1.18f;
    }
    if (!draw) {
        return size;
    }
    float y = at.y;
    for (const auto& l : lines) {
        // Lines are centred within the widest line, not within the wrap width: a line of 120
        // beside one of 200 starts 40 pixels in.
        float x = at.x + (label.centred ? (size.x - l.width) / 2 : 0);
        for (std::size_t i = l.first; i < l.last && i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            const float baseline = y + (l.height - piece.px);
            if (piece.kind == Piece::Kind::text) {
                // The outline is eight shifted copies, drawn first so that the text itself lies
                // over them. An outline colour of 0 means none.
                if (label.outline) {
                    // The shift grows with the text, 2 pixels at 28, and stays at 1 up to 14.
                    const float r = std::max(1.0f, piece.px / 14);
                    for (const ImVec2 o :
                         {ImVec2{-r, 0}, ImVec2{r, 0}, ImVec2{0, -r}, ImVec2{0, r}, ImVec2{-r, -r},
                          ImVec2{r, r}, ImVec2{-r, r}, ImVec2{r, -r}}) {
                        draw->AddText(piece.font, piece.px, {x + o.x, baseline + o.y},
                                      label.outline, piece.text.c_str());
                    }
                }
                draw->AddText(piece.font, piece.px, {x, baseline}, piece.color, piece.text.c_str());
                // Recorded once a word; the outline copies and the second bold copy are not.
                recordText({x, baseline}, {piece.width, piece.px}, piece.px, piece.text);
                // The extra pixel is not counted in the piece's width, so the layout stays as
                // measured.
                if (piece.fakeBold) {
                    draw->AddText(piece.font, piece.px, {x + 1, baseline}, piece.color,
                                  piece.text.c_str());
                }
            } else if (piece.kind == Piece::Kind::icon) {
                drawResourceIcon(draw, piece.icon, {x, baseline}, piece.px);
            }
            // Gaps draw nothing and take effect only through this step.
            x += piece.width;
        }
        y += l.height * 1.18f;
    }
    return size;
}

void richText(const Fonts& fonts, const std::string& text, const RichLabel& label) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size = layoutRichText(fonts, text, label, ImGui::GetWindowDrawList(), at);
    // Drawing into the list does not move ImGui's cursor. The dummy item claims the space, and
    // without it the next widget would land on top of the text.
    ImGui::Dummy(size);
}

}  // namespace nc::app
