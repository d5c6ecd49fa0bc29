#include <algorithm>

#include "hud.hpp"
#include "hud_style.hpp"

namespace nc::app {

bool Hud::richButton(const char* id, const std::string& text, ImVec2 size, bool enabled,
                     float textSize, ImU32 tint) {
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, enabled ? 1.0f : 0.5f);
    const bool multiplied = tint != IM_COL32_WHITE;
    if (multiplied) {
        ImGui::PushStyleColor(ImGuiCol_Button, tint);
    }
    const bool pressed = ImGui::Button(id, size) && enabled;
    if (multiplied) {
        ImGui::PopStyleColor();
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
    const bool pressed = ImGui::Button(id, {b, b});
    const ImVec2 a = ImGui::GetItemRectMin();
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float m = b * 0.5f - std::max(s(6), b * 0.2f);  // the cross keeps its size
    d->AddLine({a.x + m, a.y + m}, {a.x + b - m, a.y + b - m}, style::bad, s(3));
    d->AddLine({a.x + b - m, a.y + m}, {a.x + m, a.y + b - m}, style::bad, s(3));
    return pressed;
}

bool Hud::tickButton(const char* id, ImVec2 at, float size) {
    ImGui::SetCursorScreenPos(at);
    const bool pressed = ImGui::Button(id, {size, size});
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 points[] = {{a.x + size * 0.22f, a.y + size * 0.52f},
                             {a.x + size * 0.42f, a.y + size * 0.72f},
                             {a.x + size * 0.78f, a.y + size * 0.3f}};
    ImGui::GetWindowDrawList()->AddPolyline(points, 3, style::good, 0, s(5));
    return pressed;
}

}  // namespace nc::app
