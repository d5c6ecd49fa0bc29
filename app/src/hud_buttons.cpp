/*
 * Supplies the buttons shared by the HUD's panels and a yes/no question built from two of them.
 * Each button submits its tap target first, paints its label or mark over it and returns whether
 * it was pressed in this frame. No state is kept here, so the caller has to act on the result at
 * once.
 */
#include <algorithm>
#include <string>

#include "button_tint.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"

namespace nc::app {

// Draws at the current cursor position, so callers set that first. A disabled button is drawn at
// half alpha and returns false.
bool Hud::richButton(const char* id, const std::string& text, ImVec2 size, bool enabled,
                     float textSize, ImU32 tint) {
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, enabled ? 1.0f : 0.5f);
    // White means no tint: the theme's own button colours stay, and nothing is pushed that would
    // need popping.
    const bool multiplied = tint != IM_COL32_WHITE;
    if (multiplied) {
        const ButtonTints tints = buttonTints(tint);
        ImGui::PushStyleColor(ImGuiCol_Button, tints.idle);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, tints.hovered);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, tints.held);
    }
    // tapButton stands first on purpose. With enabled in front, the short circuit would skip the
    // call and a disabled button would not be drawn.
    const bool pressed = tapButton(id, size) && enabled;
    if (multiplied) {
        ImGui::PopStyleColor(3);
    }
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    RichLabel l = label(textSize, b.x - a.x - s(8));
    l.centred = true;
    const ImVec2 t = layoutRichText(fonts_, text, l);
    layoutRichText(fonts_, text, l, ImGui::GetWindowDrawList(),
                   {a.x + (b.x - a.x - t.x) / 2, a.y + std::max(0.0f, (b.y - a.y - t.y) / 2)});
    ImGui::PopStyleVar();
    return pressed;
}

bool Hud::closeButton(const char* id, ImVec2 topRight) {
    const float b = finger();
    ImGui::SetCursorScreenPos({topRight.x - b, topRight.y});
    const bool pressed = tapButton(id, {b, b});
    const ImVec2 a = ImGui::GetItemRectMin();
    ImDrawList* d = ImGui::GetWindowDrawList();
    // Each arm reaches a fifth of the button from the centre, but at least 6 units. A button of 50
    // gives m = 25 - 10 = 15.
    const float m = b * 0.5f - std::max(s(6), b * 0.2f);  // the cross keeps its size
    d->AddLine({a.x + m, a.y + m}, {a.x + b - m, a.y + b - m}, style::bad, s(3));
    d->AddLine({a.x + b - m, a.y + m}, {a.x + m, a.y + b - m}, style::bad, s(3));
    return pressed;
}

bool Hud::tickButton(const char* id, ImVec2 at, float size) {
    ImGui::SetCursorScreenPos(at);
    const bool pressed = tapButton(id, {size, size});
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 points[] = {{a.x + size * 0.22f, a.y + size * 0.52f},
                             {a.x + size * 0.42f, a.y + size * 0.72f},
                             {a.x + size * 0.78f, a.y + size * 0.3f}};
    ImGui::GetWindowDrawList()->AddPolyline(points, 3, style::good, 0, s(5));
    return pressed;
}

bool Hud::crossButton(const char* id, ImVec2 at, float size) {
    ImGui::SetCursorScreenPos(at);
    const bool pressed = tapButton(id, {size, size});
    ImDrawList* d = ImGui::GetWindowDrawList();
    d->AddLine({at.x + size * 0.28f, at.y + size * 0.28f},
               {at.x + size * 0.72f, at.y + size * 0.72f}, style::bad, s(5));
    d->AddLine({at.x + size * 0.72f, at.y + size * 0.28f},
               {at.x + size * 0.28f, at.y + size * 0.72f}, style::bad, s(5));
    return pressed;
}

Hud::Answer Hud::yesNoPanel(const char* id, const std::string& question) {
    const float w = s(300);
    RichLabel l = label(38, w - s(24));
    l.centred = true;
    const ImVec2 t = layoutRichText(fonts_, question, l);
    const float b = s(54);
    // The 42 units are three gaps of 14: above the question, between it and the buttons, and below
    // them.
    const float h = t.y + b + s(42);
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2, (static_cast<float>(height_) - h) / 2};
    // Drawn before the panel so that the question lies on top, and named after it so that each
    // question has its own cover.
    pageCover((std::string(id) + "Cover").c_str(), style::clear);
    beginPanel(id, pos, {w, h}, style::panelDark);
    layoutRichText(fonts_, question, l, ImGui::GetWindowDrawList(),
                   {pos.x + (w - t.x) / 2, pos.y + s(14)});
    Answer answer = Answer::none;
    if (tickButton("##yes", {pos.x + w / 2 - b - s(10), pos.y + h - b - s(14)}, b)) {
        answer = Answer::yes;
    }
    if (crossButton("##no", {pos.x + w / 2 + s(10), pos.y + h - b - s(14)}, b)) {
        answer = Answer::no;
    }
    endPanel();
    return answer;
}

}  // namespace nc::app
