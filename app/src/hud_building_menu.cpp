/*
 * Draws the build controls of the HUD: the corner button that opens or closes the building menu,
 * and the menu itself. The code reads the view state kept by ConstructionScript each frame, lays
 * everything out from it and hands presses back as calls on that script. buildingMenu fixes the
 * column count and the panel's frame, then gives the left part to buildingMenuTypes, which paints
 * each tile through typeButtonFace, and the right part to buildingMenuInfo. The two parts exchange
 * nothing directly; both work from the script's state.
 */
#include <algorithm>
#include <array>

#include "city/construction_script.hpp"
#include "construction_time_line.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "world/world_script.hpp"

namespace nc::app {

namespace {

// The tabs' names, in category order.
constexpr std::array<const char*, 4> categoryNames{"Housing", "Production", "Administration",
                                                   "Culture"};

// Takes only red, green and blue, so the tab stays opaque whatever alpha the category's tint
// carries.
ImU32 tabTint(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, 255);
}

}  // namespace

void Hud::buildButton() {
    auto& cs = *ConstructionScript::r;
    if (cs.constructing) {
        return;
    }
    // buildingMenu reserves this same tall(56) and the 8-unit margin at its left, so a new size
    // here has to be changed there too.
    const float b = tall(56);
    const ImVec2 pos{s(8), static_cast<float>(height_) - b - s(8)};
    // One button has two roles. While it closes the menu, the corner's own buildButtonShown flag
    // is not consulted, so an open menu can be closed even when the build button would be hidden.
    const bool closing = cs.bldCatPanel.shown && cs.bldCatPanel.closeButtonShown;
    if (!closing && !WorldScript::r->cornerUI.buildButtonShown) {
        return;
    }
    beginPanel("buildButton", pos, {b, b}, style::panelDark);
    ImGui::SetCursorScreenPos(pos);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, 0});
    const bool pressed = tapArea("##build", {b, b});
    ImGui::PopStyleVar();
    ImDrawList* d = ImGui::GetWindowDrawList();
    if (closing) {
        d->AddLine({pos.x + b * 0.3f, pos.y + b * 0.3f}, {pos.x + b * 0.7f, pos.y + b * 0.7f},
                   style::bad, s(5));
        d->AddLine({pos.x + b * 0.7f, pos.y + b * 0.3f}, {pos.x + b * 0.3f, pos.y + b * 0.7f},
                   style::bad, s(5));
    } else {
        // A mason's hammer over a brick.
        d->AddRectFilled({pos.x + b * 0.18f, pos.y + b * 0.62f},
                         {pos.x + b * 0.82f, pos.y + b * 0.82f}, IM_COL32(190, 110, 70, 255), s(2));
        d->AddLine({pos.x + b * 0.3f, pos.y + b * 0.56f}, {pos.x + b * 0.66f, pos.y + b * 0.2f},
                   style::text, s(5));
        d->AddRectFilled({pos.x + b * 0.56f, pos.y + b * 0.12f},
                         {pos.x + b * 0.8f, pos.y + b * 0.3f}, style::text, s(2));
    }
    endPanel();
    // The press is handled after the panel has ended, with the value of closing that chose the
    // picture, so a tap does what the icon showed.
    if (pressed) {
        if (closing) {
            cs.closeBldCatPanel(true);
        } else {
            cs.openBldCatPanel();
        }
    }
}

void Hud::buildingMenu() {
    auto& cs = *ConstructionScript::r;
    auto& menu = cs.bldCatPanel;
    if (!menu.shown || cs.constructing) {
        return;
    }
    // Right of the close button, which is never less than a finger.
    const float left = s(8) + tall(56) + s(8);
    // At the full 1000 units the types get 55%, which is 550, and the info part gets 1000 - 550 -
    // 24 = 426. The 24 units hold the dividing line and its margins.
    const float w = std::min(s(1000), static_cast<float>(width_) - left - s(8));
    const float typesW = std::min(s(560), w * 0.55f);
    const float infoW = w - typesW - s(24);
    // The menu keeps to about a third of the window's height: where four columns of buildings
    // would make it taller, they stand five a row.
    std::size_t most = 0;
    // All categories are counted, not just the open one, so the panel keeps its height when the
    // player switches tabs.
    for (const auto& category : menu.categories) {
        const auto shown = std::count_if(category.buttons.begin(), category.buttons.end(),
                                         [](const BldTypeButtonView& b) { return b.shown; });
        most = std::max(most, static_cast<std::size_t>(shown));
    }
    const float tabH = tall(34);
    // The height aimed at is 250 units, or 36% of the window where that is less.
    const float room = std::min(s(250), static_cast<float>(height_) * 0.36f);
    const auto contentH = [&](int columns) {
        // Rounds up to whole rows: 9 buildings make (9 + 3) / 4 = 3 rows of four, or (9 + 4) / 5 =
        // 2 rows of five. With no building shown the result is 0 rows.
        const auto rows = static_cast<float>((most + columns - 1) / columns);
        // These gaps repeat the positions used below for the tabs and by buildingMenuTypes for its
        // tiles, so they have to change together.
        return s(8) + tabH + s(8) + (typeButtonHeight() + s(6)) * rows + s(2);
    };
    const int columns = contentH(4) <= room ? 4 : 5;
    // The panel is never shorter than room, and when even five columns need more it grows past
    // room so that the last row stays inside.
    const float h = std::max(room, contentH(columns));
    const ImVec2 pos{left, static_cast<float>(height_) - h - s(8)};
    beginPanel("buildingMenu", pos, {w, h}, style::panel);
    // The tabs, the open one in its category's tint.
    const float tabW = (typesW - s(6) * 3) / 4;
    for (std::size_t i = 0; i < categoryNames.size(); ++i) {
        ImGui::SetCursorScreenPos(
            {pos.x + s(8) + (tabW + s(6)) * static_cast<float>(i), pos.y + s(8)});
        // The tabs share the label "##tab", so the pushed index is what gives each its own ImGui
        // id.
        ImGui::PushID(static_cast<int>(i));
        // The index is used for both the name and the category, so menu.categories needs an entry
        // for each name, in the same order.
        const bool open = cs.currentCat == static_cast<int>(i) && menu.categories[i].shown;
        if (richButton("##tab", categoryNames[i], {tabW, tabH}, true, 30,
                       open ? tabTint(menu.tint) : IM_COL32_WHITE)) {
            // buildingMenuTypes runs later in this frame and already reads what this call changed,
            // while the column count and height stay as computed above.
            cs.openCat(static_cast<int>(i));
        }
        ImGui::PopID();
    }
    buildingMenuTypes({pos.x + s(8), pos.y + s(16) + tabH}, typesW, columns);
    ImGui::GetWindowDrawList()->AddLine({pos.x + typesW + s(14), pos.y + s(8)},
                                        {pos.x + typesW + s(14), pos.y + h - s(8)}, style::border,
                                        s(1));
    buildingMenuInfo({pos.x + typesW + s(24), pos.y + s(8)}, infoW - s(8), h - s(16));
    endPanel();
}

// Draws the tiles of the first category marked as shown and returns the height they take,
// including the gap under the last row, or 0 when no category is open.
float Hud::buildingMenuTypes(ImVec2 at, float width, int columns) {
    auto& cs = *ConstructionScript::r;
    const auto& menu = cs.bldCatPanel;
    const auto open = std::find_if(menu.categories.begin(), menu.categories.end(),
                                   [](const BldCategoryView& c) { return c.shown; });
    if (open == menu.categories.end()) {
        return 0;
    }
    const float gap = s(6);
    const float bw = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float bh = typeButtonHeight();
    int slot = 0;
    for (const auto& button : open->buttons) {
        // typeButtonFace indexes bldTypes without a check of its own, so types out of range have
        // to be dropped here.
        if (!button.shown || button.type < 0 ||
            button.type >= static_cast<int>(cs.bldTypes.size())) {
            continue;
        }
        // slot counts only the tiles drawn, so a skipped button leaves no hole. With four columns,
        // slot 5 lands in column 1 of row 1, counting from 0.
        const float x = at.x + (bw + gap) * static_cast<float>(slot % columns);
        const float y = at.y + (bh + gap) * static_cast<float>(slot / columns);
        ++slot;
        // The highlighted button grows and is opaque; the others are faded.
        const float grow = (button.scale - 1) * bh / 2;
        ImGui::SetCursorScreenPos({x - grow, y - grow});
        // The type serves as the id, so a type may stand only once in a category.
        ImGui::PushID(button.type);
        const bool highlighted = button.alpha >= 255;
        const bool pressed =
            richButton("##type", "", {bw + grow * 2, bh + grow * 2}, true, 28,
                       highlighted ? IM_COL32(236, 214, 172, 255) : IM_COL32_WHITE);
        // A blocker outranks the price: a building that is both blocked and too dear looks
        // blocked. The look changes only the face, and the tile can be pressed in all three cases.
        const TypeLook look = !cs.buildButtonBlocker(button.type).empty() ? TypeLook::blocked
                              : !cs.canAfford(button.type)                ? TypeLook::unaffordable
                                                                          : TypeLook::buildable;
        // The rectangle is that of the last submitted item, so this has to come before another
        // item is added.
        typeButtonFace(button.type, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), look);
        if (pressed) {
            cs.bldIconPop(button.type);
            cs.selectBld(button.type);
        }
        ImGui::PopID();
    }
    return (bh + gap) * static_cast<float>((slot + columns - 1) / columns);
}

// Puts the name at the bottom of the tile and the picture in the largest square that fits above
// it.
void Hud::typeButtonFace(int type, ImVec2 min, ImVec2 max, TypeLook look) {
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float pad = s(4);
    // Never under 12 pixels, so that a phone-sized window still reads.
    RichLabel name = label(std::max(s(14), 12.0f) / (0.5f * scale_), max.x - min.x - pad * 2);
    name.centred = true;
    ImU32 tint = IM_COL32_WHITE;
    if (look == TypeLook::unaffordable) {
        tint = IM_COL32(255, 255, 255, 95);
        name.color = IM_COL32(66, 50, 34, 140);
    } else if (look == TypeLook::blocked) {
        tint = IM_COL32(140, 136, 132, 120);
        name.color = IM_COL32(120, 112, 104, 255);
    }
    const std::string& text =
        ConstructionScript::r->bldTypes[static_cast<std::size_t>(type)].bldName;
    // Without a draw list layoutRichText only measures. The height found here lifts the name off
    // the bottom edge, so a name that wraps takes its room from the picture.
    const ImVec2 t = layoutRichText(fonts_, text, name);
    const float nameTop = max.y - pad - t.y;
    layoutRichText(fonts_, text, name, d, {min.x + (max.x - min.x - t.x) / 2, nameTop});
    const auto picture = buildingPictures_ ? buildingPictures_->of(type) : std::nullopt;
    // In a tile 100 wide and 80 high, with a pad of 4 and a name 16 high, the name starts at 60
    // and the side is min(92, 56) = 56.
    const float side = std::min(max.x - min.x - pad * 2, nameTop - min.y - pad);
    // A tile without a picture, or with a name that leaves no height for one, shows its name
    // alone.
    if (!picture || side <= 0) {
        return;
    }
    const ImVec2 p{min.x + (max.x - min.x - side) / 2, min.y + pad};
    d->AddImage(picture->texture, p, {p.x + side, p.y + side}, picture->uv0, picture->uv1, tint);
}

// Fills two equal columns, each with its own running y, so a hidden text takes no space and the
// next one moves up.
void Hud::buildingMenuInfo(ImVec2 at, float width, float height) {
    auto& cs = *ConstructionScript::r;
    const auto& info = cs.bldInfo;
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float colW = (width - s(12)) / 2;
    // Left: the name with its effects, then what it does; right: its cost and time, and the
    // build button at the bottom.
    float y = at.y;
    if (info.title.shown) {
        y += layoutRichText(fonts_, info.title.text, label(40, colW), d, {at.x, y}).y + s(8);
    }
    if (info.description.shown) {
        layoutRichText(fonts_, info.description.text, label(28, colW), d, {at.x, y});
    }
    const float rx = at.x + colW + s(12);
    y = at.y;
    if (info.cost.shown) {
        y += layoutRichText(fonts_, info.cost.text, label(30, colW), d, {rx, y}).y + s(8);
    }
    if (info.constTime.shown) {
        layoutRichText(fonts_, constructionTimeLine(info.constTime.text), label(30, colW), d,
                       {rx, y});
    }
    if (!info.buildButton.shown) {
        return;
    }
    const ImVec2 bs{colW, tall(46)};
    // The button hangs from the bottom of the area, so it keeps its place however long the texts
    // above are.
    const ImVec2 bp{rx, at.y + height - bs.y - s(2)};
    if (cs.buildBlocker.shown) {
        // The blocker covers the build button and says why.
        d->AddRectFilled(bp, {bp.x + bs.x, bp.y + bs.y}, IM_COL32(200, 184, 160, 255), s(6));
        RichLabel l = label(28, bs.x - s(8));
        const ImVec2 t = layoutRichText(fonts_, cs.buildBlocker.text, l);
        l.color = style::bad;
        layoutRichText(fonts_, cs.buildBlocker.text, l, d,
                       {bp.x + (bs.x - t.x) / 2, bp.y + (bs.y - t.y) / 2});
        // Leaving here means the build button is not submitted at all, so there is nothing to
        // press under the blocker.
        return;
    }
    ImGui::SetCursorScreenPos(bp);
    if (richButton("##buildType", "<b>Build</b>", bs, true, 36, IM_COL32(190, 214, 160, 255))) {
        cs.build();
    }
}

}  // namespace nc::app
