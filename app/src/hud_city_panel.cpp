/*
 * Shows the selected city's panel in the right-hand column and, straight below it, the request
 * that waits for an answer. The panel is measured in full before anything is drawn, since its
 * height decides whether the scale has to shrink; painting then walks down the same measurements
 * in the same order. Drawing and input happen in one pass, so a tapped button calls into the world
 * at once. The scale is changed for the length of the call, covers the request panel too, and is
 * put back at the end.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "city_icons.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "world/world_script.hpp"

namespace nc::app {

namespace {

constexpr float panelUnits = 340;  // the city panel's width
constexpr float textUnits = 32;    // its texts' size: 12 pixels at the smallest fitted scale

// The trade label names the slots' two rows, one part a row.
std::vector<std::string> rowNames(const std::string& tradeLabel) {
    // The first blank line parts the two names: "Needs\n\nMakes" gives "Needs" and "Makes". With
    // no blank line the second name is empty, so a caller can always read two entries.
    const std::size_t gap = tradeLabel.find("\n\n");
    if (gap == std::string::npos) {
        return {tradeLabel, ""};
    }
    return {tradeLabel.substr(0, gap), tradeLabel.substr(gap + 2)};
}

// One button of the action row. The id begins with "##", which ImGui uses for identity without
// showing it, so the label may change freely while the button stays the same one.
struct ActionButton {
    const char* id;
    std::string label;
    std::function<void()> press;
};

}  // namespace

void Hud::cityPanel() {
    auto& world = *WorldScript::r;
    if (!world.world.overlaysShown || !world.cityPanel.shown) {
        return;
    }
    // A negative index turns into a huge unsigned number here, so the size check below rejects it
    // together with one past the end.
    const auto i = static_cast<std::size_t>(world.currentCityIndex);
    if (!world.currentCity() || i >= world.citiesContainer.size()) {
        return;
    }
    const auto& panel = world.cityPanel;
    const auto& actions = panel.actions;

    // The actions: the buttons the city offers now, and why the others are away.
    std::vector<ActionButton> buttons;
    // The order of these checks is the order of the buttons from left to right.
    if (actions.shown && actions.buttonRowShown) {
        if (actions.attackButton.shown) {
            buttons.push_back({"##attack", actions.attackButton.label,
                               [&world] { world.openInterraction("attack"); }});
        }
        if (actions.diplomacyButtonShown) {
            buttons.push_back(
                {"##diplomacy", "Diplomacy", [&world] { world.openInterraction("giftDemand"); }});
        }
        if (actions.exploreButtonShown) {
            buttons.push_back(
                {"##explore", "Explore", [&world] { world.openInterraction("explore"); }});
        }
    }
    // Worked out once and shared by the measuring and the painting, which have to agree on whether
    // the status takes up room.
    const bool status = actions.shown && !actions.status.empty();
    const auto names = rowNames(panel.tradeLabel);

    // Every size of the panel at the scale in force.
    struct Layout {
        float w, pad, inner, gap;
        float r;  // the city icon's radius
        RichLabel titleLabel;
        ImVec2 titleSize;
        float titleH;
        float slot;
        RichLabel rowLabel;
        float slotsH;
        float bh;
        RichLabel statusLabel;
        float statusH;
        float actionsH;
        RichLabel statsLabel;
        float statsH;
        float h;
    };
    // Captures by reference, so each call measures afresh at the scale_ then in force. A size that
    // painting uses should come from here, or the panel's frame and its contents drift apart.
    const auto measure = [&] {
        Layout l{};
        // On a narrow window the width gives way, leaving s(6) free on either side.
        l.w = std::min(s(panelUnits), static_cast<float>(width_) - s(12));
        l.pad = s(12);
        l.inner = l.w - 2 * l.pad;
        l.gap = s(8);
        l.r = s(24);
        // The title wraps in what the icon leaves: of 340 units, 316 lie inside the padding, and
        // the icon's 48 and a gap of 10 leave 258.
        l.titleLabel = label(textUnits, l.inner - 2 * l.r - s(10));
        l.titleSize = layoutRichText(fonts_, panel.title, l.titleLabel);
        l.titleH = std::max(2 * l.r, l.titleSize.y);
        // What the city needs and makes, or buys and sells: a row each, its name and two slots.
        l.slot = s(44);
        l.rowLabel = label(textUnits, l.inner - 2 * l.slot - l.gap);
        l.slotsH = panel.resourceSlotsShown ? 2 * l.slot + s(6) : 0;
        l.bh = tall(48);
        l.statusLabel = label(textUnits, l.inner);
        l.statusLabel.centred = true;
        l.statusH = status ? layoutRichText(fonts_, actions.status, l.statusLabel).y : 0;
        // The gap counts only between buttons and status: both give button height, gap and status
        // height, while a status alone gives just its own height.
        l.actionsH =
            (buttons.empty() ? 0 : l.bh) + (status ? l.statusH + (buttons.empty() ? 0 : l.gap) : 0);
        l.statsLabel = label(textUnits, l.inner);
        l.statsH =
            panel.statistics.empty() ? 0 : layoutRichText(fonts_, panel.statistics, l.statsLabel).y;
        l.h = l.pad + l.titleH;
        // An absent part has height 0 and brings no gap either. The painting below tests the same
        // heights and adds the same gaps, so a new part must be added in both places.
        for (const float part : {l.slotsH, l.actionsH, l.statsH}) {
            if (part > 0) {
                l.h += l.gap + part;
            }
        }
        l.h += l.pad;
        return l;
    };
    // In the right-hand column under the time button; where a large scale makes the panel
    // taller than the column, it is drawn smaller rather than over the time button or cut off.
    const float chosenScale = scale_;
    // Taken once at the chosen scale, so the target stays put while the passes below shrink the
    // panel towards it.
    const float room = static_cast<float>(height_) - rightColumnTop_ - s(6);
    Layout l = measure();
    // The finger-high buttons keep their height, so a second pass may be needed.
    for (int pass = 0; pass < 3 && l.h > room && room > 0; ++pass) {
        scale_ *= room / l.h;
        l = measure();
    }

    const float x = static_cast<float>(width_) - l.w - s(6);
    const float y0 = rightColumnTop_;
    beginPanel("cityPanel", {x, y0}, {l.w, l.h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float left = x + l.pad;
    float y = y0 + l.pad;
    paintCityIcon(d, world.citiesContainer[i].picture, {left + l.r, y + l.titleH / 2}, l.r);
    layoutRichText(fonts_, panel.title, l.titleLabel, d,
                   {left + 2 * l.r + s(10), y + (l.titleH - l.titleSize.y) / 2});
    y += l.titleH;

    if (l.slotsH > 0) {
        y += l.gap;
        for (std::size_t row = 0; row < 2; ++row) {
            const float rowY = y + static_cast<float>(row) * (l.slot + s(6));
            // Without a draw list layoutRichText only measures; the second call draws, with the
            // name centred on the height of its slots.
            const ImVec2 nameSize = layoutRichText(fonts_, names[row], l.rowLabel);
            layoutRichText(fonts_, names[row], l.rowLabel, d,
                           {left, rowY + (l.slot - nameSize.y) / 2});
            for (std::size_t k = 0; k < 2; ++k) {
                // Slots are placed from the right edge: with 316 units inside and slots of 44,
                // they start at 222 and 272, 6 apart. The name's width of 220 ends just before the
                // first.
                const ImVec2 a{left + l.inner - (2 - static_cast<float>(k)) * l.slot -
                                   (1 - static_cast<float>(k)) * s(6),
                               rowY};
                d->AddRectFilled(a, {a.x + l.slot, a.y + l.slot}, style::panelDark, s(6));
                d->AddRect(a, {a.x + l.slot, a.y + l.slot}, style::border, s(6));
                // The four slots are stored row by row: 0 and 1 belong to the first name, 2 and 3
                // to the second. An empty picture leaves the slot's frame bare.
                const std::string& picture = panel.resourceSlots[row * 2 + k];
                if (!picture.empty()) {
                    const float m = s(5);
                    drawResourceIcon(d, resourceIconIndex(picture), {a.x + m, a.y + m},
                                     l.slot - 2 * m);
                }
            }
        }
        y += l.slotsH;
    }

    if (l.actionsH > 0) {
        y += l.gap;
        if (!buttons.empty()) {
            const auto n = static_cast<float>(buttons.size());
            // The buttons share the row evenly: three of them in 316 units with two gaps of 8 are
            // 100 wide each. The check above keeps n from being zero.
            const float bw = (l.inner - l.gap * (n - 1)) / n;
            for (std::size_t k = 0; k < buttons.size(); ++k) {
                ImGui::SetCursorScreenPos({left + static_cast<float>(k) * (bw + l.gap), y});
                if (richButton(buttons[k].id, buttons[k].label, {bw, l.bh}, true, textUnits)) {
                    buttons[k].press();
                }
            }
            y += l.bh + (status ? l.gap : 0);
        }
        if (status) {
            // The wrapped text may be narrower than its limit, so its measured width is what
            // centres the block.
            const float tw = layoutRichText(fonts_, actions.status, l.statusLabel).x;
            layoutRichText(fonts_, actions.status, l.statusLabel, d,
                           {left + (l.inner - tw) / 2, y});
            y += l.statusH;
        }
    }

    if (l.statsH > 0) {
        y += l.gap;
        layoutRichText(fonts_, panel.statistics, l.statsLabel, d, {left, y});
    }
    endPanel();
    // Called while the reduced scale still holds, so that the request matches the panel above it
    // in width and text size. It returns at once when there is no request.
    requestPanel({x, y0 + l.h + s(8)}, l.w);
    // Later drawing relies on scale_ being the chosen one again, so a new early return after the
    // shrinking would have to restore it as well.
    scale_ = chosenScale;
}

void Hud::requestPanel(ImVec2 want, float w) {
    auto& world = *WorldScript::r;
    const auto& request = world.requestPanel;
    if (!request.shown) {
        return;
    }
    const float pad = s(12);
    const float inner = w - 2 * pad;
    RichLabel l = label(textUnits, inner);
    l.centred = true;
    // Measured first because the panel's height, and with it the search for a free place, depends
    // on how the text wraps.
    const ImVec2 t = layoutRichText(fonts_, request.text, l);
    const float bh = tall(48);
    const ImVec2 size{w, pad + t.y + s(8) + bh + pad};
    // Under the city panel, or wherever beside it the window still has room.
    const ImVec2 pos = clearPlace(want, size).value_or(want);
    beginPanel("requestPanel", pos, size, style::panel);
    layoutRichText(fonts_, request.text, l, ImGui::GetWindowDrawList(),
                   {pos.x + pad + (inner - t.x) / 2, pos.y + pad});
    ImGui::SetCursorScreenPos({pos.x + pad, pos.y + pad + t.y + s(8)});
    if (richButton("##meetRequest", "Meet request", {inner, bh}, true, textUnits)) {
        world.meetRequest();
    }
    endPanel();
}

}  // namespace nc::app
