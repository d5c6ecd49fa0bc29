/*
 * Describes the screens around a campaign: the episode panel and its restart question, the game
 * over panel, the campaign and sandbox menus, the display settings and the history page.
 * campaignFlowPanels registers them, and their describers read the GlobalScript singleton when the
 * visitor asks for a value. Several records mix a panel's own view with flags kept by GlobalScript
 * itself, so the same flag can appear in more than one record.
 */
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "panel_groups.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

namespace {

const GlobalScript& global() {
    return *GlobalScript::r;
}

template <class V>
void menuButton(V& v, const MenuButtonView& button) {
    v("shown", [&] { return button.shown; });
    v("text", [&] { return button.text; });
}

// The highlights shown, by their numbers 1..9.
std::vector<int> highlightsShown(const MenuHighlights& h) {
    // Entry 0 is skipped and the index itself is the number reported. With entries 2 and 5 set the
    // result is {2, 5}; with none set it is an empty list.
    std::vector<int> shown;
    for (std::size_t i = 1; i < h.size(); ++i) {
        if (h[i]) {
            shown.push_back(static_cast<int>(i));
        }
    }
    return shown;
}

template <class V>
void episodePanel(V& v) {
    v("shown", [] { return global().episodePanel.shown; });
    v("title", [] { return global().episodePanel.title; });
    v("titleAlpha", [] { return global().episodePanel.titleAlpha; });
    v("description", [] { return global().episodePanel.description; });
    // The goal texts live in episodeGoals and not in episodePanel. goalsPanel records the same
    // three values, there under the names list, status and header.
    v("goalsList", [] { return global().episodeGoals.list; });
    v("goalStatus", [] { return global().episodeGoals.status; });
    v("header", [] { return global().episodeGoals.header; });
    v("headerAlignment", [] {
        // Anything other than bottomLeft is reported as middleJustified, so a third alignment
        // would need its own case here or it would be misnamed.
        return global().episodePanel.headerAlignment == HeaderAlignment::bottomLeft
                   ? "bottomLeft"
                   : "middleJustified";
    });
    v("backdropShown", [] { return global().episodePanel.backdropShown; });
    v("ornamentShown", [] { return global().episodePanel.ornamentShown; });
    v("fillerShown", [] { return global().episodePanel.fillerShown; });
    v.record(
        "restartButton", [] { return global().episodePanel.restartButton; }, menuButton<V>);
    v.record(
        "closeButton", [] { return global().episodePanel.closeButton; }, menuButton<V>);
    v.record(
        "mainButton", [] { return global().episodePanel.mainButton; }, menuButton<V>);
    // The same flag as shown in the resetEpPanel record, repeated so that a reader of the episode
    // panel sees that the question is open.
    v("resetEpPanelShown", [] { return global().resetEpPanel.shown; });
    v("epComplIndicatorShown", [] { return global().epComplIndicator.shown; });
}

template <class V>
void resetEpPanel(V& v) {
    v("shown", [] { return global().resetEpPanel.shown; });
}

template <class V>
void gameOverPanel(V& v) {
    v("shown", [] { return global().gameOverPanel.shown; });
    v("text", [] { return global().gameOverPanel.text; });
}

template <class V>
void campSelection(V& v) {
    v("shown", [] { return global().campSelection.shown; });
    // The menu screen's flags are recorded next to the page's own. None is derived from another
    // here, so a reader who wants to know what is in view should check them together.
    v("menuScreenShown", [] { return global().menuScreen.shown; });
    v("mainPageShown", [] { return global().menuScreen.mainPageShown; });
    v("title", [] { return global().campSelection.title; });
    v("picture", [] { return global().campSelection.picture; });
    v("pictureEnabled", [] { return global().campSelection.pictureEnabled; });
    v("description", [] { return global().campSelection.description; });
    v("length", [] { return global().campSelection.length; });
    v.record(
        "startButton", [] { return global().campSelection.startButton; }, menuButton<V>);
    v.record(
        "continueButton", [] { return global().campSelection.continueButton; }, menuButton<V>);
    // Turned from a row of flags into the numbers that are on, so a reader need not count
    // positions.
    v("highlights", [] { return highlightsShown(global().campSelection.highlights); });
    // Written as the view holds it, without the conversion the highlights get, so its first
    // element is entry 0 of the container.
    v("doneMarks", [] { return global().campSelection.doneMarks; });
    v("confirmPanelShown", [] { return global().campSelection.confirmPanelShown; });
    // Kept by GlobalScript and shared: the sandbox menu records the same flag, so it does not tell
    // by itself which menu is meant.
    v("isRestart", [] { return global().isRestart; });
    v("canStart", [] { return global().canStart; });
    v("fromTut", [] { return global().fromTut; });
}

template <class V>
void sandboxMenu(V& v) {
    v("shown", [] { return global().sandboxMenu.shown; });
    v("title", [] { return global().sandboxMenu.title; });
    // Passed to the visitor whole, without a describer of its own, so the field has whatever form
    // the visitor gives the container.
    v("cityButtons", [] { return global().sandboxMenu.cityButtons; });
    v("hintShown", [] { return global().sandboxMenu.hintShown; });
    v("picture", [] { return global().sandboxMenu.picture; });
    v("pictureEnabled", [] { return global().sandboxMenu.pictureEnabled; });
    v.record(
        "startButton", [] { return global().sandboxMenu.startButton; }, menuButton<V>);
    v.record(
        "continueButton", [] { return global().sandboxMenu.continueButton; }, menuButton<V>);
    v("highlights", [] { return highlightsShown(global().sandboxMenu.highlights); });
    v("freeModeSwitchShown", [] { return global().sandboxMenu.freeModeSwitchShown; });
    v("freeModeSwitchOn", [] { return global().sandboxMenu.freeModeSwitchOn; });
    v("confirmPanelShown", [] { return global().sandboxMenu.confirmPanelShown; });
    // The choice is stored in GlobalScript, not in the menu's view, so it can be read while the
    // menu is hidden.
    v("selectedSandboxCity", [] { return global().selectedSandboxCity; });
    v("isRestart", [] { return global().isRestart; });
}

// Gathers values from the display settings, the diagnostics and GlobalScript itself. It has no
// shown field, as it stands for no single panel.
template <class V>
void display(V& v) {
    v("vSyncCount", [] { return global().display.vSyncCount; });
    v("targetFrameRate", [] { return global().display.targetFrameRate; });
    v("qualityLevel", [] { return global().display.qualityLevel; });
    v("checkFps", [] { return global().checkFps; });
    v("fpsText", [] { return global().diagnostics.fpsText; });
    v("qualTxt", [] { return global().diagnostics.qualTxt; });
    v("complexWaterShown", [] { return global().diagnostics.complexWaterShown; });
    v("simpleWaterShown", [] { return global().diagnostics.simpleWaterShown; });
}

template <class V>
void historyPanel(V& v) {
    // The chart and the picked row are recorded even when this is false, so they do not prove that
    // the page is open.
    v("shown", [] { return global().historyPanel.shown; });
    v("chart", [] { return global().historyPanel.chart; });
    v("pickedRow", [] { return global().historyPanel.pickedRow; });
}

}  // namespace

template <class V>
void campaignFlowPanels(V& v) {
    v.panel("episodePanel", episodePanel<V>);
    v.panel("resetEpPanel", resetEpPanel<V>, "the confirmation for restarting the episode");
    v.panel("gameOverPanel", gameOverPanel<V>);
    // The confirmation has no record of its own, just the flag confirmPanelShown, so the note
    // names the operations that answer it. Change the note together with those names.
    v.panel("campSelection", campSelection<V>,
            "confirmPanelShown: the question before a campaign with a save starts anew; "
            "GlobalScript.startCamp answers yes, GlobalScript.cancelRestart no");
    v.panel("sandboxMenu", sandboxMenu<V>,
            "confirmPanelShown: the same question for a sandbox; GlobalScript.startSandboxCity "
            "false answers yes");
    v.panel("display", display<V>);
    v.panel("historyPanel", historyPanel<V>, "the page of the city's history charts (/history)");
}

// One line per visitor used by describePanels. Without them the template would be compiled for
// neither, and the link would fail.
template void campaignFlowPanels(RecordWriter&);
template void campaignFlowPanels(FieldLister&);

}  // namespace nc::headless
