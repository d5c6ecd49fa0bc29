#include <algorithm>
#include <string>

#include "hud.hpp"
#include "hud_style.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc::app {

namespace {

// The gift text keeps blank lines where its buttons stand, between the gift and the demand.
constexpr const char* giftRowGap = "\n\n\n\n\n";

}  // namespace

void Hud::interactionPanel() {
    auto& world = *WorldScript::r;
    if (!world.world.overlaysShown || !world.cityPanel.shown || !world.cityInterFrame.shown ||
        !world.currentCity()) {
        return;
    }
    const auto& panel = world.cityInterPanel;
    const float w = std::min(s(340), static_cast<float>(width_) - s(12));
    const float pad = s(12);
    const float inner = w - 2 * pad;
    // The texts' own size tags shrink all but their headings from this one.
    const RichLabel l = label(50, inner);
    const float bh = tall(50);
    const float gap = s(8);

    // The text in two parts where the gift buttons go between them.
    std::string above = panel.text;
    std::string below;
    const auto split = panel.text.find(giftRowGap);
    if (panel.giftButtonsShown && split != std::string::npos) {
        above = panel.text.substr(0, split);
        below = panel.text.substr(split + std::string(giftRowGap).size());
    }
    const ImVec2 aboveSize = layoutRichText(fonts_, above, l);
    const ImVec2 belowSize = below.empty() ? ImVec2{0, 0} : layoutRichText(fonts_, below, l);
    const bool attack = panel.attackButton.shown;
    const bool breakFree = panel.breakFreeButton.shown;
    const bool explore = panel.sendExpeditionButton.shown;
    const auto rows = static_cast<float>(attack + breakFree + explore + panel.giftButtonsShown +
                                         panel.demandButtonsShown);
    const float h = pad + std::max(aboveSize.y, finger()) + belowSize.y + rows * (bh + gap) + pad;
    const ImVec2 size{w, h};
    // Left of the city panel, which fills the right-hand column.
    const float cityPanelW = std::min(s(340), static_cast<float>(width_) - s(12));
    const ImVec2 want{static_cast<float>(width_) - s(6) - cityPanelW - s(8) - w, rightColumnTop_};
    const ImVec2 pos = clearPlace(want, size).value_or(want);
    beginPanel("interactionPanel", pos, size, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const bool close = closeButton("##closeInteraction", {pos.x + w - s(6), pos.y + s(6)});
    float y = pos.y + pad;
    layoutRichText(fonts_, above, l, d, {pos.x + pad, y});
    y += std::max(aboveSize.y, finger()) + gap;

    // A row of the shown buttons of a group, each as wide as a third of the panel.
    const auto buttonRow = [&](const char* id, const auto& buttons, float textSize, auto onPress) {
        const float bw = (inner - 2 * gap) / 3;
        float x = pos.x + pad;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i].shown) {
                continue;
            }
            ImGui::SetCursorScreenPos({x, y});
            ImGui::PushID(id);
            ImGui::PushID(static_cast<int>(i));
            if (richButton("##offer", buttons[i].label, {bw, bh}, true, textSize)) {
                onPress(static_cast<int>(i));
            }
            ImGui::PopID();
            ImGui::PopID();
            x += bw + gap;
        }
        y += bh + gap;
    };
    const auto wideButton = [&](const char* id, const std::string& text) {
        ImGui::SetCursorScreenPos({pos.x + pad, y});
        const bool pressed = richButton(id, text, {inner, bh}, true, 34);
        y += bh + gap;
        return pressed;
    };

    // What a tap sets off waits for the panel's end: each redraws the panel it stands in.
    int gift = -1;
    int demand = -1;
    if (panel.giftButtonsShown) {
        buttonRow("gift", panel.giftButtons, 44, [&](int i) { gift = i; });
        if (!below.empty()) {
            layoutRichText(fonts_, below, l, d, {pos.x + pad, y});
            y += belowSize.y + gap;
        }
    }
    if (panel.demandButtonsShown) {
        // Icons alone, drawn larger.
        buttonRow("demand", panel.demandButtons, 60, [&](int i) { demand = i; });
    }
    const bool attackPressed = attack && wideButton("##attack", panel.attackButton.label);
    const bool breakFreePressed =
        breakFree && wideButton("##breakFree", panel.breakFreeButton.label);
    const bool explorePressed =
        explore && wideButton("##sendExpedition", panel.sendExpeditionButton.label);
    endPanel();

    if (close) {
        UIScript::r->openClose(world.cityInterFrame);
    } else if (gift >= 0) {
        world.sendGiftInterraction(gift);
    } else if (demand >= 0) {
        world.demandInterraction(demand);
    } else if (attackPressed) {
        // The panel's one attack is a conquest; quelling and breaking free follow from the city.
        world.displayDispatchPanel(1);
    } else if (breakFreePressed) {
        world.addDipInter("breakFree");
    } else if (explorePressed) {
        world.sendExpedition();
    }
}

}  // namespace nc::app
