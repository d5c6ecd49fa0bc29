/*
 * Draws the details panel of the selected building with its actions, the list from which a worker
 * can be taken, and the resource text panel. Each panel returns at once while its view is hidden,
 * measures its texts before it is placed, and forwards presses to ConstructionScript or
 * InventoryScript. buildingPanel stacks its texts and passes the y it reached to
 * buildingPanelButtons, whose last item marks the bottom of the content and so sets the panel's
 * height.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"

namespace nc::app {

namespace {

// takeWorkerPanel uses this to stand to the left of the details panel. The city-hall and advisor
// panels repeat the same 340 as a plain number, so a new width has to be carried over there.
constexpr float panelUnits = 340;  // the details panel's width

// The palace is recognised by its type's name, so renaming that type would take the imperial
// button away. With no building selected, or one still under construction, the answer is false.
bool isPalace(const ConstructionScript& cs) {
    const auto& lb = cs.currentLb;
    return lb && lb->constCompleted && lb->type < cs.bldTypes.size() &&
           cs.bldTypes[lb->type].bldName == "Palace";
}

}  // namespace

void Hud::buildingPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.bldPanel;
    if (!panel.shown) {
        return;
    }
    const float w = s(panelUnits);
    const float inner = w - s(24);
    // Narrower by a finger, so that the text wraps before it reaches the close button in the top
    // right corner.
    const RichLabel body = label(40, inner - finger());
    const float th = layoutRichText(fonts_, panel.text, body).y;
    float extra = 0;
    if (panel.staffing.shown) {
        // The gap is included, so y moves on by exactly this amount when the text is drawn below.
        extra += layoutRichText(fonts_, panel.staffing.text, label(30, inner)).y + s(6);
    }
    // The why line sits in a darker band of its own, so it reads apart from the panel's texts.
    const RichLabel whyLabel = label(28, inner - s(16));
    // The 12 units are the band's padding, 6 above the text and 6 below. A hidden line has no
    // height.
    const float whyH =
        panel.why.shown ? layoutRichText(fonts_, panel.why.text, whyLabel).y + s(12) : 0;
    const ImVec2 pos{static_cast<float>(width_) - w - s(8), rightColumnTop_};
    // The buttons' height is only known once they are laid out, so the panel is sized to last
    // frame's content.
    beginPanel("buildingPanel", pos, {w, 0}, style::panel);
    // A height of zero makes ImGui fit the window to its content. It is asked for in each frame,
    // so the panel follows as texts and buttons come and go.
    ImGui::SetWindowSize({w, 0});
    ImDrawList* d = ImGui::GetWindowDrawList();
    layoutRichText(fonts_, panel.text, body, d, {pos.x + s(12), pos.y + s(10)});
    float y = pos.y + s(10) + th + s(8);
    if (panel.staffing.shown) {
        layoutRichText(fonts_, panel.staffing.text, label(30, inner), d, {pos.x + s(12), y});
        y += extra;
    }
    if (panel.why.shown) {
        d->AddRectFilled({pos.x + s(12), y}, {pos.x + s(12) + inner, y + whyH}, style::panelDark,
                         s(6));
        layoutRichText(fonts_, panel.why.text, whyLabel, d, {pos.x + s(20), y + s(6)});
        y += whyH + s(8);
    }
    buildingPanelButtons({pos.x + s(12), y}, inner);
    if (closeButton("##closeBldPanel", {pos.x + w - s(6), pos.y + s(6)})) {
        // The panel is still finished with endPanel after this, so it disappears from the next
        // frame on.
        cs.closeBldPanel();
    }
    endPanel();
}

// Stacks the controls downwards from the given point: the queue row, the actions two to a row,
// then the palace's button. Hidden controls take no space.
void Hud::buildingPanelButtons(ImVec2 at, float width) {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.bldPanel;
    ImDrawList* d = ImGui::GetWindowDrawList();
    float y = at.y;
    // The production queue: its button with the price of one run beside it.
    if (panel.addToQueueButton.shown) {
        ImGui::SetCursorScreenPos({at.x, y});
        // With a price the button gets 60% of the width: of 316 units, 189.6 go to the button and
        // 118.4 to the price after a gap of 8. Without one it fills the row.
        const float qw = panel.queuePrice.shown ? width * 0.6f : width;
        const float qh = tall(48);
        if (richButton("##addToQueue", panel.addToQueueButton.text, {qw, qh},
                       panel.addToQueueButton.interactable, 28)) {
            cs.addProdMaterials();
        }
        if (panel.queuePrice.shown) {
            const RichLabel l = label(28, width - qw - s(8));
            const ImVec2 t = layoutRichText(fonts_, panel.queuePrice.text, l);
            layoutRichText(fonts_, panel.queuePrice.text, l, d,
                           {at.x + qw + s(8), y + (qh - t.y) / 2});
        }
        y += qh + s(6);
    }
    struct Entry {
        // Points into the script's panel, so the text and flags are read as they stand at the
        // moment of drawing.
        const BldPanelButtonView* view;
        const char* id;
        std::function<void()> press;
    };
    // The order here is the order on screen. The list is built anew in each frame, and each id has
    // to be unique because no other id is pushed around the buttons.
    const std::vector<Entry> entries{
        {&panel.clearQueueButton, "##clearQueue", [&cs] { cs.clearQueButton(); }},
        {&panel.takeWorkerButton, "##takeWorker", [&cs] { cs.openTakeWorkerPanel(); }},
        {&panel.upgradeButton, "##upgrade", [&cs] { cs.upDownGradeBld(1); }},
        {&panel.downgradeButton, "##downgrade", [&cs] { cs.upDownGradeBld(-1); }},
        {&panel.cityHallButton, "##cityHall", [&cs] { cs.openCityHallPanel(); }},
        {&panel.throwAwayButton, "##throwAway", [] { InventoryScript::r->openCloseThrowPanel(); }},
        {&panel.callTraderButton, "##callTrader", [&cs] { cs.callTrader(); }},
        {&panel.tradePartnerButton, "##tradePartner", [&cs] { cs.openTradeRoutesPanel(); }},
        {&panel.demolishButton, "##demolish", [&cs] { cs.demolishBld(); }},
    };
    // Two buttons a row; each row as tall as its taller label.
    const float bw = (width - s(8)) / 2;
    int column = 0;
    float rowH = 0;
    const auto place = [&](float textH) {
        // Only ever raises rowH, so calling it for both buttons of a row leaves the height of the
        // taller one.
        rowH = std::max(rowH, std::max(tall(44), textH + s(12)));
    };
    // The pointers refer to elements of entries, which is const and outlives this list, so they
    // stay valid.
    std::vector<std::pair<const Entry*, float>> shown;
    for (const auto& e : entries) {
        if (e.view->shown) {
            // Measured with the text size and inner width that richButton uses for its label; if
            // they differed, the row height would not fit the wrapped text.
            shown.emplace_back(&e, layoutRichText(fonts_, e.view->text, label(28, bw - s(8))).y);
        }
    }
    // Asked before the presses are handled, so an action that changes the selected building does
    // not alter this frame's layout.
    const bool palace = isPalace(cs);
    // Walks in pairs: five shown buttons give rows of two, two and one, and the last keeps its
    // half width on the left.
    for (std::size_t i = 0; i < shown.size(); i += 2) {
        rowH = 0;
        place(shown[i].second);
        if (i + 1 < shown.size()) {
            place(shown[i + 1].second);
        }
        for (std::size_t j = i; j < std::min(i + 2, shown.size()); ++j) {
            const Entry& e = *shown[j].first;
            column = static_cast<int>(j - i);
            ImGui::SetCursorScreenPos({at.x + (bw + s(8)) * static_cast<float>(column), y});
            // The entry is recognised by the address of its view, not by its text, and gets a
            // reddish tint.
            const bool demolish = e.view == &panel.demolishButton;
            // An entry with an empty action would be drawn disabled and never called, since
            // calling an empty std::function throws.
            if (richButton(e.id, e.view->text, {bw, rowH}, e.view->interactable && e.press, 28,
                           demolish ? IM_COL32(232, 196, 180, 255) : IM_COL32_WHITE) &&
                e.press) {
                // Runs in the middle of the loop, so the buttons after it are drawn from the state
                // it leaves behind.
                e.press();
            }
        }
        y += rowH + s(6);
    }
    if (palace) {
        // The palace's own button: the imperial actions.
        ImGui::SetCursorScreenPos({at.x, y});
        if (richButton("##impAct", "Imperial actions", {width, tall(40)}, true, 30)) {
            cs.openimpActPanel(false);
        }
        y += tall(40) + s(6);
    }
    ImGui::SetCursorScreenPos({at.x, y});
    // Moving the cursor alone does not extend an ImGui window. This empty item does, and the
    // panel's automatic height depends on it.
    ImGui::Dummy({width, s(2)});
}

void Hud::takeWorkerPanel() {
    auto& cs = *ConstructionScript::r;
    const auto& panel = cs.takeWorkerPanel;
    if (!panel.shown) {
        return;
    }
    const float w = s(220);
    const float rowH = finger() + s(6);
    // The rows are counted first because the panel's height is needed before it can be placed.
    int count = 0;
    for (const auto& e : panel.entries) {
        count += e.shown ? 1 : 0;
    }
    const float top = std::max(s(46), s(6) + finger() + s(6));
    // At least one row is reserved, which holds the message when no building can give a worker.
    const float h = top + rowH * static_cast<float>(std::max(count, 1)) + s(4);
    // Left of the details panel it belongs to.
    const ImVec2 want{static_cast<float>(width_) - s(panelUnits) - w - s(16), rightColumnTop_};
    // When clearPlace finds no free spot, the wanted one is used even if the panel then overlaps
    // another.
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("takeWorkerPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const RichLabel title = label(34);
    const float th = layoutRichText(fonts_, "<b>Take worker</b>", title).y;
    layoutRichText(fonts_, "<b>Take worker</b>", title, d,
                   {pos.x + s(12), pos.y + s(6) + (finger() - th) / 2});
    if (closeButton("##closeTakeWorker", {pos.x + w - s(6), pos.y + s(6)})) {
        cs.takeWorkerPanel.shown = false;
    }
    float y = pos.y + top;
    if (count == 0) {
        RichLabel l = label(28, w - s(24));
        l.color = IM_COL32(120, 104, 88, 255);
        const std::string none = "No building has a worker to give";
        const float lh = layoutRichText(fonts_, none, l).y;
        layoutRichText(fonts_, none, l, d, {pos.x + s(12), y + (rowH - s(6) - lh) / 2});
    }
    for (const auto& e : panel.entries) {
        if (!e.shown) {
            continue;
        }
        ImGui::SetCursorScreenPos({pos.x + s(10), y});
        // The rows share the label "##take", so the building type has to tell them apart.
        ImGui::PushID(e.type);
        if (richButton("##take", e.bldName, {w - s(20), rowH - s(6)}, true, 30)) {
            cs.moveWorker(e.type);
        }
        ImGui::PopID();
        y += rowH;
    }
    endPanel();
}

void Hud::resourcePanel() {
    auto& cs = *ConstructionScript::r;
    if (!cs.resourcePanel.shown) {
        return;
    }
    const float w = std::min(s(420), static_cast<float>(width_) - s(16));
    const RichLabel l = label(40, w - s(30) - finger());
    const float th = layoutRichText(fonts_, cs.resourcePanel.text, l).y;
    // At least a finger high, so that the close button fits beside a short text.
    const float h = std::max(th, finger()) + s(20);
    // For a text taller than a finger, h is th + 20, so the panel's bottom edge is wanted 70 units
    // above the window's, however long the text.
    const ImVec2 want{(static_cast<float>(width_) - w) / 2,
                      static_cast<float>(height_) - th - s(90)};
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("resourcePanel", pos, {w, h}, style::panel);
    layoutRichText(fonts_, cs.resourcePanel.text, l, ImGui::GetWindowDrawList(),
                   {pos.x + s(12), pos.y + s(10)});
    if (closeButton("##closeResource", {pos.x + w - s(6), pos.y + s(6)})) {
        cs.closeSpecialPanels();
    }
    endPanel();
}

}  // namespace nc::app
