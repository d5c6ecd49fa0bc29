/*
 * Asks for the orders of an army about to march: what it is, optionally whether to raid or
 * conquer, and then a tick to send it or a cross to call it off. Heights are summed before drawing
 * so that the panel can be centred, and the tick and cross are acted on only after the panel has
 * ended.
 */
#include <algorithm>

#include "hud.hpp"
#include "hud_style.hpp"
#include "world/world_script.hpp"

namespace nc::app {

void Hud::dispatchPanel() {
    auto& world = *WorldScript::r;
    const auto& panel = world.dispatchPanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(480), static_cast<float>(width_) - s(16));
    const float inner = w - s(28);
    // The march's line is written small: on a small window its letters keep 12 pixels.
    RichLabel headline = label(48, inner);
    // At 12/28 pixels a unit, text of size 28 comes out at 12 pixels. The forces label is copied
    // from this one afterwards and so inherits the limit and the centring.
    headline.unit = std::max(headline.unit, 12.0f / 28);
    headline.centred = true;
    RichLabel forces = headline;
    forces.size = 36;
    const ImVec2 ht = layoutRichText(fonts_, panel.headline, headline);
    const ImVec2 ft = layoutRichText(fonts_, panel.forces, forces);
    const float gap = s(12);
    // Includes its own gap, so without the choice the row takes no room at all.
    const float choice = panel.typeChoiceShown ? finger() + gap : 0;
    const float b = std::max(s(54), finger());
    const float h = s(16) + ht.y + gap + ft.y + gap + choice + b + s(14);
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2,
                     std::max(s(6), (static_cast<float>(height_) - h) / 2)};
    // Nothing else is played while the army waits for its orders.
    pageCover("dispatchCover", IM_COL32(20, 10, 6, 90));
    beginPanel("dispatchPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    float y = pos.y + s(16);
    layoutRichText(fonts_, panel.headline, headline, d, {pos.x + (w - ht.x) / 2, y});
    y += ht.y + gap;
    d->AddRectFilled({pos.x + s(10), y - s(4)}, {pos.x + w - s(10), y + ft.y + s(4)},
                     style::panelDark, s(6));
    layoutRichText(fonts_, panel.forces, forces, d, {pos.x + (w - ft.x) / 2, y});
    y += ft.y + gap;
    if (panel.typeChoiceShown) {
        // Raid or conquer a foreign city: the chosen one stands lit.
        const float bw = (inner - gap) / 2;
        const char* names[] = {"Raid", "Conquer"};
        // The number serves as index into the names, as the value compared with tempType and as
        // the argument of the call: 0 is raid, 1 is conquer.
        for (int type : {0, 1}) {
            ImGui::SetCursorScreenPos({pos.x + s(14) + static_cast<float>(type) * (bw + gap), y});
            const bool chosen = world.tempType == type;
            // Both buttons can carry the same id when neither type is chosen, so the pushed number
            // tells them apart.
            ImGui::PushID(type);
            if (richButton(chosen ? "##chosenType" : "##otherType", names[type], {bw, finger()},
                           true, 34, chosen ? IM_COL32(250, 214, 140, 255) : IM_COL32_WHITE) &&
                !chosen) {
                world.displayDispatchPanel(type);
            }
            ImGui::PopID();
        }
        y += choice;
    }
    // The two buttons stand on either side of the middle, 20 units apart.
    const bool march = tickButton("##dispatch", {pos.x + w / 2 - b - s(10), y}, b);
    const bool cancel = crossButton("##cancelDispatch", {pos.x + w / 2 + s(10), y}, b);
    endPanel();
    if (march) {
        world.dispatch();
    } else if (cancel) {
        world.cancelDispatch();
    }
}

}  // namespace nc::app
