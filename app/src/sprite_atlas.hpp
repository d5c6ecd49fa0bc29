#pragma once

#include <imgui.h>

#include <string>
#include <vector>

namespace nc::app {

// The pictures the window repeats most. Each is painted once by its own drawing code into the
// font atlas, at a few sizes, and is then one textured quad that joins the text's draw command.
enum class Sprite {
    threatMarker,
    requestMarker,
    collectBubble,   // the body, 40 by 32 units; drawn stretched to the amount's width
    collectPointer,  // the tail under the body, 12 by 8 units
    resourceIcon,    // the first of the resource icons, in their order; the unknown one last
};
inline constexpr int resourceIconSprites = 15;
// The sprite of resource icon `index`: every index without its own icon shares the unknown one.
Sprite resourceIconSprite(int index);

class SpriteAtlas {
  public:
    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Makes room for every sprite in the font atlas that the ImGui context will use; before the
    // atlas is built.
    void reserve(ImFontAtlas& atlas);
    // Notes where the built atlas put each sprite's room, which the atlas forgets once its
    // input is cleared; bake does it if it was not done.
    void locate(ImFontAtlas& atlas);
    bool needsBaking() const { return state_ == State::reserved || state_ == State::located; }
    // Paints every sprite into the font texture. Needs the GL context, the font texture made by
    // the ImGui backend and a begun ImGui frame; false with the reason when it cannot, and the
    // sprites are then painted by code wherever they are drawn.
    bool bake(std::string& error);

    // The atlas that was last baked, while it lives; null when none is, and the sprites are
    // painted by code.
    static const SpriteAtlas* baked() { return baked_; }

    // Draws `sprite` with its box's top-left corner at `topLeft`, `scale` pixels a unit.
    void draw(ImDrawList* d, Sprite sprite, ImVec2 topLeft, float scale) const;
    // The same stretched to `width` pixels: its ends, `cap` units each, as they are and the
    // middle between them drawn wider.
    void drawStretched(ImDrawList* d, Sprite sprite, ImVec2 topLeft, float width, float scale,
                       float cap) const;

  private:
    // One size of a sprite: `scale` texels a unit, in a rectangle of the atlas whose corner
    // (`corner`, known once the atlas is built and located) lies `margin` texels up and left of the
    // box's.
    struct Level {
        float scale = 0;
        int margin = 0;
        int rect = -1;
        ImVec2 corner;
        ImVec2 size;
    };
    const Level& level(Sprite sprite, float scale) const;
    // Draws the part of a level between two points of its box (in units) onto a screen
    // rectangle.
    void drawPart(ImDrawList* d, const Level& l, ImVec2 fromUnits, ImVec2 toUnits, ImVec2 p0,
                  ImVec2 p1) const;

    enum class State { empty, reserved, located, baked, failed };
    State state_ = State::empty;
    std::vector<std::vector<Level>> levels_;  // by sprite, smallest scale first
    ImTextureID texture_ = nullptr;
    ImVec2 uvScale_;
    static const SpriteAtlas* baked_;
};

}  // namespace nc::app
