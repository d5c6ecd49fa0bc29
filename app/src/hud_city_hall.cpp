#include <algorithm>
#include <array>

#include "city/construction_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"

namespace nc::app {

namespace {

// A button's tint over the panels' button colour: white leaves it as it is.
ImU32 buttonTint(Color32 c) {
    const auto mul = [](int a, int b) { return a * b / 255; };
    return IM_COL32(mul(222, c.r), mul(204, c.g), mul(170, c.b), 245);
}

// The imperial actions in their entries' order: what each brings and what it costs.
constexpr std::array<const char*, 5> impActTypes{"food", "soldier", "material", "loyal", "money"};
constexpr std::array<const char*, 5> impActLabels{
    "<color=#3C8C3C>+5</color> <sprite=0>\n<size=26><color=#C84040>-3</color> <sprite=9>",
    "<color=#3C8C3C>+1</color> <sprite=10>\n<size=26><color=#C84040>-6</color> <sprite=9>",
    "<color=#3C8C3C>+5</color> <sprite=3>  <color=#3C8C3C>+3</color> <sprite=5>\n<size=26>"
    "<color=#C84040>-5</color> <sprite=9>",
    "<color=#3C8C3C>+1</color> opinion\n<size=26><color=#C84040>-6</color> <sprite=9>",
    "<color=#3C8C3C>+30</color> <sprite=8>\n<size=26><color=#C84040>-4</color> <sprite=9>",
};

}  // namespace

void Hud::cityHallPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.cityHallPanel;
    if (!panel.shown) {
        return;
    }
    const float w = s(300);
    const float slotH = s(64);
    const float h = s(56) * 2 + slotH * 3 + s(40);
    const ImVec2 pos{static_cast<float>(width_) - s(340) - w - s(16), s(60)};
    beginPanel("cityHallPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float inner = w - s(24);
    float y = pos.y + s(10);
    ImGui::SetCursorScreenPos({pos.x + s(12), y});
    if (richButton("##expand", panel.expandButton.text, {inner - s(36), s(50)},
                   panel.expandButton.interactable, 34, buttonTint(panel.expandButton.tint))) {
        cs.upgradePalace();
    }
    if (closeButton("##closeCityHall", {pos.x + w - s(36), pos.y + s(8)})) {
        cs.cityHallPanel.shown = false;
    }
    y += s(56);
    ImGui::SetCursorScreenPos({pos.x + s(12), y});
    if (richButton("##extraTax", panel.extraTaxButton.text, {inner, s(50)},
                   panel.extraTaxButton.interactable, 34, buttonTint(panel.extraTaxButton.tint))) {
        cs.extraTax();
    }
    y += s(64);
    for (std::size_t i = 0; i < panel.slots.size(); ++i) {
        const auto& slot = panel.slots[i];
        ImGui::SetCursorScreenPos({pos.x + s(12), y});
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button("##slot", {inner, slotH - s(6)})) {
            cs.openAdvisorPanel(static_cast<int>(i));
        }
        ImGui::PopID();
        // The post's picture: a lock, an empty frame or the advisor's initial.
        const ImVec2 a = ImGui::GetItemRectMin();
        const float pic = slotH - s(16);
        const ImVec2 p{a.x + s(6), a.y + s(5)};
        const ImU32 tint = buttonTint(slot.tint);
        d->AddRectFilled(p, {p.x + pic, p.y + pic}, tint, s(4));
        d->AddRect(p, {p.x + pic, p.y + pic}, style::border, s(4));
        if (slot.icon == cs.lockedSprite) {
            d->AddRectFilled({p.x + pic * 0.28f, p.y + pic * 0.48f},
                             {p.x + pic * 0.72f, p.y + pic * 0.8f}, style::text, s(2));
            d->AddCircle({p.x + pic / 2, p.y + pic * 0.45f}, pic * 0.15f, style::text, 12, s(2));
        } else if (!slot.name.empty() && slot.name.front() != '<') {
            const std::string initial(1, slot.name.front());
            RichLabel l = label(40);
            const ImVec2 t = layoutRichText(fonts_, "<b>" + initial + "</b>", l);
            layoutRichText(fonts_, "<b>" + initial + "</b>", l, d,
                           {p.x + (pic - t.x) / 2, p.y + (pic - t.y) / 2});
        }
        const RichLabel l = label(32, inner - pic - s(20));
        const ImVec2 t = layoutRichText(fonts_, slot.name, l);
        layoutRichText(fonts_, slot.name, l, d,
                       {p.x + pic + s(10), a.y + (slotH - s(6) - t.y) / 2});
        y += slotH;
    }
    endPanel();
}

void Hud::advisorPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.advisorPanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(480), static_cast<float>(width_) - s(16));
    const float rowH = s(36);
    const float listW = s(170);
    const RichLabel desc = label(28, w - listW - s(36));
    const float dh = layoutRichText(fonts_, panel.description, desc).y;
    const float h = std::max(s(56) + rowH * 8, s(56) + dh + s(70)) + s(10);
    // Left of the city-hall panel where there is room, else over it.
    const float x = std::max(s(8), static_cast<float>(width_) - s(340 + 300 + 24) - w);
    const ImVec2 pos{x, s(60)};
    beginPanel("advisorPanel", pos, {w, h}, style::panel | IM_COL32_A_MASK);
    ImDrawList* d = ImGui::GetWindowDrawList();
    layoutRichText(fonts_, "<b>" + panel.title + "</b>", label(38, w - s(60)), d,
                   {pos.x + s(12), pos.y + s(12)});
    if (closeButton("##closeAdvisor", {pos.x + w - s(36), pos.y + s(8)})) {
        cs.advisorPanel.shown = false;
    }
    for (std::size_t i = 0; i < panel.entries.size(); ++i) {
        const auto& entry = panel.entries[i];
        ImGui::SetCursorScreenPos({pos.x + s(12), pos.y + s(52) + rowH * static_cast<float>(i)});
        ImGui::PushID(static_cast<int>(i));
        const std::string name = i < cs.advisorNames.size() ? cs.advisorNames[i] : "";
        const ImU32 tint = entry.marked ? IM_COL32(236, 214, 172, 255) : buttonTint(entry.tint);
        if (richButton("##advisor", entry.marked ? "<b>" + name + "</b>" : name,
                       {listW, rowH - s(6)}, true, 30, tint)) {
            cs.selectAdvisor(static_cast<int>(i));
        }
        ImGui::PopID();
    }
    const float dx = pos.x + listW + s(24);
    layoutRichText(fonts_, panel.description, desc, d, {dx, pos.y + s(56)});
    if (tickButton("##hire", {pos.x + w - s(68), pos.y + h - s(66)}, s(54))) {
        cs.confirmAdvisor();
    }
    endPanel();
}

void Hud::impActPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.impActPanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(560), static_cast<float>(width_) - s(16));
    const RichLabel title = label(40, w - s(60));
    const float th = layoutRichText(fonts_, panel.title, title).y;
    const float bw = (w - s(24) - s(6) * 4) / 5;
    const float bh = s(70);
    const float h = th + bh + s(36);
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2, s(120)};
    beginPanel("impActPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    layoutRichText(fonts_, panel.title, title, d, {pos.x + s(12), pos.y + s(10)});
    if (closeButton("##closeImpAct", {pos.x + w - s(36), pos.y + s(8)})) {
        cs.openimpActPanel(false);
    }
    const float y = pos.y + th + s(22);
    for (std::size_t i = 0; i < impActTypes.size(); ++i) {
        const float x = pos.x + s(12) + (bw + s(6)) * static_cast<float>(i);
        ImGui::SetCursorScreenPos({x, y});
        ImGui::PushID(static_cast<int>(i));
        if (richButton("##act", impActLabels[i], {bw, bh}, true, 30,
                       buttonTint(panel.entryTints[i]))) {
            cs.impAct(impActTypes[i]);
        }
        ImGui::PopID();
        const auto& taken = panel.actionTakenInd;
        if (taken.shown && taken.entry == static_cast<int>(i)) {
            d->AddRect({x - s(2), y - s(2)}, {x + bw + s(2), y + bh + s(2)}, style::good, s(6), 0,
                       s(3));
        }
    }
    endPanel();
}

}  // namespace nc::app
