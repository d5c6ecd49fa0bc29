/*
 * Draws the button that opens the menu and the full-page menu behind it, with pages for campaigns,
 * sandbox cities and settings. menuScreen chooses one page per call from the flags in GlobalScript
 * and from settingsShown_, which belongs to Hud. The campaign and sandbox pages are built alike:
 * menuPageLayout measures the page, menuListButton fills the list, menuInfo draws the title and
 * picture, and menuStartButtons places its buttons where menuInfo says there is room. Taps are
 * passed on to GlobalScript, whose views the pages read again as they draw.
 */
#include <algorithm>
#include <string>

#include "campaign/campaign_menus.hpp"
#include "campaign/global_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "presentation/ui_script.hpp"

namespace nc::app {

namespace {

constexpr ImU32 coverColour = IM_COL32(214, 190, 146, 255);
constexpr ImU32 chosenTint = IM_COL32(250, 222, 150, 255);
// The maps are drawn as on old papyrus: their colours warmed and a little faded.
constexpr ImU32 pictureTint = IM_COL32(255, 236, 200, 255);

}  // namespace

void Hud::menuButton() {
    // Three bars left of the episode button: back to the menu screen.
    const float b = tall(44);
    // Two button widths and two gaps left of timeButtonLeft_, one of each for the button in
    // between. timeButtonLeft_ therefore has to be set before this runs.
    const ImVec2 pos{timeButtonLeft_ - 2 * (b + s(12)), s(2)};
    beginPanel("menuButton", pos, {b, b}, style::panelDark);
    ImGui::SetCursorScreenPos(pos);
    const bool pressed = tapArea("##menu", {b, b});
    ImDrawList* d = ImGui::GetWindowDrawList();
    for (int i = 0; i < 3; ++i) {
        // The bars lie at 0.3, 0.5 and 0.7 of the height, evenly about the middle.
        const float y = pos.y + b * (0.3f + 0.2f * static_cast<float>(i));
        d->AddLine({pos.x + b * 0.25f, y}, {pos.x + b * 0.75f, y}, style::text, s(3.5f));
    }
    endPanel();
    // Acted on after endPanel, so the panel is complete before the menu screen opens.
    if (pressed) {
        GlobalScript::r->openMenuScreen();
    }
}

void Hud::menuScreen() {
    auto& global = *GlobalScript::r;
    if (!global.menuScreen.shown) {
        // Cleared while the menu is closed, so that it opens on its main page again and not on the
        // settings.
        settingsShown_ = false;
        return;
    }
    // The menu is a full page: its cover takes every tap that misses its buttons, and the
    // questions asked over it stand in front.
    const ImVec2 window{static_cast<float>(width_), static_cast<float>(height_)};
    pageCover("menuScreenCover", coverColour);
    beginPanel("menuScreen", {0, 0}, window, style::clear);
    // The order decides which page wins: campaigns, then sandbox, then settings. The main page is
    // what remains when none of them is open.
    if (global.campSelection.shown) {
        campaignPage();
    } else if (global.sandboxMenu.shown) {
        sandboxPage();
    } else if (settingsShown_) {
        settingsPage();
    } else {
        menuMainPage();
    }
    endPanel();
}

void Hud::menuMainPage() {
    auto& global = *GlobalScript::r;
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float w = static_cast<float>(width_);
    RichLabel title = label(110);
    title.centred = true;
    const std::string name = "<b>Nilecrest</b>";
    const ImVec2 t = layoutRichText(fonts_, name, title);
    const float bh = tall(64);
    const float gap = s(12);
    // The height of the whole column: the title, the space under it, four buttons and the three
    // gaps between them. A fifth button needs both numbers raised, or the column is no longer
    // centred.
    const float column = t.y + s(10) + 4 * bh + 3 * gap;
    // Centred in the window, but never closer than s(16) to the top; on a low window the column
    // runs on downwards from there.
    float y = std::max(s(16), (static_cast<float>(height_) - column) / 2);
    layoutRichText(fonts_, name, title, d, {(w - t.x) / 2, y});
    y += t.y + s(10);
    const float bw = std::min(s(380), w - s(32));
    const float x = (w - bw) / 2;
    // Each call moves y down for the next one, so the order of the calls is the order on the
    // screen.
    const auto button = [&](const char* id, const std::string& text) {
        ImGui::SetCursorScreenPos({x, y});
        y += bh + gap;
        return richButton(id, text, {bw, bh}, true, 44);
    };
    if (button("##campaigns", "Campaigns")) {
        global.openCampSelection();
    }
    if (button("##sandbox", "Sandbox")) {
        global.openSandboxMenu();
    }
    if (button("##settings", "Settings")) {
        settingsShown_ = true;
    }
    // The name can be empty, and the button then reads "Back to the city".
    const std::string city = global.currentEpisode().cityName;
    if (button("##backToCity",
               "<b>Back to " + (city.empty() ? std::string("the city") : city) + "</b>")) {
        global.closeMenuScreen();
    }
}

// Measures the list and the area beside it from the window size alone, so the campaign and sandbox
// pages share the same places.
Hud::MenuPage Hud::menuPageLayout() const {
    MenuPage page;
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    // The list starts below the back button: tall(52) is that button's height and s(20) its
    // margin, so a change in menuBackButton has to be made here too.
    page.listAt = {s(20), s(20) + tall(52) + s(12)};
    page.rowHeight = tall(48);
    page.gap = s(6);
    // Two columns of buttons when nine rows do not fit the window's height.
    const float room = h - page.listAt.y - s(20);
    // The gap is added to the room because n rows have n - 1 gaps between them. With room 300,
    // rows of 48 and gaps of 6, 306 / 54 gives 5 rows, and nine slots then need 2 columns. The
    // lower limit of 1 keeps the divisions by page.rows valid on a very low window.
    page.rows = std::clamp(static_cast<int>((room + page.gap) / (page.rowHeight + page.gap)), 1, 9);
    const int columns = (9 + page.rows - 1) / page.rows;
    // The columns together get at most 42 percent of the window, less the left margin, so the rest
    // stays free for the picture and text.
    page.columnWidth = std::min(s(250), (w * 0.42f - s(20)) / static_cast<float>(columns));
    // The s(8) between columns is the same distance menuListButton uses; if the two differ, the
    // list and this area drift apart.
    page.infoAt = {page.listAt.x + page.columnWidth * static_cast<float>(columns) +
                       s(8) * static_cast<float>(columns - 1) + s(24),
                   s(20)};
    page.infoSize = {w - page.infoAt.x - s(20), h - page.infoAt.y - s(20)};
    return page;
}

// Slots fill a column from top to bottom before the next begins: with 5 rows, slot 7 is the third
// button of the second column.
bool Hud::menuListButton(const MenuPage& page, int slot, const std::string& text, bool chosen,
                         bool done) {
    const int column = slot / page.rows;
    const int row = slot % page.rows;
    const ImVec2 at{page.listAt.x + (page.columnWidth + s(8)) * static_cast<float>(column),
                    page.listAt.y + (page.rowHeight + page.gap) * static_cast<float>(row)};
    ImGui::SetCursorScreenPos(at);
    // The buttons share the id "##city", so the slot is what tells them apart and must differ for
    // each button on a page.
    ImGui::PushID(slot);
    const bool pressed = richButton("##city", text, {page.columnWidth, page.rowHeight}, true, 38,
                                    chosen ? chosenTint : IM_COL32_WHITE);
    ImGui::PopID();
    ImDrawList* d = ImGui::GetWindowDrawList();
    const ImVec2 end{at.x + page.columnWidth, at.y + page.rowHeight};
    if (chosen) {
        d->AddRect(at, end, style::border, s(6), 0, s(3));
    }
    if (done) {
        // The campaign has been finished once: a green tick at the button's right end.
        const float t = page.rowHeight * 0.5f;
        const ImVec2 o{end.x - t - s(8), at.y + (page.rowHeight - t) / 2};
        const ImVec2 points[] = {{o.x + t * 0.1f, o.y + t * 0.5f},
                                 {o.x + t * 0.4f, o.y + t * 0.85f},
                                 {o.x + t * 0.95f, o.y + t * 0.15f}};
        d->AddPolyline(points, 3, style::good, 0, s(4));
    }
    return pressed;
}

bool Hud::menuBackButton() {
    ImGui::SetCursorScreenPos({s(20), s(20)});
    return richButton("##back", "<<  Back", {std::max(s(150), finger()), tall(52)}, true, 38);
}

// Draws the title, the picture and the text, and returns where the text began and where the space
// under the picture starts, so that callers can put their own controls there.
Hud::MenuInfo Hud::menuInfo(const MenuPage& page, const std::string& title,
                            const std::string& picture, bool pictureEnabled,
                            const std::string& text) {
    ImDrawList* d = ImGui::GetWindowDrawList();
    const ImVec2 at = page.infoAt;
    const float w = page.infoSize.x;
    float y = at.y;
    y += layoutRichText(fonts_, "<b>" + title + "</b>", label(64, w), d, {at.x, y}).y + s(10);
    // The picture beside the text while the page is wide enough, above it when it is not.
    const float buttons = tall(70) + s(20);
    // The picture is square, so its side is the smallest of three limits: s(340), the height left
    // over and half the width.
    const float side = std::min({s(340), page.infoSize.y - (y - at.y) - buttons, w * 0.5f});
    const ImVec2 p{at.x, y};
    if (pictureEnabled) {
        d->AddRectFilled(p, {p.x + side, p.y + side}, style::panelDark, s(6));
        // Without a texture, the dark square and its border still mark the picture's place.
        if (const ImTextureID texture = pictures_.of(picture)) {
            d->AddImageRounded(texture, {p.x + s(4), p.y + s(4)},
                               {p.x + side - s(4), p.y + side - s(4)}, {0, 0}, {1, 1}, pictureTint,
                               s(4));
        }
        d->AddRect(p, {p.x + side, p.y + side}, style::border, s(6), 0, s(2));
    }
    MenuInfo info;
    // The picture's width is left free even when no picture is enabled, so text and buttons do not
    // jump when one appears.
    info.textAt = {p.x + side + s(16), y};
    info.textWidth = at.x + w - info.textAt.x;
    layoutRichText(fonts_, text, label(36, info.textWidth), d, info.textAt);
    // Counted from the picture, not from the text, whose height plays no part here.
    info.below = y + side + s(16);
    return info;
}

void Hud::campaignPage() {
    auto& global = *GlobalScript::r;
    const auto& view = global.campSelection;
    if (menuBackButton()) {
        global.returnFromCampSelection();
        // Going back may change the state this page is drawn from, so nothing more is drawn in
        // this call.
        return;
    }
    const MenuPage page = menuPageLayout();
    const auto& entries = menus::campaignEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // The index i is both the slot and the place in doneMarks, which must follow the order of
        // the entries. The highlight goes by the entry's own number instead.
        if (menuListButton(page, static_cast<int>(i), entry.title, view.highlights[entry.highlight],
                           view.doneMarks[i])) {
            global.selectCamp(entry.campName);
        }
    }
    // Read after the list has been handled, and view is a reference, so a campaign chosen above
    // can already show its text in this frame.
    std::string text = view.description;
    if (!view.length.empty()) {
        text += "\n\n<color=#6E645A>" + view.length;
    }
    const MenuInfo info = menuInfo(page, view.title, view.picture, view.pictureEnabled, text);
    menuStartButtons(
        page, info.below, view.startButton, view.continueButton,
        [&global] { global.startCampButton(); }, [&global] { global.continueCamp(); });
}

void Hud::sandboxPage() {
    auto& global = *GlobalScript::r;
    const auto& view = global.sandboxMenu;
    if (menuBackButton()) {
        global.returnFromSandboxMenu();
        return;
    }
    const MenuPage page = menuPageLayout();
    // Counts just the cities that are shown, so the list has no holes: if cities 0 and 3 are open,
    // they get slots 0 and 1, while i still finds their flags.
    int slot = 0;
    for (std::size_t i = 0; i < menus::sandboxCities.size(); ++i) {
        if (!view.cityButtons[i]) {
            continue;
        }
        const std::string city = menus::sandboxCities[i];
        const auto* entry = menus::entryOfCity(city);
        // A city may have no entry; the pointer is tested first, and such a city is never
        // highlighted.
        if (menuListButton(page, slot++, city, entry && view.highlights[entry->highlight], false)) {
            global.selectSandboxCity(city);
        }
    }
    if (view.hintShown) {
        // Stands where the first button of the list would be, wrapped to the width of one column.
        layoutRichText(fonts_,
                       "No city yet.\n<size=34>Finish a campaign and its city opens here, to "
                       "build on as you like.",
                       label(38, page.columnWidth), ImGui::GetWindowDrawList(), page.listAt);
    }
    // The empty text leaves the place at info.textAt free for the switch below.
    const MenuInfo info = menuInfo(page, view.title, view.picture, view.pictureEnabled, "");
    if (view.freeModeSwitchShown) {
        // Beside the picture, where the campaign page has its description.
        ImGui::SetCursorScreenPos(info.textAt);
        if (richButton("##freeMode",
                       std::string("Free mode   ") + (view.freeModeSwitchOn ? "ON" : "OFF"),
                       {std::min(s(300), info.textWidth), tall(56)}, true, 36,
                       view.freeModeSwitchOn ? chosenTint : IM_COL32_WHITE)) {
            // Asks for the opposite of the state the button has just shown.
            global.setFreeModeSwitch(!view.freeModeSwitchOn);
        }
    }
    menuStartButtons(
        page, info.below, view.startButton, view.continueButton,
        [&global] { global.startSandboxCity(true); }, [&global] { global.continueSandboxCity(); });
}

// Runs at most one of the two actions per call. Both are called before it returns, so they may
// refer to the caller's locals.
void Hud::menuStartButtons(const MenuPage& page, float y, const MenuButtonView& start,
                           const MenuButtonView& resume, const std::function<void()>& onStart,
                           const std::function<void()>& onContinue) {
    const float bh = tall(70);
    const float bw = std::min(s(230), (page.infoSize.x - s(12)) / 2);
    // The buttons follow the picture, but move up where they would pass the lower end of the info
    // area.
    const float by = std::min(y, page.infoAt.y + page.infoSize.y - bh);
    if (start.shown) {
        ImGui::SetCursorScreenPos({page.infoAt.x, by});
        if (richButton("##start", "<b>" + start.text + "</b>", {bw, bh}, true, 44,
                       IM_COL32(190, 214, 160, 255))) {
            onStart();
            // start and resume refer to the caller's view, which onStart may have changed, so the
            // second button is left out of this frame.
            return;
        }
    }
    if (resume.shown) {
        // Continue keeps its place on the right even when the start button is hidden.
        ImGui::SetCursorScreenPos({page.infoAt.x + bw + s(12), by});
        if (richButton("##continue", "<b>Continue</b>", {bw, bh}, true, 44)) {
            onContinue();
        }
    }
}

}  // namespace nc::app
