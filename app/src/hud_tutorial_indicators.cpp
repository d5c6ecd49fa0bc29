/*
 * Points the player at the button a tutorial step is about, and draws the locked face of building
 * buttons. Code that draws a button calls markTarget right after it, which stores the button's
 * rectangle in targets_ under a name. tutorialIndicators later looks up each indicator's target
 * there and draws an arrow and a ring, so it should run after the panels to use this frame's
 * places.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::app {

namespace {

constexpr ImU32 arrowFill = IM_COL32(232, 150, 40, 255);
constexpr ImU32 arrowRim = IM_COL32(70, 40, 10, 255);
constexpr ImU32 targetRing = IM_COL32(255, 196, 60, 255);

}  // namespace

void Hud::markTarget(const std::string& target) {
    // A second call with the same name replaces the rectangle, so the last one drawn wins.
    targets_[target] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
}

void Hud::tutorialIndicators(double seconds) {
    const auto& tutorial = *TutorialScript::r;
    const auto& global = *GlobalScript::r;
    // The story pages cover the buttons an arrow would point at.
    if (!tutorial.tutorialActive || global.episodePanel.shown || global.gameOverPanel.shown) {
        return;
    }
    // The foreground list lies over every window, so no panel can hide an arrow.
    ImDrawList* d = ImGui::GetForegroundDrawList();
    for (const auto& indicator : tutorial.indContainer) {
        const auto found = targets_.find(indicator.target);
        // A target without a stored rectangle is passed over, and the other indicators still get
        // their arrows.
        if (!indicator.shown || found == targets_.end()) {
            continue;
        }
        const auto [min, max] = found->second;
        const float cx = (min.x + max.x) / 2;
        // The arrow stands above its target, or below one in the window's upper half, and
        // bobs towards it.
        const bool below = (min.y + max.y) / 2 < static_cast<float>(height_) * 0.4f;
        const float bob = s(8) * static_cast<float>(0.5 + 0.5 * std::sin(seconds * 6.0));
        const float head = s(34);
        const float shaft = s(30);
        const float half = s(24);
        const float dir = below ? -1.0f : 1.0f;  // +1 points down
        const float tip = below ? max.y + s(4) + bob : min.y - s(4) - bob;
        // With dir at -1 the base lies below the tip, with +1 above it, as y grows downwards.
        const float base = tip - dir * head;
        const ImVec2 arrow[] = {{cx, tip},
                                {cx + half, base},
                                {cx + half * 0.42f, base},
                                {cx + half * 0.42f, base - dir * shaft},
                                {cx - half * 0.42f, base - dir * shaft},
                                {cx - half * 0.42f, base},
                                {cx - half, base}};
        d->AddConvexPolyFilled(arrow, 3, arrowFill);
        // The shaft runs up or down from the base, so min and max put its corners in order.
        d->AddRectFilled({cx - half * 0.42f, std::min(base, base - dir * shaft)},
                         {cx + half * 0.42f, std::max(base, base - dir * shaft)}, arrowFill);
        d->AddPolyline(arrow, 7, arrowRim, ImDrawFlags_Closed, std::max(1.0f, s(2)));
        // A ring around the target, so that the arrow's meaning cannot be missed.
        d->AddRect({min.x - s(3), min.y - s(3)}, {max.x + s(3), max.y + s(3)}, targetRing, s(6), 0,
                   std::max(3.0f, s(3)));
    }
}

void Hud::lockedTypeButton(int type, ImVec2 min, ImVec2 max) {
    ImDrawList* d = ImGui::GetWindowDrawList();
    d->AddRectFilled(min, max, IM_COL32(214, 204, 188, 255), s(6));
    d->AddRect(min, max, IM_COL32(170, 156, 136, 255), s(6), 0, std::max(1.0f, s(1)));
    // Goes over the background but under the padlock, so the order of these calls matters.
    typeButtonFace(type, min, max, TypeLook::blocked);
    // A padlock over the faded face.
    const float w = std::min(max.x - min.x, max.y - min.y) * 0.32f;
    const ImVec2 c{(min.x + max.x) / 2, min.y + (max.y - min.y) * 0.42f};
    const ImU32 ink = IM_COL32(96, 84, 70, 255);
    d->AddCircle({c.x, c.y - w * 0.2f}, w * 0.32f, ink, 16, std::max(1.5f, s(3)));
    // Covers the lower part of the circle, which leaves an arch standing above the body.
    d->AddRectFilled({c.x - w * 0.5f, c.y - w * 0.1f}, {c.x + w * 0.5f, c.y + w * 0.55f}, ink,
                     s(3));
    // The keyhole has the button's background colour and looks like a hole; change both together.
    d->AddCircleFilled({c.x, c.y + w * 0.2f}, w * 0.09f, IM_COL32(214, 204, 188, 255), 8);
}

}  // namespace nc::app
