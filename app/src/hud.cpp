/*
 * Draws the interface anew each frame with Dear ImGui, from the state held by the game's script
 * objects. draw sets the scale and runs the panels in a fixed order; a panel usually measures its
 * text, picks a place, opens with beginPanel, draws, passes taps straight to its script and closes
 * with endPanel. endPanel notes the ground the panel covers in space_, and clearPlace looks there
 * for room, so a panel can only avoid those drawn before it in the same frame. Some panels also
 * leave positions in members, such as sidePanelRight_, for later ones to read.
 */
#include "hud.hpp"
#include "layout_record.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "hud_style.hpp"
#include "presentation/ui_script.hpp"
#include "records/goods.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::app {

namespace {

// Splits at line breaks and keeps empty lines in between, so an entry's index still matches its
// icon or good: "5\n\n7" gives three entries. Empty text gives none, and a final line break adds
// none, which is why callers check the index against the size.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(line);
    }
    return out;
}

ImU32 toU32(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

// Every window of the interface is fixed and undecorated, and stands in the order it is drawn,
// whichever was clicked last: a click on the top bar must not lift it over the time button.
void beginInDrawOrder(const char* id) {
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBringToFrontOnFocus);
    // Raising each window as it is begun puts the last one drawn on top. The flag above only stops
    // a click from changing that order.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

// How full the store is, 0 to 1.
float storageFill(const InventoryScript::StorageBarView& bar) {
    // 30 of 120 gives 0.25, and an overfull store stays at 1. A maximum of 0 or less counts as
    // empty, which also avoids dividing by zero.
    return bar.maxValue > 0
               ? std::clamp(static_cast<float>(bar.value) / static_cast<float>(bar.maxValue), 0.0f,
                            1.0f)
               : 0;
}

}  // namespace

// `size` is a plain number, with the interface scale carried in `unit`; `wrap` is stored as it
// comes, so callers scale it themselves, as in s(320).
RichLabel Hud::label(float size, float wrap) const {
    RichLabel l;
    l.size = size;
    l.unit = 0.5f * scale_;
    l.color = style::text;
    l.wrapWidth = wrap;
    return l;
}

// Opens a window with two colours and three style variables pushed, which endPanel pops again. A
// caller that returns early must still call endPanel, or ImGui's stacks are left unbalanced for
// the rest of the frame.
void Hud::beginPanel(const char* id, ImVec2 pos, ImVec2 size, ImU32 background) {
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, background);
    ImGui::PushStyleColor(ImGuiCol_Border, style::border);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, s(8));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, std::max(1.0f, s(1.5f)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {s(8), s(6)});
    beginInDrawOrder(id);
    recordPanel(id, pos, size);
    // Button labels at the panels' own text size, whatever size the font was loaded at.
    ImGui::SetWindowFontScale(s(15) / fonts_.regular->FontSize);
}

// Lays one colour over the whole window. It is raised like the panels, so it covers what was drawn
// earlier in the frame and takes the clicks meant for it, while windows begun later stand on top.
// Nothing is put into it, so it is ended at once and its styles are popped here.
void Hud::pageCover(const char* id, ImU32 colour) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(width_), static_cast<float>(height_)});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, colour);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    beginInDrawOrder(id);
    ImGui::End();
    recordPage();
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
}

// Unlike pageCover, this leaves the window open for the caller to fill and does not raise it, so
// the panels, which are raised each frame, stand over it. endWholeWindow must follow.
void Hud::beginWholeWindow(const char* id, ImU32 background) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(width_), static_cast<float>(height_)});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, background);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    // No padding: a padded window clips its drawing short of the window's edges.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoScrollWithMouse);
}

// Pops the three variables and one colour of beginWholeWindow. The window is not entered in
// space_: it would cover everything and leave clearPlace no room for any panel.
void Hud::endWholeWindow() {
    ImGui::End();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
}

// The position and size are read before End, while this panel is still ImGui's current window.
void Hud::endPanel() {
    space_.take(ImGui::GetWindowPos(), ImGui::GetWindowSize());
    recordPanelEnd(ImGui::GetWindowPos(), ImGui::GetWindowSize());
    ImGui::End();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}

// Finds the free place nearest to `want`, keeping a margin of s(6). The result is empty when the
// size fits nowhere, and callers then either try another size or fall back on the place they
// wanted, overlap and all.
std::optional<ImVec2> Hud::clearPlace(ImVec2 want, ImVec2 size) const {
    const float m = s(6);
    return space_.nearestClear(
        want, size, {{m, m}, {static_cast<float>(width_) - m, static_cast<float>(height_) - m}}, m);
}

// Runs once a frame. width_, height_ and scale_ have to be set before anything else, because the
// panels' sizes and places are worked out from them.
void Hud::draw(int width, int height, double seconds) {
    width_ = width;
    height_ = height;
    const float fit =
        std::min(static_cast<float>(width) / 1280.0f, static_cast<float>(height) / 720.0f);
    // Larger than fitted to the window, panels would stand over each other.
    const float fitted = std::clamp(fit, 0.75f, 2.0f);
    // A setting of 0 or less follows the window. At 1920 × 1080 the fit is 1.5, so a setting of
    // 1.25 is kept and one of 1.8 is held at 1.5; at 640 × 360 the fit of 0.5 is raised to 0.75.
    scale_ = uiScaleSetting_ > 0 ? std::min(uiScaleSetting_, fitted) : fitted;
    ImGui::PushFont(fonts_.regular);
    ImGui::PushStyleColor(ImGuiCol_Button, style::panelDark);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(236, 214, 172, 255));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(210, 180, 130, 255));
    ImGui::PushStyleColor(ImGuiCol_Text, style::text);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, s(6));
    ImGui::GetIO().FontGlobalScale = 1;
    // Emptied each frame and filled again by the panels as they close, so a panel that has gone no
    // longer keeps its place.
    space_.clear();
    targets_.clear();
    if (LayoutRecord* record = layoutRecord()) {
        record->clear();
    }
    // While the menu screen is up it is the whole screen: the city's panels and its story
    // pages wait behind it.
    const bool menu = GlobalScript::r->menuScreen.shown;
    worldScreen();
    if (UIScript::r->mainUi.shown && !menu) {
        selectionFrame(seconds);
        bldPops();
        // The panels with a place of their own first; then those that find room among them.
        topBar();
        timeButton();
        episodeButton();
        menuButton();
        screenshotButton();
        sidePanel();
        // The building menu and a placement would stand under the tutorial's explanation:
        // while it is up they wait for its Continue.
        const auto& tutorial = *TutorialScript::r;
        const bool explaining =
            tutorial.tutorialActive && tutorial.tutorialSection.largePanel.shown;
        const auto waiting = [this, explaining](void (Hud::*draw)()) {
            // The flag stops the items from reacting but still draws them. It is pushed even when
            // false, so that the pop below always has its match.
            ImGui::PushItemFlag(ImGuiItemFlags_Disabled, explaining);
            (this->*draw)();
            ImGui::PopItemFlag();
        };
        waiting(&Hud::buildButton);
        worldButtons();
        cityPanel();
        interactionPanel();
        waiting(&Hud::buildingMenu);
        waiting(&Hud::placementControls);
        buildingPanel();
        smallTradePanel();
        takeWorkerPanel();
        cityHallPanel();
        tradeRoutesPanel();
        advisorPanel();
        impActPanel();
        resourcePanel();
        throwPanel();
        pausePanel();
        messages();
        tutorialPanels();
        dispatchPanel();
    }
    if (!menu) {
        screenshotLayer();
    }
    // The story pages stand over everything, the main screen or not.
    if (!menu) {
        battleScreen();
        episodePanel();
        resetEpPanel();
        challengesPanel();
        historyPanel();
        gameOverPanel();
    }
    // The same test as above, made again because the indicators have to come after the story
    // pages, which are drawn whether the main interface is shown or not.
    if (UIScript::r->mainUi.shown && !menu) {
        tutorialIndicators(seconds);
    }
    menuScreen();
    restartConfirmation();
    announcement(seconds);
    floatingChanges(seconds);
    infoBox(seconds);
    // One variable, four colours and one font, as pushed at the start. A return added anywhere in
    // between would have to pop them too.
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
    ImGui::PopFont();
}

// The bar begins s(8) outside the window and reaches as far beyond its right edge, which hides the
// rounded corners and the side and top borders. Its contents are therefore centred between s(8)
// and h, the part in view.
void Hud::topBar() {
    const auto& inv = *InventoryScript::r;
    // At least a finger high, for the history button at its end.
    const float h = std::max(s(44), finger());
    beginPanel("topBar", {-s(8), -s(8)}, {static_cast<float>(width_) + s(16), h + s(8)},
               style::panel);
    recordBackdrop();                           // the corner buttons stand on it
    static const int icons[] = {8, 9, 10, 11};  // gold, authority, axemen, archers
    const auto values = lines(inv.topList.text);
    ImDrawList* d = ImGui::GetWindowDrawList();
    float x = s(16);
    for (std::size_t i = 0; i < 4; ++i) {
        const float icon = s(26);
        drawResourceIcon(d, icons[i], {x, s(8) + (h - s(8) - icon) / 2}, icon);
        x += icon + s(6);
        // The script's text holds one figure a line in the order of `icons`; a missing line is
        // drawn as a blank.
        const std::string value = i < values.size() ? values[i] : "";
        const RichLabel l = label(34);
        // Without a draw list layoutRichText only measures. The panels use this throughout:
        // measure first, then call again with the list and a position worked out from the size.
        const ImVec2 size = layoutRichText(fonts_, value, l);
        layoutRichText(fonts_, value, l, d, {x, s(8) + (h - s(8) - size.y) / 2});
        // A figure narrower than s(56) still takes that much, so the icons to its right stay put
        // while it changes.
        x += std::max(size.x, s(56)) + s(18);
    }
    historyButton({x, 0}, h);
    endPanel();
}

// Besides drawing the clock, this sets timeButtonLeft_ and rightColumnTop_, the latter just below
// the button. throwPanel takes its height from it, so this has to run earlier in the frame.
void Hud::timeButton() {
    auto& time = *TimeScript::r;
    // The month half and the speed half are each a finger high and the speed half a finger wide.
    const float bw = s(204);
    const float bh = finger();
    const float sw = std::max(s(44), finger());
    const ImVec2 panel{s(8) + bw + s(8) + sw + s(20), bh + s(14)};
    const ImVec2 pos{static_cast<float>(width_) - panel.x - s(6), s(2)};
    timeButtonLeft_ = pos.x;
    rightColumnTop_ = pos.y + panel.y + s(4);
    beginPanel("timeButton", pos, panel, style::panelDark);
    ImGui::PushID("time");
    const ImVec2 at{pos.x + s(8), pos.y + s(6)};
    ImGui::SetCursorScreenPos(at);
    const bool pausePlayPressed = tapArea("pausePlay", {bw, bh});
    markTarget("timeButton");
    // The press is acted on only after the target is marked, so that the mark directly follows its
    // item.
    if (pausePlayPressed) {
        time.pausePlay();
    }
    ImDrawList* d = ImGui::GetWindowDrawList();
    // The indicator: a triangle while the days run, two bars while they stand still.
    const float ih = s(20);
    const ImVec2 ip{at.x + s(4), at.y + (bh - ih) / 2};
    if (time.timeButton.pausedIndicatorShown) {
        d->AddRectFilled(ip, {ip.x + ih * 0.35f, ip.y + ih}, style::bad, s(2));
        d->AddRectFilled({ip.x + ih * 0.6f, ip.y}, {ip.x + ih * 0.95f, ip.y + ih}, style::bad,
                         s(2));
    } else if (time.timeButton.playingIndicatorShown) {
        d->AddTriangleFilled(ip, {ip.x, ip.y + ih}, {ip.x + ih * 0.9f, ip.y + ih / 2}, style::good);
    }
    const float ty = at.y + std::max(0.0f, (bh - s(40)) / 2);
    layoutRichText(fonts_, time.timeButton.monthText, label(34), d, {ip.x + s(30), ty});
    layoutRichText(fonts_, time.timeButton.speedText, label(22), d, {ip.x + s(30), ty + s(20)});
    // The day slider under the month: how far the month has run.
    const auto& slider = time.daySlider;
    // At least 1, so that a slider with equal ends does not divide by zero. From 0 to 30, a value
    // of 12 fills 0.4 of the bar.
    const float span = static_cast<float>(std::max(1, slider.maxValue - slider.minValue));
    const float f = static_cast<float>(slider.value - slider.minValue) / span;
    const ImVec2 bar{at.x + s(4), at.y + bh - s(4)};
    d->AddRectFilled(bar, {bar.x + bw - s(8), bar.y + s(4)}, IM_COL32(190, 170, 130, 255), s(2));
    d->AddRectFilled(bar, {bar.x + (bw - s(8)) * std::clamp(f, 0.0f, 1.0f), bar.y + s(4)},
                     IM_COL32(120, 90, 50, 255), s(2));
    // The speed button: one arrow at normal speed, two when fast.
    ImGui::SetCursorScreenPos({at.x + bw + s(8), at.y});
    if (tapArea("speed", {sw, bh})) {
        time.changeSpeed();
    }
    const ImVec2 sp = ImGui::GetItemRectMin();
    // A smaller timeSpeed is the faster one.
    const bool fast = time.timeSpeed < time.normalTimeSpeed;
    // An arrow is 13 wide and the next starts 12 further on, so two take 12 + 13 = 25.
    const float arrows = fast ? s(25) : s(13);
    const float ox = sp.x + (sw - arrows) / 2;
    const float oy = sp.y + bh / 2;
    for (int i = 0; i < (fast ? 2 : 1); ++i) {
        const float x = ox + s(12) * static_cast<float>(i);
        d->AddTriangleFilled({x, oy - s(9)}, {x, oy + s(9)}, {x + s(13), oy}, style::text);
    }
    d->AddRect(sp, ImGui::GetItemRectMax(), style::border, s(6));
    ImGui::PopID();
    endPanel();
}

void Hud::pausePanel() {
    auto& time = *TimeScript::r;
    if (!time.pausePanel.shown) {
        return;
    }
    const auto& cs = *ConstructionScript::r;
    // The panel stands higher while the placement controls are up.
    const float raise = cs.pausePanelPos.y - cs.pausePanelLowPos.y;
    const float w = time.pausePanel.hintShown ? s(420) : s(90);
    const RichLabel hint = label(28, w - s(20));
    // The hint is measured before the panel is begun, because the panel's height, and from it the
    // place to ask for, depends on how many lines it wraps to.
    const float hh = time.pausePanel.hintShown
                         ? layoutRichText(fonts_, time.pausePanel.hintText, hint).y + s(8)
                         : 0;
    const float h = s(56) + hh;
    // With h taken off as well, the lower edge stays s(130) plus the raise above the window's
    // foot, and a longer hint makes the panel grow upwards.
    const ImVec2 low{(static_cast<float>(width_) - w) / 2,
                     static_cast<float>(height_) - s(130) - s(raise) - h};
    // Above the building menu or the placement controls when they are up.
    const ImVec2 pos = clearPlace(low, {w, h}).value_or(low);
    beginPanel("pausePanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float bar = s(40);
    const ImVec2 c{pos.x + w / 2, pos.y + s(8)};
    d->AddRectFilled({c.x - bar * 0.4f, c.y}, {c.x - bar * 0.12f, c.y + bar}, style::bad, s(3));
    d->AddRectFilled({c.x + bar * 0.12f, c.y}, {c.x + bar * 0.4f, c.y + bar}, style::bad, s(3));
    if (time.pausePanel.hintShown) {
        layoutRichText(fonts_, time.pausePanel.hintText, hint, d, {pos.x + s(10), pos.y + s(54)});
    }
    endPanel();
}

void Hud::sidePanel() {
    auto& ui = *UIScript::r;
    auto& inv = *InventoryScript::r;
    // The side panel slides by its anchored x: 195 open, 57 closed.
    const float w = s(195);
    // infoPanelX is where the panel's right edge stands, not its left. Open, x comes to 0; closed,
    // the panel is shifted left by 138 units and only a strip of 57 and the tab remain in view.
    const float x = s(ui.infoPanelX) - w;
    const float rowH = s(30);
    const float throwW = std::max(s(40), finger());
    const float throwH = finger();
    const float tail = s(14) + s(14) + throwH + s(10);
    // In a short window the goods stand in two columns, so that the building menu below has room.
    const int columns =
        rowH * static_cast<float>(goods.size()) + tail > static_cast<float>(height_) * 0.5f ? 2 : 1;
    // Rounded up, so that a last, partly filled column has room: 15 goods in two columns need (15
    // + 1) / 2 = 8 rows.
    const auto rows = static_cast<int>(goods.size() + columns - 1) / columns;
    const float colW = (w - s(14)) / static_cast<float>(columns);
    const float h = s(8) + rowH * static_cast<float>(rows) + tail - s(8);
    const ImVec2 tab{std::max(s(22), finger()), std::max(s(48), finger())};
    const ImVec2 pos{x, s(56)};
    beginPanel("sidePanel", pos, {w + tab.x + s(4), h}, style::panel);
    // Set before the early return below, so that the throw panel finds its place beside the closed
    // panel as well.
    sidePanelRight_ = pos.x + w + tab.x + s(4);
    ImDrawList* d = ImGui::GetWindowDrawList();
    // The tab that opens and closes the panel.
    ImGui::SetCursorScreenPos({pos.x + w, pos.y + (h - tab.y) / 2});
    if (tapButton(ui.infoPanelOpen ? "<##side" : ">##side", tab)) {
        ui.openCloseInfoPanel();
    }
    if (!ui.infoPanelOpen) {
        storageStub(d, pos.x + w, pos.y, h);
        endPanel();
        return;
    }
    const auto amounts = lines(inv.resourceList.text);
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Goods run down the first column and then the second: with 8 rows, index 9 stands in
        // column 1, row 1.
        const auto column = static_cast<float>(static_cast<int>(i) / rows);
        const float cx = pos.x + s(14) + colW * column;
        const float y = pos.y + s(8) + rowH * static_cast<float>(static_cast<int>(i) % rows);
        drawResourceIcon(d, goods[i].icon, {cx, y + s(3)}, s(24));
        const std::string value = i < amounts.size() ? amounts[i] : "";
        layoutRichText(fonts_, value, label(30), d, {cx + s(34), y + s(4)});
    }
    // The storage bar and the stock against the room for it.
    const auto& bar = inv.storageBar;
    const float by = pos.y + s(14) + rowH * static_cast<float>(rows);
    const float bw = w - s(30);
    const float f = storageFill(bar);
    d->AddRectFilled({pos.x + s(14), by}, {pos.x + s(14) + bw, by + s(10)},
                     IM_COL32(210, 196, 168, 255), s(3));
    d->AddRectFilled({pos.x + s(14), by}, {pos.x + s(14) + bw * f, by + s(10)}, toU32(bar.color),
                     s(3));
    const std::string stock = inv.totalStorageText.text + " / " + std::to_string(bar.maxValue);
    const float sh = layoutRichText(fonts_, stock, label(28)).y;
    layoutRichText(fonts_, stock, label(28), d, {pos.x + s(14), by + s(14) + (throwH - sh) / 2});
    ImGui::SetCursorScreenPos({pos.x + w - s(24) - throwW, by + s(14)});
    // The button has no caption of its own; its sign is drawn over it afterwards, at the corner
    // ImGui reports for the last item.
    if (tapButton("##throw", {throwW, throwH})) {
        inv.openCloseThrowPanel();
    }
    // The throw button: a basket tipping out.
    const ImVec2 tb = ImGui::GetItemRectMin();
    const ImVec2 tc{tb.x + throwW / 2, tb.y + throwH / 2};
    d->AddTriangleFilled({tc.x - s(10), tc.y - s(8)}, {tc.x + s(10), tc.y - s(8)},
                         {tc.x, tc.y + s(8)}, style::text);
    endPanel();
}

// What the closed side panel shows instead of the goods: the stock as a number over an upright
// bar. `right` is the edge of the visible strip, 57 wide, so a centre 28 to its left lies in the
// middle.
void Hud::storageStub(ImDrawList* d, float right, float top, float height) {
    const auto& inv = *InventoryScript::r;
    const auto& bar = inv.storageBar;
    const RichLabel l = label(26);
    const ImVec2 t = layoutRichText(fonts_, inv.totalStorageText.text, l);
    const float mid = right - s(28);
    layoutRichText(fonts_, inv.totalStorageText.text, l, d, {mid - t.x / 2, top + s(10)});
    const float y0 = top + s(18) + t.y;
    const float y1 = top + height - s(12);
    const float f = storageFill(bar);
    d->AddRectFilled({mid - s(6), y0}, {mid + s(6), y1}, IM_COL32(210, 196, 168, 255), s(3));
    // Screen y grows downwards, so the fill is measured up from the foot y1: a quarter-full bar
    // 100 high starts 25 above it.
    d->AddRectFilled({mid - s(6), y1 - (y1 - y0) * f}, {mid + s(6), y1}, toU32(bar.color), s(3));
}

void Hud::throwPanel() {
    auto& inv = *InventoryScript::r;
    if (!inv.throwPanel.shown) {
        return;
    }
    const float rowH = finger() + s(4);
    const RichLabel title = label(40, s(320));
    const ImVec2 ts = layoutRichText(fonts_, inv.throwPanel.title, title);
    const float th = std::max(ts.y, finger());
    const float buttonW = std::max(s(70), finger());
    const float colW = s(110) + buttonW;
    // Beside the storage panel it belongs to: the goods in one column, or in two where one
    // finds no room clear of the other panels.
    int columns = 1;
    int rows = 0;
    float w = 0;
    float h = 0;
    // Changes the four variables above for c columns. The width never drops below the title with
    // its close button, however few columns there are.
    const auto size = [&](int c) {
        columns = c;
        rows = static_cast<int>(goods.size() + c - 1) / c;
        w = std::max(ts.x + s(30) + finger(), colW * static_cast<float>(c) + s(24));
        h = th + rowH * static_cast<float>(rows) + s(26);
    };
    const auto want = [&] { return ImVec2{sidePanelRight_ + s(6), rightColumnTop_}; };
    size(1);
    auto place = clearPlace(want(), {w, h});
    // If two columns find no room either, the panel keeps the two-column size and stands at the
    // wanted place, over whatever is there.
    if (!place) {
        size(2);
        place = clearPlace(want(), {w, h});
    }
    const ImVec2 pos = place.value_or(want());
    beginPanel("throwPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    layoutRichText(fonts_, inv.throwPanel.title, title, d,
                   {pos.x + s(12), pos.y + s(6) + (th - ts.y) / 2});
    if (closeButton("##closeThrow", {pos.x + w - s(6), pos.y + s(6)})) {
        inv.openCloseThrowPanel();
    }
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) / rows);
        const float x = pos.x + s(12) + colW * column;
        const float y = pos.y + th + s(14) + rowH * static_cast<float>(static_cast<int>(i) % rows);
        const float icon = s(26);
        drawResourceIcon(d, goods[i].icon, {x + s(8), y + (rowH - s(4) - icon) / 2}, icon);
        const RichLabel amount = label(32);
        // Indexed by the good's place in `goods`, so the script's rows must follow the same order
        // and number.
        const float ah = layoutRichText(fonts_, inv.throwPanel.rows[i], amount).y;
        layoutRichText(fonts_, inv.throwPanel.rows[i], amount, d,
                       {x + s(48), y + (rowH - s(4) - ah) / 2});
        ImGui::SetCursorScreenPos({x + colW - buttonW - s(8), y});
        // The buttons share one label, and the row's number gives each an identity of its own;
        // without it ImGui could not tell them apart.
        ImGui::PushID(static_cast<int>(i));
        if (richButton("##throwFive", "-5", {buttonW, rowH - s(4)}, true, 30)) {
            inv.throwResource(goods[i].name);
        }
        ImGui::PopID();
    }
    endPanel();
}

void Hud::placementControls() {
    auto& cs = *ConstructionScript::r;
    if (!cs.placementControls.shown) {
        return;
    }
    const float b = tall(56);
    const float w = b * 3 + s(40);
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2, static_cast<float>(height_) - b - s(24)};
    // The access text of a ghost house sits above the controls.
    if (cs.accessText.shown && !cs.accessText.text.empty()) {
        const RichLabel l = label(28, s(420));
        const ImVec2 size = layoutRichText(fonts_, cs.accessText.text, l);
        // Centred over the controls, with its lower edge s(12) above them: the box is s(14) taller
        // than its text and starts s(26) plus the text's height higher.
        const ImVec2 ap{(static_cast<float>(width_) - size.x) / 2 - s(10), pos.y - size.y - s(26)};
        beginPanel("accessText", ap, {size.x + s(20), size.y + s(14)}, style::panel);
        layoutRichText(fonts_, cs.accessText.text, l, ImGui::GetWindowDrawList(),
                       {ap.x + s(10), ap.y + s(7)});
        endPanel();
    }
    beginPanel("placementControls", pos, {w, b + s(14)}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    // `enabled` only dims the button. A press is still returned, so confirmBld is called even
    // while canConfirm is false, and it is for the script to answer.
    const auto iconButton = [&](const char* id, ImU32 colour, bool enabled) {
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, enabled ? 1.0f : 0.45f);
        const bool pressed = tapButton(id, {b, b});
        ImGui::PopStyleVar();
        const ImVec2 a = ImGui::GetItemRectMin();
        d->AddRect(a, {a.x + b, a.y + b}, colour, s(6), 0, s(2));
        ImGui::SameLine();
        return pressed;
    };
    const ImU32 ink = style::text;
    if (iconButton("##rotate", ink, true)) {
        cs.rotateBld();
    }
    // SameLine does not count as an item, so this is still the corner of the button just drawn. It
    // must be read before the next button.
    ImVec2 a = ImGui::GetItemRectMin();
    // Angles turn clockwise here, since y points down. The arc ends at 5.5 radians, up and to the
    // right, where the arrow's head is set.
    d->PathArcTo({a.x + b / 2, a.y + b / 2}, b * 0.28f, 0.6f, 5.5f, 16);
    d->PathStroke(ink, 0, s(4));
    d->AddTriangleFilled({a.x + b * 0.72f, a.y + b * 0.22f}, {a.x + b * 0.86f, a.y + b * 0.5f},
                         {a.x + b * 0.56f, a.y + b * 0.46f}, ink);
    const bool confirmPressed = iconButton("##confirm", style::good, cs.canConfirm);
    markTarget("confirmPlacement");
    if (confirmPressed) {
        cs.confirmBld();
    }
    a = ImGui::GetItemRectMin();
    d->AddPolyline(std::array<ImVec2, 3>{ImVec2{a.x + b * 0.22f, a.y + b * 0.52f},
                                         ImVec2{a.x + b * 0.42f, a.y + b * 0.72f},
                                         ImVec2{a.x + b * 0.78f, a.y + b * 0.3f}}
                       .data(),
                   3, style::good, 0, s(6));
    if (iconButton("##cancel", style::bad, true)) {
        cs.cancelBld();
    }
    a = ImGui::GetItemRectMin();
    d->AddLine({a.x + b * 0.28f, a.y + b * 0.28f}, {a.x + b * 0.72f, a.y + b * 0.72f}, style::bad,
               s(6));
    d->AddLine({a.x + b * 0.72f, a.y + b * 0.28f}, {a.x + b * 0.28f, a.y + b * 0.72f}, style::bad,
               s(6));
    endPanel();
    // Called after endPanel, when the controls are already in space_, so that the refusal is
    // placed clear of them.
    placementRefusal({pos.x + w, pos.y}, b + s(14));
}

void Hud::placementRefusal(ImVec2 barRight, float barHeight) {
    // What confirming would answer, asked the same way but without confirming, so that the
    // player need not press the tick to learn why the ghost is red.
    const auto refusal = ConstructionScript::r->confirmRefusal();
    // Nothing is shown when confirming would succeed, nor when the refusal carries no words.
    if (!refusal || refusal->infoBox.empty()) {
        return;
    }
    RichLabel l = label(30, s(300));
    l.color = style::bad;
    const ImVec2 size = layoutRichText(fonts_, refusal->infoBox, l);
    const ImVec2 box{size.x + s(20), size.y + s(14)};
    // Asks for the place right of the controls, level with their middle; clearPlace moves it if
    // another panel or the window's edge is in the way.
    const ImVec2 want{barRight.x + s(10), barRight.y + (barHeight - box.y) / 2};
    const ImVec2 pos = clearPlace(want, box).value_or(want);
    beginPanel("placementRefusal", pos, box, style::panel);
    layoutRichText(fonts_, refusal->infoBox, l, ImGui::GetWindowDrawList(),
                   {pos.x + s(10), pos.y + s(7)});
    endPanel();
}

}  // namespace nc::app
