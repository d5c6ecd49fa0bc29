/*
 * Runs the picture mode of the city view, from the camera button to the panel that takes the
 * picture or leaves. screenshotStage_ carries a request across frames: 2 on the press, 1 from the
 * next screenshotLayer call, 0 once takeScreenshotNow has answered true. With the layer drawn
 * before that query in a frame, the picture shows no panel.
 */
#include <algorithm>

#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "presentation/ui_script.hpp"

namespace nc::app {

// Answers true once per request, and the reset to 0 lets the panel return. Stage 2 still gives
// false, because the frame of the press already holds the panel.
bool Hud::takeScreenshotNow() {
    if (screenshotStage_ != 1) {
        return false;
    }
    screenshotStage_ = 0;
    return true;
}

void Hud::screenshotButton() {
    // A camera, left of the menu button: the city without its panels, for a picture.
    const float b = tall(44);
    // Each step is a button and its gap, so two places stay free before timeButtonLeft_.
    const ImVec2 pos{timeButtonLeft_ - 3 * (b + s(12)), s(2)};
    beginPanel("screenshotButton", pos, {b, b}, style::panelDark);
    ImGui::SetCursorScreenPos(pos);
    const bool pressed = tapArea("##screenshot", {b, b});
    ImDrawList* d = ImGui::GetWindowDrawList();
    d->AddRectFilled({pos.x + b * 0.2f, pos.y + b * 0.34f}, {pos.x + b * 0.8f, pos.y + b * 0.74f},
                     style::text, s(3));
    d->AddRectFilled({pos.x + b * 0.38f, pos.y + b * 0.26f}, {pos.x + b * 0.62f, pos.y + b * 0.36f},
                     style::text, s(1));
    d->AddCircleFilled({pos.x + b * 0.5f, pos.y + b * 0.54f}, b * 0.13f, style::panelDark);
    d->AddCircleFilled({pos.x + b * 0.5f, pos.y + b * 0.54f}, b * 0.07f, style::text);
    endPanel();
    if (pressed) {
        UIScript::r->openScreenshotUI();
    }
}

void Hud::screenshotLayer() {
    if (screenshotStage_ == 2) {
        screenshotStage_ = 1;
    }
    if (!UIScript::r->screenshotUi.shown || screenshotStage_ != 0) {
        return;
    }
    const float bw = std::max(s(220), finger());
    const float bh = tall(52);
    const float gap = s(16);
    // Two buttons need three gaps: one at each edge and one between them.
    const ImVec2 size{2 * bw + 3 * gap, bh + 2 * gap};
    const ImVec2 pos{(static_cast<float>(width_) - size.x) / 2,
                     static_cast<float>(height_) - size.y - s(12)};
    beginPanel("screenshotUi", pos, size, style::panel);
    ImGui::SetCursorScreenPos({pos.x + gap, pos.y + gap});
    if (richButton("##takePicture", "<b>Take picture</b>", {bw, bh}, true, 36)) {
        screenshotStage_ = 2;
    }
    ImGui::SetCursorScreenPos({pos.x + 2 * gap + bw, pos.y + gap});
    if (richButton("##leaveScreenshot", "Back to the city", {bw, bh}, true, 36)) {
        UIScript::r->returnFromScreenshot();
    }
    endPanel();
}

}  // namespace nc::app
