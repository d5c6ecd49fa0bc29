/*
 * Draws the tutorial's two panels: the large one that explains a step, with its picture, and the
 * small corner one that keeps the task in view. Which of them appear, and their texts, come from
 * TutorialScript; the buttons only call closeLargePanel and openLargePanel on it. tutorialPanels
 * draws the large panel first, so a press on the small one shows its effect in the next frame.
 * Both buttons are registered with markTarget, so an indicator can point at them.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "campaign/global_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::app {

namespace {

// What each step's picture shows: a building of the game, else one of the resource icons.
struct StepPicture {
    // Compared letter by letter with the panel's picture name, so a renamed picture needs its
    // entry here renamed too.
    std::string_view name;
    int type;  // a building type, or -1
    int icon;  // the icon when there is no building
};

// Looked up by name, so the order has no effect. The array's size is tied to stepCount: more
// entries than steps do not compile.
constexpr std::array<StepPicture, TutorialScript::stepCount> stepPictures{{
    {"welcomeSprite", bld::palace, 0},
    {"buildMarketSprite", bld::market, 0},
    {"buildWellSprite", bld::well, 0},
    {"householdsSprite", bld::abode, 0},
    {"buildShackSprite", bld::hut, 0},
    {"FarmSprite", bld::grainFarm, 0},
    {"detailsPanelSprite", -1, 0},
    {"lumberMillSprite", bld::clayPit, 0},
    {"buildTradeStationSprite", bld::tradeStation, 0},
    {"worldMapSprite", -1, 8},
    {"buyStoneSprite", -1, 5},
    {"warehouseSprite", bld::warehouse, 0},
    {"advisorSprite", bld::civicCenter, 0},
    {"authoritySprite", -1, 9},
    {"sculptureSprite", bld::brickyard, 0},
    {"barracksSprite", bld::barracks, 0},
    {"exploreSprite", bld::expeditionBase, 0},
    {"greatProjSprite", bld::constructionCamp, 0},
    {"nextEpSprite", -1, 13},
    {"tutDoneSprite", -1, 13},
}};

}  // namespace

void Hud::tutorialPanels() {
    const auto& tutorial = *TutorialScript::r;
    if (!tutorial.tutorialActive) {
        return;
    }
    tutorialLargePanel();
    tutorialSmallPanel();
}

void Hud::tutorialPicture(ImDrawList* d, const std::string& picture, ImVec2 at, float side) {
    const auto found = std::find_if(stepPictures.begin(), stepPictures.end(),
                                    [&](const StepPicture& p) { return p.name == picture; });
    // An unknown name draws nothing, not even the frame.
    if (found == stepPictures.end()) {
        return;
    }
    d->AddRectFilled(at, {at.x + side, at.y + side}, style::panelDark, s(6));
    d->AddRect(at, {at.x + side, at.y + side}, style::border, s(6), 0, s(1.5f));
    const float pad = side * 0.1f;
    // The building's picture needs both the picture store and an entry in it for this type. If
    // either is absent, control falls through to an icon, so the frame is not left empty.
    if (found->type >= 0 && buildingPictures_) {
        if (const auto p = buildingPictures_->of(found->type)) {
            d->AddImage(p->texture, {at.x + pad, at.y + pad},
                        {at.x + side - pad, at.y + side - pad}, p->uv0, p->uv1);
            return;
        }
    }
    const float icon = side * 0.6f;
    // A building without a picture takes icon 13, since its own icon field is only a filler. With
    // a side of 150 the icon is 90 wide and starts 30 in from the edge.
    drawResourceIcon(d, found->type >= 0 ? 13 : found->icon,
                     {at.x + (side - icon) / 2, at.y + (side - icon) / 2}, icon);
}

void Hud::tutorialLargePanel() {
    auto& tutorial = *TutorialScript::r;
    const auto& panel = tutorial.tutorialSection.largePanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(780), static_cast<float>(width_) - s(16));
    // The picture stands beside the text where there is room, above it in a narrow window.
    const bool beside = w >= s(560);
    // A width of 0 when the picture is not beside the text leaves the whole line to the letters,
    // and keeps it out of the panel's height below.
    const float picture = beside ? s(150) : 0;
    const float textW = w - s(36) - (beside ? picture + s(16) : 0);
    const float maxH = static_cast<float>(height_) - s(16);
    // At the largest scales in a small window the button and the margins give up room first.
    const float button = std::clamp(s(50), finger(), std::max(finger(), maxH * 0.18f));
    const float margins = std::min(s(48), maxH * 0.12f);
    const float room = maxH - button - margins;
    // A large scale in a small window takes smaller letters, never under 12 pixels; what still
    // does not fit scrolls.
    const float least = 12.0f / (0.5f * scale_);
    RichLabel text = label(32, textW);
    ImVec2 t = layoutRichText(fonts_, panel.text, text);
    while (t.y > room && text.size - 2 >= least) {
        text.size -= 2;
        t = layoutRichText(fonts_, panel.text, text);
    }
    // The taller of text and picture sets the height, up to the window's limit. At that limit the
    // text's share is exactly room.
    const float h = std::min(maxH, std::max(t.y, picture) + button + margins);
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2,
                     std::max(s(8), (static_cast<float>(height_) - h) / 2)};
    // Over the city's own panels, as a page is, yet without taking the taps around it.
    recordPage();
    beginPanel("tutorialLargePanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    d->AddRect({pos.x + s(6), pos.y + s(6)}, {pos.x + w - s(6), pos.y + h - s(6)}, style::border,
               s(6), 0, s(2));
    float textX = pos.x + s(18);
    if (beside) {
        tutorialPicture(d, panel.picture, {pos.x + s(18), pos.y + margins * 0.4f}, picture);
        textX += picture + s(16);
    }
    // Of the margins 0.4 lies above the text, 0.3 between text and button, and 0.3 under the
    // button.
    const float textH = h - button - margins;
    if (t.y <= textH) {
        layoutRichText(fonts_, panel.text, text, d, {textX, pos.y + margins * 0.4f});
    } else {
        ImGui::SetCursorScreenPos({textX, pos.y + margins * 0.4f});
        // The child is wider than the wrapped text, which leaves a strip for the scrollbar.
        // EndChild has to follow in every case, whatever BeginChild returns.
        ImGui::BeginChild("##tutorialText", {textW + s(14), textH}, false);
        richText(fonts_, panel.text, text);
        ImGui::EndChild();
    }
    const float bw = std::min(s(260), w - s(36));
    ImGui::SetCursorScreenPos({pos.x + (w - bw) / 2, pos.y + h - button - margins * 0.3f});
    const bool pressed = richButton("##tutorialContinue", "<b>Continue</b>", {bw, button}, true, 36,
                                    IM_COL32(190, 214, 160, 255));
    // Must come straight after the button, as markTarget reads the rectangle of ImGui's last item.
    markTarget("tutorialContinue");
    endPanel();
    // The script is told only after endPanel, when nothing more is read from the panel.
    if (pressed) {
        tutorial.closeLargePanel();
    }
}

void Hud::tutorialSmallPanel() {
    auto& tutorial = *TutorialScript::r;
    const auto& section = tutorial.tutorialSection;
    const float b = finger();
    // The tutorial's mark among the corner buttons heads the task: which step of how many.
    const std::string mark = "<b>Tutorial</b>   " + std::to_string(tutorial.currentStep + 1) +
                             " / " + std::to_string(TutorialScript::stepCount);
    // A shown panel with an empty text counts as no task; then only the mark remains, without the
    // button.
    const bool task = section.smallPanel.shown && !section.smallPanel.text.empty();
    if (!section.cornerElementShown) {
        return;
    }
    const float w = std::min(s(330), static_cast<float>(width_) * 0.4f);
    // The s(28) is made up of s(10) left of the text, s(10) between text and button and s(8) right
    // of the button.
    const float textW = w - b - s(28);
    const RichLabel markLabel = label(32, textW);
    const RichLabel taskLabel = label(34, textW);
    const ImVec2 m = layoutRichText(fonts_, mark, markLabel);
    const ImVec2 t = task ? layoutRichText(fonts_, section.smallPanel.text, taskLabel) : ImVec2{};
    // With a task the panel is at least as tall as its button; without one the mark alone decides.
    const float h = (task ? std::max(b, m.y + t.y + s(6)) : m.y) + s(16);
    const ImVec2 want{s(8), std::max(s(52), finger()) + s(8)};
    const ImVec2 pos = clearPlace(want, {w, h}).value_or(want);
    beginPanel("tutorialSmallPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    RichLabel faint = markLabel;
    faint.color = IM_COL32(142, 98, 0, 255);
    layoutRichText(fonts_, mark, faint, d, {pos.x + s(10), pos.y + s(8)});
    if (task) {
        layoutRichText(fonts_, section.smallPanel.text, taskLabel, d,
                       {pos.x + s(10), pos.y + s(12) + m.y});
    }
    // The task's button brings its explanation back.
    bool pressed = false;
    if (task) {
        ImGui::SetCursorScreenPos({pos.x + w - b - s(8), pos.y + (h - b) / 2});
        pressed = richButton("##tutorialExplain", "<b>?</b>", {b, b}, true, 40);
        markTarget("tutorialExplain");
    }
    endPanel();
    // An explanation that is already open is left alone.
    if (pressed && !section.largePanel.shown) {
        tutorial.openLargePanel();
    }
}

}  // namespace nc::app
