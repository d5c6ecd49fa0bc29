/*
 * Paints the world map screen and the two corner buttons that lead between the map and the city.
 * worldScreen opens one window over everything, asks worldFrame for the map's centre, size and
 * scale, draws the backdrop and the picture, and hands the same frame to cityIcons, so the icons
 * keep their places on the map at whatever size it is drawn. The shown flags, the fade and the
 * icons are read from WorldScript::r on each call, so it must be set first. Taps go back to the
 * same object: an icon's own tap, openCity or openWorld.
 */
#include <imgui_internal.h>

#include <algorithm>

#include "city_icons.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "world/world_script.hpp"
#include "world_map_picture.hpp"

namespace nc::app {

namespace {

// Scales the colour's own alpha instead of replacing it, so a half transparent colour stays
// fainter than a solid one. An alpha of 255 at fade 0.5 gives 127.5, cut to 127; a fade outside 0
// to 1 is clamped, so the result cannot spill into the other channels.
ImU32 faded(ImU32 colour, float fade) {
    const auto alpha = static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF);
    return (colour & ~IM_COL32_A_MASK) |
           (static_cast<ImU32>(alpha * std::clamp(fade, 0.0f, 1.0f)) << IM_COL32_A_SHIFT);
}

}  // namespace

Hud::WorldFrame Hud::worldFrame() const {
    // The whole picture below the top bar, as large as it fits; icons sit at their local
    // position from its middle, y up.
    const float top = s(44);
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_) - top;
    // Until a picture is loaded its size is taken as 1920 by 1080, so the frame still has a usable
    // scale and the icons can be placed without it.
    const ImVec2 picture =
        worldMap_ && worldMap_->loaded() ? worldMap_->size() : ImVec2{1920, 1080};
    // The smaller ratio wins, so neither side overflows. With w 1280, h 676 and a 1920 by 1080
    // picture the ratios are 0.667 and 0.626; the height decides, and the picture becomes about
    // 1202 by 676, with bars left and right.
    const float k = std::min(w / picture.x, h / picture.y);
    return {{w / 2, top + h / 2}, {picture.x * k, picture.y * k}, k};
}

void Hud::worldScreen() {
    auto& world = *WorldScript::r;
    const auto& screen = world.world;
    if (!screen.backdropShown && !screen.mapShown) {
        return;
    }
    // One window over the whole city, behind every panel: the city takes no touch through it.
    beginWholeWindow("worldScreen", IM_COL32(0, 0, 0, 0));
    ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());
    ImDrawList* d = ImGui::GetWindowDrawList();
    if (screen.backdropShown) {
        d->AddRectFilled({0, 0}, {static_cast<float>(width_), static_cast<float>(height_)},
                         faded(IM_COL32(36, 28, 20, 255), screen.fade));
    }
    // Worked out even when the picture is not drawn, because the icons below are placed by it too.
    const WorldFrame frame = worldFrame();
    if (screen.mapShown && worldMap_ && worldMap_->loaded()) {
        const ImVec2 a{frame.centre.x - frame.size.x / 2, frame.centre.y - frame.size.y / 2};
        d->AddImage(worldMap_->texture(), a, {a.x + frame.size.x, a.y + frame.size.y}, {0, 0},
                    {1, 1}, faded(IM_COL32_WHITE, screen.fade));
    }
    // Reached only with the backdrop or the map shown: overlays alone do not open this screen.
    if (screen.overlaysShown) {
        cityIcons(d, frame);
    }
    endWholeWindow();
}

void Hud::cityIcons(ImDrawList* d, const WorldFrame& frame) {
    const auto& icons = WorldScript::r->citiesContainer;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto& icon = icons[i];
        if (!icon.shown) {
            continue;
        }
        // Positions count up from the middle while screen y counts down, hence the minus. At scale
        // 0.5 a position of (100, 40) lands 50 pixels right of the centre and 20 above it.
        const ImVec2 c{frame.centre.x + icon.position.x * frame.scale,
                       frame.centre.y - icon.position.y * frame.scale};
        const float r = s(17) * icon.scale;
        // The tap square follows the icon's diameter but never drops below finger(), so a small
        // icon can still be hit.
        const float hit = std::max(2 * r, finger());
        ImGui::SetCursorScreenPos({c.x - hit / 2, c.y - hit / 2});
        // Each tap area is named "city", so the index goes on the ID stack to tell them apart;
        // without it ImGui would take them for one control.
        ImGui::PushID(static_cast<int>(i));
        if (tapArea("city", {hit, hit})) {
            icon.local.tap();
        }
        ImGui::PopID();
        // Painting order is stacking order: the ring goes under the city's picture, and the banner
        // and markers go over it.
        if (icon.selectionRingShown) {
            paintSelectionRing(d, c, r);
        }
        paintCityIcon(d, icon.picture, c, r);
        if (icon.kingdomBannerShown) {
            paintKingdomBanner(d, c, r, icon.bannerSecondPartShown);
        }
        if (icon.rebellionMarkerShown) {
            paintRebellionMarker(d, c, r);
        }
        if (icon.playerMarkerShown) {
            paintPlayerMarker(d, c, r);
        }
        if (!icon.label.empty()) {
            RichLabel l = label(34);
            l.color = style::bannerText;
            const std::string text = "<b>" + icon.label + "</b>";
            // The first call has no draw list and only measures. The size is needed before
            // drawing, both to centre the text under the icon and to lay the banner behind it.
            const ImVec2 size = layoutRichText(fonts_, text, l);
            const ImVec2 at{c.x - size.x / 2, c.y + r + s(5)};
            d->AddRectFilled({at.x - s(5), at.y - s(1)},
                             {at.x + size.x + s(5), at.y + size.y + s(1)}, style::banner, s(4));
            layoutRichText(fonts_, text, l, d, at);
        }
    }
}

void Hud::worldButtons() {
    auto& world = *WorldScript::r;
    const auto& corner = world.cornerUI;
    const float b = tall(56);
    const float y = static_cast<float>(height_) - b - s(8);
    if (corner.returnToCityShown) {
        // Back to the city: a house under its roof.
        const ImVec2 pos{s(8), y};
        beginPanel("returnToCity", pos, {b, b}, style::panelDark);
        ImGui::SetCursorScreenPos(pos);
        // The press is only remembered here and acted on after endPanel, so the panel is closed
        // before the game switches screens.
        const bool pressed = tapArea("##city", {b, b});
        ImDrawList* d = ImGui::GetWindowDrawList();
        d->AddTriangleFilled({pos.x + b * 0.18f, pos.y + b * 0.48f},
                             {pos.x + b * 0.82f, pos.y + b * 0.48f},
                             {pos.x + b * 0.5f, pos.y + b * 0.2f}, IM_COL32(190, 110, 70, 255));
        d->AddRectFilled({pos.x + b * 0.28f, pos.y + b * 0.48f},
                         {pos.x + b * 0.72f, pos.y + b * 0.8f}, style::text, s(2));
        d->AddRectFilled({pos.x + b * 0.44f, pos.y + b * 0.6f},
                         {pos.x + b * 0.56f, pos.y + b * 0.8f}, style::panelDark);
        endPanel();
        if (pressed) {
            world.openCity();
        }
    }
    if (corner.worldButtonShown) {
        // To the world map: a folded map with the river on it, beside the build button.
        const ImVec2 pos{s(8) + b + s(8), y};
        beginPanel("worldButton", pos, {b, b}, style::panelDark);
        ImGui::SetCursorScreenPos(pos);
        const bool pressed = tapArea("##world", {b, b});
        markTarget("worldButton");
        ImDrawList* d = ImGui::GetWindowDrawList();
        const ImVec2 a{pos.x + b * 0.16f, pos.y + b * 0.2f};
        const float w = b * 0.68f, h = b * 0.6f;
        d->AddRectFilled(a, {a.x + w, a.y + h}, IM_COL32(228, 204, 152, 255), s(2));
        d->AddBezierCubic({a.x + w * 0.45f, a.y + h}, {a.x + w * 0.7f, a.y + h * 0.6f},
                          {a.x + w * 0.2f, a.y + h * 0.4f}, {a.x + w * 0.5f, a.y},
                          IM_COL32(52, 96, 150, 255), s(3));
        // The two folds stand at one third and two thirds of the sheet's width.
        for (const float f : {1.0f / 3, 2.0f / 3}) {
            d->AddLine({a.x + w * f, a.y}, {a.x + w * f, a.y + h}, IM_COL32(150, 110, 70, 160),
                       s(1));
        }
        // The outline comes last so that it covers the ends of the river and the folds at the
        // sheet's edges.
        d->AddRect(a, {a.x + w, a.y + h}, style::text, s(2), 0, s(2));
        endPanel();
        if (pressed) {
            world.openWorld();
        }
    }
}

}  // namespace nc::app
