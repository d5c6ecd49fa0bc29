/*
 * Draws three panels: the city hall with its expansion, extra tax and advisor posts, the choice of
 * an advisor for a post, and the imperial actions. Each is measured first, placed by clearPlace or
 * at its wanted spot, then drawn from the views in ConstructionScript, which also receives the
 * presses. Tapping a post in cityHallPanel opens the advisor choice for its index; there a name is
 * selected first and the tick then confirms it.
 */
#include <algorithm>
#include <array>

#include "city/construction_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"

namespace nc::app {

namespace {

// A button's tint over the panels' button colour: white leaves it as it is.
ImU32 buttonTint(Color32 c) {
    // Multiplies channels where 255 stands for one: red 128 gives 222 * 128 / 255 = 111, rounded
    // down. The colour's own alpha is not used.
    const auto mul = [](int a, int b) { return a * b / 255; };
    return IM_COL32(mul(222, c.r), mul(204, c.g), mul(170, c.b), 245);
}

// The imperial actions in their entries' order: what each brings and what it costs.
constexpr std::array<const char*, 5> impActTypes{"food", "soldier", "material", "loyal", "money"};
// Matched to impActTypes by index, so both lists have to be reordered together. The amounts are
// only text: impAct receives the type alone, so a changed cost or gain has to be written here as
// well.
constexpr std::array<const char*, 5> impActLabels{
    "<color=#3C8C3C>+5</color> <sprite=0>\n<size=26><color=#C84040>-3</color> <sprite=9>",
    "<color=#3C8C3C>+1</color> <sprite=10>\n<size=26><color=#C84040>-6</color> <sprite=9>",
    "<color=#3C8C3C>+5</color> <sprite=3>  <color=#3C8C3C>+3</color> <sprite=5>\n<size=26>"
    "<color=#C84040>-5</color> <sprite=9>",
    "<color=#3C8C3C>+1</color> opinion\n<size=26><color=#C84040>-6</color> <sprite=9>",
    "<color=#3C8C3C>+30</color> <sprite=8>\n<size=26><color=#C84040>-4</color> <sprite=9>",
};

}  // namespace

// Stacks the two wide buttons and the advisor posts from the top down.
void Hud::cityHallPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.cityHallPanel;
    if (!panel.shown) {
        return;
    }
    const float w = s(300);
    const float slotH = s(64);
    const float bh = tall(50);
    // Room for two button rows and three posts. The loop below follows panel.slots, so another
    // post needs this 3 raised too.
    const float h = (bh + s(6)) * 2 + slotH * 3 + s(40);
    // Left of the details panel of the civic center.
    const ImVec2 want{static_cast<float>(width_) - s(340) - w - s(16), rightColumnTop_};
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("cityHallPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float inner = w - s(24);
    float y = pos.y + s(10);
    ImGui::SetCursorScreenPos({pos.x + s(12), y});
    // Shorter than the tax button by a finger and a small gap, because the close button shares
    // this row.
    if (richButton("##expand", panel.expandButton.text, {inner - finger() - s(4), bh},
                   panel.expandButton.interactable, 34, buttonTint(panel.expandButton.tint))) {
        cs.upgradePalace();
    }
    if (closeButton("##closeCityHall", {pos.x + w - s(6), pos.y + s(6)})) {
        cs.cityHallPanel.shown = false;
    }
    y += bh + s(6);
    ImGui::SetCursorScreenPos({pos.x + s(12), y});
    if (richButton("##extraTax", panel.extraTaxButton.text, {inner, bh},
                   panel.extraTaxButton.interactable, 34, buttonTint(panel.extraTaxButton.tint))) {
        cs.extraTax();
    }
    y += bh + s(14);
    for (std::size_t i = 0; i < panel.slots.size(); ++i) {
        const auto& slot = panel.slots[i];
        ImGui::SetCursorScreenPos({pos.x + s(12), y});
        ImGui::PushID(static_cast<int>(i));
        if (tapButton("##slot", {inner, slotH - s(6)})) {
            // The position in the list is the post's number, so the order of the slots matters.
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
        // A post counts as locked when its icon is the script's locked sprite. The lock is painted
        // from a filled body and a ring.
        if (slot.icon == cs.lockedSprite) {
            d->AddRectFilled({p.x + pic * 0.28f, p.y + pic * 0.48f},
                             {p.x + pic * 0.72f, p.y + pic * 0.8f}, style::text, s(2));
            d->AddCircle({p.x + pic / 2, p.y + pic * 0.45f}, pic * 0.15f, style::text, 12, s(2));
        } else if (!slot.name.empty() && slot.name.front() != '<') {
            // One char is taken, so the initial is right for names that begin with a single-byte
            // letter.
            const std::string initial(1, slot.name.front());
            RichLabel l = label(40);
            const ImVec2 t = layoutRichText(fonts_, "<b>" + initial + "</b>", l);
            layoutRichText(fonts_, "<b>" + initial + "</b>", l, d,
                           {p.x + (pic - t.x) / 2, p.y + (pic - t.y) / 2});
        }
        // The width left beside the picture: 6 units before it, 10 between picture and text, and 4
        // at the right.
        const RichLabel l = label(32, inner - pic - s(20));
        const ImVec2 t = layoutRichText(fonts_, slot.name, l);
        layoutRichText(fonts_, slot.name, l, d,
                       {p.x + pic + s(10), a.y + (slotH - s(6) - t.y) / 2});
        y += slotH;
    }
    endPanel();
}

// Works out a layout before anything is drawn: the single list first, and the grid only if the
// list finds no clear place. All drawing below then reads the chosen layout, so both forms share
// the same code.
void Hud::advisorPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.advisorPanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(480), static_cast<float>(width_) - s(16));
    const float rowH = finger() + s(6);
    const float top = std::max(s(52), s(6) + finger() + s(4));
    const auto count = static_cast<int>(panel.entries.size());
    // The names in one list beside the description, the hire button under it; where that finds
    // no room clear of the other panels, in a narrower panel: the names in a grid of three
    // columns with the hire button in the slot after them, the description below.
    struct Layout {
        int columns;
        float width;
        float listW;
        ImVec2 descAt;  // from the panel's corner
        float descW;
        // Also counted from the panel's corner, and it is the top left of the tick button.
        ImVec2 tickAt;
        float tick;
        float height;
    };
    // Only measures and draws nothing, so it can be called for both forms. The description is
    // wrapped to each form's own width, which is why the heights differ.
    const auto layoutFor = [&](int columns) {
        Layout l{columns, w, s(170), {}, 0, {}, std::max(s(54), finger()), 0};
        if (columns == 1) {
            const float tick = l.tick;
            l.descAt = {l.listW + s(24), s(56)};
            l.descW = w - l.listW - s(36);
            const float dh = layoutRichText(fonts_, panel.description, label(28, l.descW)).y;
            // The taller side decides: the column of names, or the description with the tick
            // button under it.
            l.height =
                std::max(top + rowH * static_cast<float>(count), s(56) + dh + tick + s(16)) + s(10);
            l.tickAt = {w - tick - s(12), l.height - tick - s(12)};
            return l;
        }
        l.width = std::min(w, s(380));
        // Three columns in 380 units: (380 - 24 - 12) / 3, about 114.7 for each name.
        l.listW = (l.width - s(24) - s(6) * static_cast<float>(columns - 1)) /
                  static_cast<float>(columns);
        // Integer division plus one always leaves a free slot after the last name. Five names make
        // 2 rows, with the tick in the third column of the second; six make 3 rows, with the tick
        // alone in the last.
        const auto rows = static_cast<float>(count / columns + 1);
        l.tick = finger();
        const float tick = l.tick;
        // Centres the tick in its slot, whose column is count % columns and whose row is the last.
        l.tickAt = {
            s(12) + (l.listW + s(6)) * static_cast<float>(count % columns) + (l.listW - tick) / 2,
            top + rowH * (rows - 1) + (rowH - s(6) - tick) / 2};
        l.descAt = {s(12), top + rowH * rows + s(2)};
        l.descW = l.width - s(24);
        const float dh = layoutRichText(fonts_, panel.description, label(28, l.descW)).y;
        l.height = l.descAt.y + dh + s(10);
        return l;
    };
    // Left of the city-hall panel where there is room, else over it.
    const auto want = [&](const Layout& l) {
        // 340 and 300 are the widths of the details and city-hall panels, and 24 is three gaps of
        // 8. The left edge never goes below 8 units, which in a narrow window moves the panel over
        // its neighbours.
        return ImVec2{std::max(s(8), static_cast<float>(width_) - s(340 + 300 + 24) - l.width),
                      rightColumnTop_};
    };
    Layout layout = layoutFor(1);
    auto place = clearPlace(want(layout), {layout.width, layout.height});
    if (!place) {
        const Layout grid = layoutFor(3);
        // The grid is taken only if it has a clear place itself. If neither form has one, the list
        // is drawn at its wanted spot over the others.
        if (const auto gridPlace = clearPlace(want(grid), {grid.width, grid.height})) {
            layout = grid;
            place = gridPlace;
        }
    }
    const ImVec2 pos = place.value_or(want(layout));
    const float pw = layout.width;
    const float h = layout.height;
    beginPanel("advisorPanel", pos, {pw, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const RichLabel title = label(38, pw - s(24) - finger());
    const float th = layoutRichText(fonts_, "<b>" + panel.title + "</b>", title).y;
    layoutRichText(fonts_, "<b>" + panel.title + "</b>", title, d,
                   {pos.x + s(12), pos.y + s(6) + std::max(0.0f, (finger() - th) / 2)});
    if (closeButton("##closeAdvisor", {pos.x + pw - s(6), pos.y + s(6)})) {
        cs.advisorPanel.shown = false;
    }
    for (int i = 0; i < count; ++i) {
        const auto& entry = panel.entries[static_cast<std::size_t>(i)];
        // With one column this is always 0 and the row equals i. With three, entry 4 stands in
        // column 1 of row 1, counting from 0.
        const auto column = static_cast<float>(i % layout.columns);
        const auto row = static_cast<float>(i / layout.columns);
        ImGui::SetCursorScreenPos(
            {pos.x + s(12) + (layout.listW + s(6)) * column, pos.y + top + rowH * row});
        ImGui::PushID(i);
        const auto n = static_cast<std::size_t>(i);
        // An entry beyond the known names is drawn with an empty label and can still be selected.
        const std::string name = n < cs.advisorNames.size() ? cs.advisorNames[n] : "";
        // The mark replaces the entry's own tint, so a selected advisor looks the same whatever
        // that tint was.
        const ImU32 tint = entry.marked ? IM_COL32(236, 214, 172, 255) : buttonTint(entry.tint);
        if (richButton("##advisor", entry.marked ? "<b>" + name + "</b>" : name,
                       {layout.listW, rowH - s(6)}, true, 30, tint)) {
            cs.selectAdvisor(i);
        }
        ImGui::PopID();
    }
    layoutRichText(fonts_, panel.description, label(28, layout.descW), d,
                   {pos.x + layout.descAt.x, pos.y + layout.descAt.y});
    if (tickButton("##hire", {pos.x + layout.tickAt.x, pos.y + layout.tickAt.y}, layout.tick)) {
        // No index is passed, so the script has to hold the choice made earlier through
        // selectAdvisor.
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
    const RichLabel title = label(40, w - s(30) - finger());
    // At least a finger high, so that the close button does not reach into the row of actions.
    const float th = std::max(layoutRichText(fonts_, panel.title, title).y, finger());
    // Five buttons and the four gaps between them, matching the size of impActTypes. At 560 units
    // each is (560 - 24 - 24) / 5 = 102.4 wide.
    const float bw = (w - s(24) - s(6) * 4) / 5;
    const float bh = s(70);
    // The 36 units are 10 above the title, 12 between it and the buttons, and 14 below them.
    const float h = th + bh + s(36);
    const ImVec2 want{(static_cast<float>(width_) - w) / 2, s(120)};
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("impActPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    layoutRichText(fonts_, panel.title, title, d, {pos.x + s(12), pos.y + s(10)});
    if (closeButton("##closeImpAct", {pos.x + w - s(6), pos.y + s(6)})) {
        // The palace's button in the details panel makes this same call, with the same argument.
        cs.openimpActPanel(false);
    }
    const float y = pos.y + th + s(22);
    for (std::size_t i = 0; i < impActTypes.size(); ++i) {
        const float x = pos.x + s(12) + (bw + s(6)) * static_cast<float>(i);
        ImGui::SetCursorScreenPos({x, y});
        ImGui::PushID(static_cast<int>(i));
        // entryTints is read with the same index, so it needs an entry for each action.
        if (richButton("##act", impActLabels[i], {bw, bh}, true, 30,
                       buttonTint(panel.entryTints[i]))) {
            cs.impAct(impActTypes[i]);
        }
        ImGui::PopID();
        const auto& taken = panel.actionTakenInd;
        if (taken.shown && taken.entry == static_cast<int>(i)) {
            // The frame lies 2 units outside the button, and the gap of 6 keeps it clear of the
            // neighbouring one.
            d->AddRect({x - s(2), y - s(2)}, {x + bw + s(2), y + bh + s(2)}, style::good, s(6), 0,
                       s(3));
        }
    }
    endPanel();
}

}  // namespace nc::app
