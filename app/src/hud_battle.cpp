/*
 * Draws the battle as one full-window layer, rebuilt on each call from the view records in
 * NewBattleScript's battleUI. Field turns battlefield positions into pixels, and the backdrop, the
 * group plates with their bars, the flying damage number and the result banner are painted through
 * it, back to front on one draw list. The headline and the buttons are sized by the interface
 * scale instead, so they stay readable and tappable when the field is small. Nothing of the fight
 * is kept here: taps call the battle's operations, and the help panel comes last, as a window of
 * its own.
 */
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "hud.hpp"
#include "hud_style.hpp"
#include "world/new_battle_script.hpp"

namespace nc::app {

namespace {

// The battlefield is laid out in field units around the screen's middle, y up, scaled so that
// the armies' whole march fits the window: the icons keep their distances at every size.
struct Field {
    // Window pixel where the field's origin lies.
    ImVec2 centre;
    float unit = 1;  // pixels per field unit
    // Field y grows upwards and window y downwards, hence the minus: with unit 2, a point 10 units
    // up lands 20 pixels above the centre.
    ImVec2 at(Vec2 p) const { return {centre.x + p.x * unit, centre.y - p.y * unit}; }
    // Converts a length only; positions go through at(), which also adds the centre and flips y.
    float u(float units) const { return units * unit; }
};

// Plate and bar measures are in field units, so they grow and shrink with the battlefield and not
// with the interface scale.
constexpr float plateSize = 84;
constexpr float barHeight = 8;
constexpr float barGap = 3;
constexpr int axemanIcon = 10;
constexpr int archerIcon = 11;
constexpr int defenceIcon = 12;

ImU32 toU32(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

void paintField(ImDrawList* d, const Field& f, float width, float height) {
    // The horizon lies 120 field units above the middle. In a 1280 by 720 window the unit is about
    // 1.29, which puts it near pixel row 206.
    const float horizon = f.at({0, 120}).y;
    d->AddRectFilledMultiColor({0, 0}, {width, horizon}, IM_COL32(236, 206, 150, 255),
                               IM_COL32(236, 206, 150, 255), IM_COL32(246, 226, 180, 255),
                               IM_COL32(246, 226, 180, 255));
    // Far pyramids on the horizon, behind the defenders.
    const auto pyramid = [&](float x, float base) {
        const ImVec2 left = f.at({x - base / 2, 120});
        const ImVec2 right = f.at({x + base / 2, 120});
        // The apex stands 0.55 of the base above the horizon: 82.5 units for a base of 150.
        const ImVec2 top = f.at({x, 120 + base * 0.55f});
        d->AddTriangleFilled(left, top, right, IM_COL32(206, 170, 112, 255));
        // The right half is painted again in a darker shade over the full triangle, which gives
        // the pyramid a shaded side.
        d->AddTriangleFilled({(left.x + right.x) / 2, left.y}, top, right,
                             IM_COL32(186, 148, 94, 255));
    };
    pyramid(300, 150);
    pyramid(395, 90);
    d->AddRectFilledMultiColor({0, horizon}, {width, height}, IM_COL32(214, 178, 118, 255),
                               IM_COL32(214, 178, 118, 255), IM_COL32(196, 158, 100, 255),
                               IM_COL32(196, 158, 100, 255));
    // Drawn last, so that the line covers the seam where sky, pyramids and ground meet.
    d->AddLine({0, horizon}, {width, horizon}, IM_COL32(170, 132, 84, 255), f.u(2));
}

// How many bars stand in a row: one long bar for a lone unit, shorter ones for many.
int barColumns(std::size_t bars) {
    // An empty list still gives one column, because paintBars divides by the result. One to four
    // bars share a single row.
    if (bars <= 4) {
        return std::max(1, static_cast<int>(bars));
    }
    return bars <= 16 ? 4 : 6;
}

// Fills rows from left to right below topLeft, fitting each full row to the plate's width; further
// rows grow downwards.
void paintBars(ImDrawList* d, const Field& f, const BattleGroupIconView& icon, ImVec2 topLeft) {
    const int columns = barColumns(icon.bars.size());
    const float width = f.u(plateSize);
    // The gaps are taken off before the width is shared out: four columns get (84 - 3 * 3) / 4 =
    // 18.75 units each.
    const float bw =
        (width - f.u(barGap) * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float bh = f.u(barHeight);
    for (std::size_t i = 0; i < icon.bars.size(); ++i) {
        const auto& bar = icon.bars[i];
        // With four columns, bar 5 falls in column 1 of row 1, both counted from zero.
        const auto col = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        const ImVec2 a{topLeft.x + col * (bw + f.u(barGap)), topLeft.y + row * (bh + f.u(barGap))};
        const ImVec2 b{a.x + bw, a.y + bh};
        d->AddRectFilled(a, b, IM_COL32(70, 52, 34, 230), f.u(2));
        // A maximum of zero or less counts as empty, which avoids the division; the clamp keeps
        // the fill inside its trough when the value is out of range.
        const float share =
            bar.maxValue > 0
                ? std::clamp(static_cast<float>(bar.value) / static_cast<float>(bar.maxValue), 0.0f,
                             1.0f)
                : 0;
        if (share > 0) {
            d->AddRectFilled({a.x + f.u(1), a.y + f.u(1)},
                             {a.x + f.u(1) + (bw - f.u(2)) * share, b.y - f.u(1)}, toU32(bar.fill),
                             f.u(1.5f));
        }
        // The cross reaches 0.8 of the bar's height from its middle, so it sticks out above and
        // below; the floor of 3 pixels keeps it visible on a small field.
        if (bar.fallenShown) {
            const ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
            const float r = std::max(bh * 0.8f, 3.0f);
            d->AddLine({c.x - r, c.y - r}, {c.x + r, c.y + r}, IM_COL32(170, 30, 24, 255),
                       std::max(1.5f, f.u(2.5f)));
            d->AddLine({c.x + r, c.y - r}, {c.x - r, c.y + r}, IM_COL32(170, 30, 24, 255),
                       std::max(1.5f, f.u(2.5f)));
        }
    }
}

}  // namespace

// NewBattleScript::r must already refer to a battle, since it is read before the shown check. ui
// is a reference, so whatever a button's operation changes in it is seen by the checks further
// down in the same call.
void Hud::battleScreen() {
    auto& battle = *NewBattleScript::r;
    const auto& ui = battle.battleUI;
    if (!ui.shown) {
        return;
    }
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    // The smaller ratio wins, so 900 by 560 field units fit both ways: 1280 by 720 gives min(1.42,
    // 1.29).
    const Field f{{w / 2, h / 2}, std::min(w / 900.0f, h / 560.0f)};

    // The whole window: nothing of the city under it takes a tap while the battle is on.
    beginWholeWindow("battleScreen", style::clear);
    // GetCurrentWindow needs the window just begun, so this must stay between beginWholeWindow and
    // endWholeWindow.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::SetWindowFontScale(s(15) / fonts_.regular->FontSize);
    ImDrawList* d = ImGui::GetWindowDrawList();
    d->PushClipRectFullScreen();
    paintField(d, f, w, h);

    // The headline and the sides line on a banner across the top.
    RichLabel headline = label(60, w - s(24));
    headline.centred = true;
    headline.color = style::bannerText;
    RichLabel sides = label(36, w - s(24));
    sides.centred = true;
    sides.color = style::bannerText;
    const std::string title = "<b>" + ui.headline + "</b>";
    // Measured first without a draw list, because the banner's height and the centring depend on
    // the sizes; the same texts are laid out again below to be drawn.
    const ImVec2 ht = layoutRichText(fonts_, title, headline);
    const ImVec2 st = layoutRichText(fonts_, ui.sidesLine, sides);
    // The 18 units split into 6 above the headline, 4 between the lines and 8 below.
    const float bannerH = ht.y + st.y + s(18);
    d->AddRectFilled({0, 0}, {w, bannerH}, IM_COL32(70, 52, 34, 255));
    layoutRichText(fonts_, title, headline, d, {(w - ht.x) / 2, s(6)});
    layoutRichText(fonts_, ui.sidesLine, sides, d, {(w - st.x) / 2, s(10) + ht.y});

    struct Group {
        const BattleGroupIconView* icon;
        int picture;
    };
    // Painted in this order, so where plates overlap the later group lies on top.
    const Group groups[] = {{&ui.attackingArchersIcon, archerIcon},
                            {&ui.attackingAxemenIcon, axemanIcon},
                            {&ui.defendingDefensesIcon, defenceIcon},
                            {&ui.defendingAxemenIcon, axemanIcon},
                            {&ui.defendingArchersIcon, archerIcon}};
    for (const auto& g : groups) {
        const auto& icon = *g.icon;
        if (!icon.shown) {
            continue;
        }
        const ImVec2 c = f.at(icon.position);
        const float half = f.u(plateSize / 2);
        const ImVec2 a{c.x - half, c.y - half};
        const ImVec2 b{c.x + half, c.y + half};
        // Full opacity marks the group whose turn it is; it gets the thick gold frame.
        const bool active = icon.tint.a == 255;
        d->AddRectFilled({c.x - half * 1.1f, b.y - f.u(4)}, {c.x + half * 1.1f, b.y + f.u(10)},
                         IM_COL32(120, 90, 50, 90), f.u(8));
        d->AddRectFilled(a, b, style::panel, f.u(10));
        drawResourceIcon(d, g.picture, {c.x - f.u(30), c.y - f.u(30)}, f.u(60));
        // A group that waits its turn stands dimmed.
        const auto dim = static_cast<unsigned>(255 - icon.tint.a);
        // The panel's own colour is laid over the picture, with the missing opacity as its alpha:
        // a tint alpha of 155 gives a veil of 100, and 255 gives none.
        d->AddRectFilled(a, b, (style::panel & ~IM_COL32_A_MASK) | (dim << IM_COL32_A_SHIFT),
                         f.u(10));
        d->AddRect(a, b, active ? IM_COL32(250, 214, 90, 255) : style::border, f.u(10), 0,
                   active ? std::max(2.0f, f.u(5)) : std::max(1.0f, f.u(2)));
        // The strip takes the first bar's colour, so a group without bars must skip it.
        if (!icon.bars.empty()) {
            d->AddRectFilled({a.x, a.y}, {b.x, a.y + f.u(6)}, toU32(icon.bars.front().fill),
                             f.u(10), ImDrawFlags_RoundCornersTop);
        }
        paintBars(d, f, icon, {a.x, b.y + f.u(8)});
        // The count on a badge at the plate's corner.
        RichLabel count;
        count.unit = f.unit;
        // The size is multiplied by the unit when drawn, so 12 / unit is a floor of 12 pixels: at
        // unit 0.5 the count takes 24 instead of 18.
        count.size = std::max(18.0f, 12 / f.unit);
        count.color = style::bannerText;
        const std::string text = "<b>" + icon.countText + "</b>";
        const ImVec2 t = layoutRichText(fonts_, text, count);
        // The longer side of the text sets the radius, so the badge grows with longer counts.
        const float r = std::max(t.x, t.y) / 2 + f.u(3);
        const ImVec2 badge{b.x - f.u(4), a.y + f.u(4)};
        d->AddCircleFilled(badge, r, style::banner, 20);
        layoutRichText(fonts_, text, count, d, {badge.x - t.x / 2, badge.y - t.y / 2});
    }

    // The blow's number on its way from the striking group to the struck one.
    const auto& damage = ui.damageDisplay;
    if (damage.shown) {
        RichLabel number;
        number.unit = f.unit;
        number.size = std::max(44 * damage.scale, 12 / f.unit);
        number.color = IM_COL32(214, 48, 32, 255);
        number.outline = IM_COL32(255, 244, 220, 255);
        const std::string text = "<b>-" + damage.text + "</b>";
        const ImVec2 t = layoutRichText(fonts_, text, number);
        // The height is added in field units, where y points up, so a larger one lifts the number
        // above its holder.
        const ImVec2 p = f.at({damage.holderPosition.x, damage.holderPosition.y + damage.height});
        layoutRichText(fonts_, text, number, d, {p.x - t.x / 2, p.y - t.y / 2});
    }

    // The result banner, grown from nothing and shrunk away again.
    const auto& result = ui.resultPanel;
    if (result.scale > 0.01f) {
        const float k = result.scale;
        const ImVec2 c = f.at({0, -10});
        RichLabel l;
        l.unit = f.unit;
        l.size = std::max(96 * k, 12 / f.unit);
        l.color = style::bannerText;
        const std::string text = "<b>" + result.text + "</b>";
        const ImVec2 t = layoutRichText(fonts_, text, l);
        // At least 260 units to each side at full scale, and wider when the text needs it, with a
        // margin that scales along.
        const ImVec2 half{std::max(f.u(260) * k, t.x / 2 + f.u(24) * k), f.u(70) * k};
        d->AddRectFilled({c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y},
                         IM_COL32(70, 52, 34, 255), f.u(14) * k);
        d->AddRect({c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y},
                   IM_COL32(250, 214, 90, 255), f.u(14) * k, 0, std::max(1.0f, f.u(4) * k));
        layoutRichText(fonts_, text, l, d, {c.x - t.x / 2, c.y - t.y / 2});
    }

    // The buttons along the bottom, and the help button in the corner.
    const float bh = tall(56);
    const float y = h - bh - s(16);
    float mainW = std::max(s(200), finger() * 3);
    float bribeW = std::max(s(260), finger() * 4);
    const float gap = s(16);
    float rowW = mainW + (ui.bribeButton.shown ? bribeW + gap : 0);
    // At a large interface scale the row narrows to the window.
    if (const float room = w - 16; rowW > room) {
        // The gap keeps its width and only the buttons shrink. At scale 1 in a 400 pixel window,
        // 200 + 16 + 260 = 476 must fit 384: k = 368 / 460 = 0.8, giving 160 + 16 + 208.
        const float k =
            (room - (ui.bribeButton.shown ? gap : 0)) / (rowW - gap * ui.bribeButton.shown);
        mainW *= k;
        bribeW *= k;
        rowW = room;
    }
    float x = (w - rowW) / 2;
    // The help panel stands over the field: a button below it puts it away, so that the fight
    // it starts, or the banner it brings, is seen.
    const auto helpAway = [&] {
        if (ui.infoPanel.shown) {
            battle.closeInfo();
        }
    };
    if (ui.bribeButton.shown) {
        ImGui::SetCursorScreenPos({x, y});
        if (richButton("##bribe", ui.bribeButton.label, {bribeW, bh}, true, 36)) {
            battle.bribeButtonFunc();
            helpAway();
        }
        // Moves on only past a shown bribe button; without one the main button stands centred
        // alone.
        x += bribeW + gap;
    }
    if (ui.mainButton.shown) {
        ImGui::SetCursorScreenPos({x, y});
        if (richButton("##battleMain", "<b>" + ui.mainButton.label + "</b>", {mainW, bh}, true,
                       40)) {
            battle.mainButtonFunc();
            helpAway();
        }
    }
    const float help = finger();
    ImGui::SetCursorScreenPos({w - help - s(10), bannerH + s(10)});
    if (richButton("##battleHelp", "<b>?</b>", {help, help}, true, 40)) {
        battle.openInfo();
    }
    // Undoes the full-screen clip pushed above, and must come before the window that owns the draw
    // list ends.
    d->PopClipRect();
    endWholeWindow();

    if (ui.infoPanel.shown) {
        const float pw = std::min(s(600), w - s(16));
        // The text wraps short of the right edge by a finger's width beyond the margins, which
        // leaves the close button's column free.
        const RichLabel text = label(32, pw - s(24) - finger());
        const ImVec2 t = layoutRichText(fonts_, ui.infoPanel.text, text);
        const float ph = std::min(t.y + s(28), h - s(16));
        const ImVec2 pos{(w - pw) / 2, std::max(s(8), (h - ph) / 2)};
        beginPanel("battleHelp", pos, {pw, ph}, style::panel);
        layoutRichText(fonts_, ui.infoPanel.text, text, ImGui::GetWindowDrawList(),
                       {pos.x + s(12), pos.y + s(12)});
        if (closeButton("##closeBattleHelp", {pos.x + pw - s(6), pos.y + s(6)})) {
            battle.closeInfo();
        }
        endPanel();
    }
}

}  // namespace nc::app
