/*
 * Draws the two trade panels beside a station's details: the list of cities to choose a partner
 * from, and the small panel with the goods buttons and the capacity bar. Both read their contents
 * from ConstructionScript every frame and hand a press back to it as an index, through
 * selectTradeCity or buySell2. Each panel is measured in full before beginPanel, because its size
 * decides where clearPlace can put it. The drawing then repeats the same labels and widths, so the
 * two passes must stay in step.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "button_tint.hpp"
#include "city/construction_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"

namespace nc::app {

namespace {

constexpr float detailsPanelUnits = 340;
constexpr ImU32 faded = IM_COL32(120, 104, 88, 255);

// A list entry's tint over the panels' button colour: white leaves it as it is.
ImU32 entryTint(Color32 c) {
    const auto mul = [](int a, int b) { return a * b / 255; };
    return IM_COL32(mul(222, c.r), mul(204, c.g), mul(170, c.b), 255);
}

bool white(Color32 c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

}  // namespace

void Hud::tradeRoutesPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.tradeRoutesPanel;
    if (!panel.shown) {
        return;
    }
    // Holds indices into panel.entries, not copies, so that a press can name the entry by its own
    // place even when hidden ones stand before it.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < panel.entries.size(); ++i) {
        if (panel.entries[i].shown) {
            shown.push_back(i);
        }
    }
    // The goods line of an entry is small in the game's texts: never below 12 pixels here.
    RichLabel entryLabel = label(34);
    entryLabel.unit = std::max(entryLabel.unit, 12.0f / 30.0f);
    const float colW = s(280);
    // All rows take the height of the tallest entry, and at least a finger's, so a row's place
    // follows from its number alone.
    float rowH = finger();
    for (const std::size_t i : shown) {
        RichLabel l = entryLabel;
        l.wrapWidth = colW - s(16);
        rowH = std::max(rowH, layoutRichText(fonts_, panel.entries[i].text, l).y + s(12));
    }
    // The head of the panel must hold the close button as well as the title.
    const float top = std::max(s(48), finger() + s(8));
    // Rounds up: 5 entries in 2 columns need (5 + 1) / 2 = 3 rows. An empty list counts as one
    // entry, which keeps room for the message shown in its place.
    const auto rowsIn = [&](int columns) {
        const int n = std::max(1, static_cast<int>(shown.size()));
        return (n + columns - 1) / columns;
    };
    const float room = static_cast<float>(height_) - rightColumnTop_ - s(12);
    // One column while it fits under the top bar, else two side by side.
    const int columns = top + (rowH + s(6)) * static_cast<float>(rowsIn(1)) + s(6) > room ? 2 : 1;
    // The s(16) is a margin of s(8) on either side; a second column adds its own width and one
    // gap.
    const float w = colW * static_cast<float>(columns) + s(16) + s(6) * (columns - 1);
    const float h = top + (rowH + s(6)) * static_cast<float>(rowsIn(columns)) + s(6);
    // Left of the details panel of the station it chooses for.
    const ImVec2 want{static_cast<float>(width_) - s(detailsPanelUnits) - w - s(16),
                      rightColumnTop_};
    // If clearPlace finds nothing, the panel takes the wanted place all the same.
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("tradeRoutesPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const std::string title = "<b>" + panel.title + "</b>";
    const RichLabel titleLabel = label(34, w - finger() - s(24));
    const float th = layoutRichText(fonts_, title, titleLabel).y;
    layoutRichText(fonts_, title, titleLabel, d,
                   {pos.x + s(12), pos.y + s(6) + (finger() - th) / 2});
    if (closeButton("##closeTradeRoutes", {pos.x + w - s(6), pos.y + s(6)})) {
        // The rest of the panel is still drawn this frame, so beginPanel keeps its endPanel; the
        // early return above hides it from the next one.
        cs.tradeRoutesPanel.shown = false;
    }
    if (shown.empty()) {
        RichLabel l = label(32, w - s(24));
        l.color = faded;
        layoutRichText(fonts_, "No known city to trade with", l, d, {pos.x + s(12), pos.y + top});
    }
    const int rows = rowsIn(columns);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const std::size_t i = shown[k];
        const auto& entry = panel.entries[i];
        // Fills the first column downwards before the second. With 5 entries and 3 rows, k = 3
        // gives column 1, row 0, and k = 4 the row below it.
        const auto column = static_cast<float>(static_cast<int>(k) / rows);
        const auto row = static_cast<float>(static_cast<int>(k) % rows);
        const ImVec2 at{pos.x + s(8) + (colW + s(6)) * column, pos.y + top + (rowH + s(6)) * row};
        ImGui::SetCursorScreenPos(at);
        const ButtonTints tints = buttonTints(entryTint(entry.tint));
        ImGui::PushStyleColor(ImGuiCol_Button, tints.idle);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, tints.hovered);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, tints.held);
        ImGui::PushID(static_cast<int>(i));
        // The button carries no visible text of its own. The rich text is drawn over it
        // afterwards, wrapped to the width used for rowH, so it fits the row.
        const bool pressed = ImGui::Button("##partner", {colW, rowH});
        ImGui::PopID();
        ImGui::PopStyleColor(3);
        RichLabel l = entryLabel;
        l.wrapWidth = colW - s(16);
        // A tinted entry gets the faded letters but can still be pressed; selectTradeCity receives
        // it like the others.
        if (!white(entry.tint)) {
            l.color = faded;
        }
        const float eh = layoutRichText(fonts_, entry.text, l).y;
        layoutRichText(fonts_, entry.text, l, d, {at.x + s(8), at.y + (rowH - eh) / 2});
        if (pressed) {
            cs.selectTradeCity(static_cast<int>(i));
        }
    }
    endPanel();
}

void Hud::smallTradePanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.smallTradePanel;
    // The panel belongs to the station's details and goes away with them.
    if (!cs.bldPanel.shown || !cs.bldPanel.tradePanelShown) {
        return;
    }
    const float w = s(300);
    const float width = w - s(24);
    int count = 0;
    for (const auto& button : panel.buttons) {
        count += button.shown ? 1 : 0;
    }
    // The goods in one row, each button as tall as its label.
    const float bw =
        count > 0 ? (width - s(6) * static_cast<float>(count - 1)) / static_cast<float>(count)
                  : width;
    float bh = tall(48);
    for (const auto& button : panel.buttons) {
        if (button.shown) {
            bh = std::max(bh, layoutRichText(fonts_, button.text, label(32, bw - s(8))).y + s(12));
        }
    }
    const std::string notice = "Choose a trade partner to buy and sell goods";
    RichLabel noticeLabel = label(32, width);
    noticeLabel.color = faded;
    // Height of the part above the bar: the notice comes first, then the button row, else nothing.
    const float top = panel.noPartnerShown ? layoutRichText(fonts_, notice, noticeLabel).y + s(8)
                      : count > 0          ? bh + s(8)
                                           : 0;
    const float barH = std::max(s(26), 16.0f);
    const float h = s(10) + top + barH + s(10);
    // Left of the station's details panel.
    const ImVec2 want{static_cast<float>(width_) - s(detailsPanelUnits) - w - s(16),
                      rightColumnTop_};
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("smallTradePanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float x0 = pos.x + s(12);
    float y = pos.y + s(10);
    if (panel.noPartnerShown) {
        layoutRichText(fonts_, notice, noticeLabel, d, {x0, y});
    }
    float x = x0;
    for (std::size_t i = 0; i < panel.buttons.size(); ++i) {
        const auto& button = panel.buttons[i];
        if (!button.shown) {
            continue;
        }
        ImGui::SetCursorScreenPos({x, y});
        ImGui::PushID(static_cast<int>(i));
        if (richButton("##buySell", button.text, {bw, bh}, true, 32)) {
            // The index counts hidden buttons too, unlike x, which moves on only for shown ones.
            cs.buySell2(static_cast<int>(i));
        }
        ImGui::PopID();
        x += bw + s(6);
    }
    y += top;
    // The capacity bar: what is left of the partner's trade until its next trader.
    const float fill =
        panel.maxCapacity > 0
            ? std::clamp(static_cast<float>(panel.capacity) / panel.maxCapacity, 0.0f, 1.0f)
            : 0.0f;
    d->AddRectFilled({x0, y}, {x0 + width, y + barH}, style::panelDark, s(4));
    if (fill > 0) {
        d->AddRectFilled({x0, y}, {x0 + width * fill, y + barH}, IM_COL32(140, 184, 120, 255),
                         s(4));
    }
    // Drawn last, so the border lies over both the track and the fill.
    d->AddRect({x0, y}, {x0 + width, y + barH}, style::border, s(4));
    if (!panel.capacityLabel.empty()) {
        const RichLabel l = label(32);
        const ImVec2 t = layoutRichText(fonts_, panel.capacityLabel, l);
        layoutRichText(fonts_, panel.capacityLabel, l, d,
                       {x0 + (width - t.x) / 2, y + (barH - t.y) / 2});
    }
    endPanel();
}

}  // namespace nc::app
