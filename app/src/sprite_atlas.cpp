/*
 * Paints small pictures once into spare rectangles of ImGui's font texture and afterwards draws
 * them as textured quads. The order is fixed and tracked in state_: reserve before the atlas is
 * built, locate after it, then bake, and only then the drawing methods. bake paints the sprites
 * off screen, reads the pixels back, copies them into the atlas's own pixel buffer and uploads the
 * rows they touch. Drawing picks the stored size nearest above the wanted one and maps box units
 * to texture coordinates. A static pointer hands the baked atlas to the rest of the program.
 */
#include "sprite_atlas.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "hud.hpp"
#include "rich_text_view.hpp"

namespace nc::app {

const SpriteAtlas* SpriteAtlas::baked_ = nullptr;

namespace {

// The icons are numbered on from resourceIcon, so values past the last named enumerator are valid
// sprites: 4 + 15 = 19 in all.
constexpr int spriteCount = static_cast<int>(Sprite::resourceIcon) + resourceIconSprites;

// How a sprite is laid out: its box in units, how far its strokes and edges reach past the box,
// and the sizes it is drawn at: every base·√2ⁿ from the largest at or under the smallest
// size to the smallest at or over the largest, so that no drawing shrinks a level by more than
// √2, which bilinear filtering still smooths, and the usual size is a level of its own.
struct Recipe {
    ImVec2 extent;
    float overhang = 0;
    float base = 1;
    float smallest = 1;
    float largest = 1;
};

// The values are extent, overhang, base, smallest and largest. The scales are pixels per unit, so
// what they mean depends on the unit: a marker with base 13 has a radius of 13 pixels and a box of
// 26.
Recipe recipe(Sprite sprite) {
    switch (sprite) {
        case Sprite::threatMarker:
        case Sprite::requestMarker:  // a unit is the radius
            return {{2, 2}, 0.1f, 13, 9, 26};
        case Sprite::collectBubble:  // a unit is the panels' unit
            return {{40, 32}, 1, 1, 0.75f, 2};
        case Sprite::collectPointer:
            return {{12, 8}, 0.25f, 1, 0.75f, 2};
        default:  // a unit is the icon's size
            return {{1, 1}, 0.12f, 24, 10, 52};
    }
}

// topLeft is the corner of the sprite's box without the margin. The markers are painted around
// their centre, one radius in from that corner, and the pointer from the middle of its 12-unit top
// edge, hence the 6.
void paint(Sprite sprite, ImDrawList* d, ImVec2 topLeft, float scale) {
    switch (sprite) {
        case Sprite::threatMarker:
            paintMarker(d, {topLeft.x + scale, topLeft.y + scale}, scale, 1);
            break;
        case Sprite::requestMarker:
            paintMarker(d, {topLeft.x + scale, topLeft.y + scale}, scale, 2);
            break;
        case Sprite::collectBubble:
            paintCollectBubble(d, topLeft, recipe(sprite).extent.x * scale, scale);
            break;
        case Sprite::collectPointer:
            paintCollectPointer(d, {topLeft.x + 6 * scale, topLeft.y}, scale);
            break;
        default:
            paintResourceIcon(d, static_cast<int>(sprite) - static_cast<int>(Sprite::resourceIcon),
                              topLeft, scale);
            break;
    }
}

// Steps down from the base until at or under the smallest size, then up until the largest is
// reached. For a marker (13, 9, 26) that goes 13, 9.19, 6.5 and gives the levels 6.5, 9.19, 13,
// 18.4 and 26. The 0.1% slack keeps rounding from adding a level at either end. The result is
// ascending, which level() relies on.
std::vector<float> scales(const Recipe& r) {
    const float step = std::sqrt(2.0f);
    float s = r.base;
    while (s > r.smallest * 1.001f) {
        s /= step;
    }
    std::vector<float> out;
    for (; out.empty() || out.back() < r.largest * 0.999f; s *= step) {
        out.push_back(s);
    }
    return out;
}

// Paints the draw list into a texture as wide as the atlas and `height` rows high with ImGui's
// own renderer and reads it back, rows from the top. The blending leaves colours multiplied by
// their alpha.
bool render(ImDrawList& list, int width, int height, std::vector<unsigned char>& out,
            std::string& error) {
    // The painting goes into a texture of its own, because the list samples the font texture and
    // GL leaves reading and writing one texture in the same draw undefined. The caller's bindings
    // are noted here and put back on both the complete and the incomplete path.
    GLint lastFramebuffer = 0, lastTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &lastFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        GLfloat lastClear[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, lastClear);
        // glClear obeys the scissor test, so a leftover scissor box would leave part of the new
        // texture uncleared.
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(lastClear[0], lastClear[1], lastClear[2], lastClear[3]);
        if (scissor) {
            glEnable(GL_SCISSOR_TEST);
        }
        // A hand-made frame holding just this list. With the display at 0,0, the size of the
        // texture and a scale of 1, a vertex position is a texel position, which lets bake paint
        // at atlas coordinates.
        ImDrawList* lists[] = {&list};
        ImDrawData data;
        data.Valid = true;
        data.CmdLists = lists;
        data.CmdListsCount = 1;
        data.TotalVtxCount = list.VtxBuffer.Size;
        data.TotalIdxCount = list.IdxBuffer.Size;
        data.DisplayPos = {0, 0};
        data.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
        data.FramebufferScale = {1, 1};
        ImGui_ImplOpenGL3_RenderDrawData(&data);
        std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // GL's rows start at the bottom.
        out.resize(rows.size());
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            // Turns the picture over: with 3 rows, output row 0 comes from row 2 and output row 2
            // from row 0.
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(stride * (height - 1 - y)),
                        stride, out.begin() + static_cast<std::ptrdiff_t>(stride * y));
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(lastFramebuffer));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    if (!complete) {
        error = "no framebuffer to paint them in";
    }
    return complete;
}

// Copies one rectangle of painted pixels into the atlas with plain (not premultiplied) colours.
// Clear texels next to painted ones take their neighbours' colour, so that filtering at a
// sprite's edge blends towards its own colour and not towards whatever the clear texel held.
void copyRect(const std::vector<unsigned char>& painted, unsigned char* atlas, int atlasWidth,
              const ImVec2& corner, const ImVec2& size) {
    const int left = static_cast<int>(corner.x);
    const int top = static_cast<int>(corner.y);
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // One index serves both buffers, because the painted picture is as wide as the atlas and
    // starts at the same top row.
    const auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(top + y) * atlasWidth + left + x) * 4;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = at(x, y);
            const int a = painted[i + 3];
            for (int c = 0; c < 3; ++c) {
                // Divides the alpha back out, rounding to nearest: a painted 64 at alpha 128 gives
                // (64 * 255 + 64) / 128 = 128. The min catches rounding that would pass 255. Alpha
                // 0 cannot be divided by, so such texels start white.
                atlas[i + c] = a == 0 ? 255
                                      : static_cast<unsigned char>(
                                            std::min(255, (painted[i + c] * 255 + a / 2) / a));
            }
            atlas[i + 3] = static_cast<unsigned char>(a);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = at(x, y);
            if (atlas[i + 3] != 0) {
                continue;
            }
            // Averages the up to eight neighbours weighted by alpha, so clear ones count for
            // nothing. This can be done in place: only clear texels change, and as their alpha
            // stays 0 a changed one does not feed into the next. Neighbours are limited to the
            // rectangle, so another sprite's or a glyph's colour is not picked up.
            int sum[3] = {0, 0, 0}, weight = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                    const std::size_t n = at(nx, ny);
                    const int a = atlas[n + 3];
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += atlas[n + c] * a;
                    }
                    weight += a;
                }
            }
            if (weight > 0) {
                for (int c = 0; c < 3; ++c) {
                    atlas[i + c] = static_cast<unsigned char>(sum[c] / weight);
                }
            }
        }
    }
}

// Replaces the top `height` rows of the texture. `width` must be the full atlas width, since a row
// length of 0 tells GL that the rows in memory are exactly that long. The unpack settings and the
// binding are restored for whoever uses GL next.
void upload(ImTextureID texture, const unsigned char* pixels, int width, int height) {
    GLint lastTexture = 0, lastRowLength = 0, lastAlignment = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &lastRowLength);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &lastAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(texture)));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, lastRowLength);
    glPixelStorei(GL_UNPACK_ALIGNMENT, lastAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
}

}  // namespace

Sprite resourceIconSprite(int index) {
    const int unknown = resourceIconSprites - 1;
    // With 15 sprites, indices 0 to 13 have their own and everything else, such as -1 or 14,
    // becomes 14.
    const int icon = index >= 0 && index < unknown ? index : unknown;
    return static_cast<Sprite>(static_cast<int>(Sprite::resourceIcon) + icon);
}

SpriteAtlas::~SpriteAtlas() {
    // Another atlas may have been baked since; its pointer must stay.
    if (baked_ == this) {
        baked_ = nullptr;
    }
}

void SpriteAtlas::reserve(ImFontAtlas& atlas) {
    // Rectangles can only be placed by the build, so on a built atlas nothing is reserved, and
    // bake later reports that. The state check keeps a second call from adding the rectangles
    // twice.
    if (state_ != State::empty || atlas.IsBuilt()) {
        return;
    }
    levels_.resize(spriteCount);
    for (int i = 0; i < spriteCount; ++i) {
        const Recipe r = recipe(static_cast<Sprite>(i));
        for (const float k : scales(r)) {
            Level l;
            l.scale = k;
            // The overhang rounded up plus two clear texels, so filtering at the sprite's edge
            // does not reach what the packer put next to it. A marker at scale 13 gets 2 +
            // ceil(1.3) = 4, and a rectangle of 26 + 8 = 34 texels each way.
            l.margin = 2 + static_cast<int>(std::ceil(r.overhang * k));
            l.size = {
                static_cast<float>(2 * l.margin + static_cast<int>(std::ceil(r.extent.x * k))),
                static_cast<float>(2 * l.margin + static_cast<int>(std::ceil(r.extent.y * k)))};
            l.rect =
                atlas.AddCustomRectRegular(static_cast<int>(l.size.x), static_cast<int>(l.size.y));
            levels_[static_cast<std::size_t>(i)].push_back(l);
        }
    }
    state_ = State::reserved;
}

void SpriteAtlas::locate(ImFontAtlas& atlas) {
    // Does nothing before the build or once the corners are known, so it can be called again
    // without harm.
    if (state_ != State::reserved || !atlas.IsBuilt()) {
        return;
    }
    for (auto& sprite : levels_) {
        for (Level& l : sprite) {
            const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(l.rect);
            l.corner = {static_cast<float>(rect.X), static_cast<float>(rect.Y)};
        }
    }
    state_ = State::located;
}

bool SpriteAtlas::bake(std::string& error) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    locate(atlas);
    if (state_ != State::located) {
        error = "their room in the font atlas was not made before it was built";
        return false;
    }
    // Set ahead of the steps that can fail, so each early return below leaves needsBaking false
    // and the bake is not tried again every frame. The failure above does not set it.
    state_ = State::failed;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The pixels belong to the atlas. The sprites are written into this buffer too, so it goes on
    // matching the texture.
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    if (!atlas.TexID) {
        error = "the font texture is not made yet";
        return false;
    }
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    // Shapes take their solid colour from the white pixel of the font texture, so that texture has
    // to be bound for the list.
    list.PushTextureID(atlas.TexID);
    for (int i = 0; i < spriteCount; ++i) {
        for (Level& l : levels_[static_cast<std::size_t>(i)]) {
            // Each in its own rectangle: a stroke that reaches too far is cut, not spilled into a
            // neighbour.
            list.PushClipRect(l.corner, {l.corner.x + l.size.x, l.corner.y + l.size.y});
            paint(static_cast<Sprite>(i), &list,
                  {l.corner.x + static_cast<float>(l.margin),
                   l.corner.y + static_cast<float>(l.margin)},
                  l.scale);
            list.PopClipRect();
        }
    }
    // Only the rows down to the lowest sprite are painted and sent again: the rest of the atlas
    // is glyphs, and a whole-atlas pass costs more than everything else of the first frame.
    int rows = 0;
    for (const auto& sprite : levels_) {
        for (const Level& l : sprite) {
            rows = std::max(rows, static_cast<int>(l.corner.y + l.size.y));
        }
    }
    rows = std::min(rows, height);
    std::vector<unsigned char> painted;
    if (!render(list, width, rows, painted, error)) {
        return false;
    }
    // The glyphs that share these rows are in the same buffer and go up again unchanged.
    for (const auto& sprite : levels_) {
        for (const Level& l : sprite) {
            copyRect(painted, pixels, width, l.corner, l.size);
        }
    }
    upload(atlas.TexID, pixels, width, rows);
    texture_ = atlas.TexID;
    uvScale_ = atlas.TexUvScale;
    state_ = State::baked;
    // Published last, so that baked() does not hand out an atlas whose pixels or texture are not
    // ready.
    baked_ = this;
    return true;
}

// Takes the smallest level that needs no enlarging: a marker wanted at 10 uses level 13, one
// wanted at 30 gets the largest, 26, and is enlarged. The slack lets a scale of 13 match its own
// level, which has been through a few roundings. Levels exist only after reserve has run, and
// back() needs at least one.
const SpriteAtlas::Level& SpriteAtlas::level(Sprite sprite, float scale) const {
    const auto& levels = levels_[static_cast<std::size_t>(sprite)];
    for (const Level& l : levels) {
        if (l.scale >= scale * 0.999f) {
            return l;
        }
    }
    return levels.back();
}

void SpriteAtlas::drawPart(ImDrawList* d, const Level& l, ImVec2 fromUnits, ImVec2 toUnits,
                           ImVec2 p0, ImVec2 p1) const {
    // Units become texels by the level's scale, are moved past the corner and margin, and are then
    // divided by the texture size through uvScale_.
    const auto uv = [&](ImVec2 units) {
        const float m = static_cast<float>(l.margin);
        return ImVec2{(l.corner.x + m + units.x * l.scale) * uvScale_.x,
                      (l.corner.y + m + units.y * l.scale) * uvScale_.y};
    };
    d->AddImage(texture_, p0, p1, uv(fromUnits), uv(toUnits));
}

void SpriteAtlas::draw(ImDrawList* d, Sprite sprite, ImVec2 topLeft, float scale) const {
    const Level& l = level(sprite, scale);
    const float m = static_cast<float>(l.margin);
    // The quad covers the margin as well, or strokes that reach past the box would be cut off.
    // With level 13 and its margin of 4 drawn at scale 13, it starts 4 pixels up and left of
    // topLeft, one texel to a pixel.
    const ImVec2 from{-m / l.scale, -m / l.scale};
    const ImVec2 to{(l.size.x - m) / l.scale, (l.size.y - m) / l.scale};
    drawPart(d, l, from, to, {topLeft.x + from.x * scale, topLeft.y + from.y * scale},
             {topLeft.x + to.x * scale, topLeft.y + to.y * scale});
}

void SpriteAtlas::drawStretched(ImDrawList* d, Sprite sprite, ImVec2 topLeft, float width,
                                float scale, float cap) const {
    const Level& l = level(sprite, scale);
    const float m = static_cast<float>(l.margin);
    const float extent = recipe(sprite).extent.x;
    // The ends may take half the width each at most, so they cannot cross: at width 20 and scale
    // 1, a cap of 16 becomes 10 and the middle shrinks to nothing.
    cap = std::min(cap, width / scale / 2);
    const float top = -m / l.scale;
    const float bottom = (l.size.y - m) / l.scale;
    const float left = -m / l.scale;
    const float right = (l.size.x - m) / l.scale;
    const float y0 = topLeft.y + top * scale;
    const float y1 = topLeft.y + bottom * scale;
    const float x0 = topLeft.x + cap * scale;
    const float x1 = topLeft.x + width - cap * scale;
    // For a 40-unit sprite at scale 1, width 60 and cap 16, the left end fills 0 to 16, units 16
    // to 24 are spread over 16 to 44, and the right end fills 44 to 60. The outer edges of both
    // ends carry the margin too.
    drawPart(d, l, {left, top}, {cap, bottom}, {topLeft.x + left * scale, y0}, {x0, y1});
    drawPart(d, l, {cap, top}, {extent - cap, bottom}, {x0, y0}, {x1, y1});
    drawPart(d, l, {extent - cap, top}, {right, bottom}, {x1, y0},
             {x1 + (right - extent + cap) * scale, y1});
}

}  // namespace nc::app
