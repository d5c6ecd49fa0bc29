#include <array>
#include <string>

#include "campaign/global_script.hpp"
#include "state_document.hpp"

namespace nc::headless {

namespace {

using Alloc = rapidjson::Document::AllocatorType;

rapidjson::Value button(const MenuButtonView& b, Alloc& alloc) {
    JsonObject o(alloc);
    o.add("shown", b.shown).add("text", b.text);
    return o.take();
}

// The highlights shown, by their numbers 1..9.
rapidjson::Value highlightsShown(const MenuHighlights& h, Alloc& alloc) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (std::size_t i = 1; i < h.size(); ++i) {
        if (h[i]) {
            list.PushBack(static_cast<int>(i), alloc);
        }
    }
    return list;
}

rapidjson::Value flags(const std::array<bool, 9>& values, Alloc& alloc) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const bool v : values) {
        list.PushBack(v, alloc);
    }
    return list;
}

}  // namespace

rapidjson::Value episodePanelRecord(Alloc& alloc) {
    const auto& g = *GlobalScript::r;
    const auto& p = g.episodePanel;
    JsonObject o(alloc);
    o.add("shown", p.shown)
        .add("title", p.title)
        .add("titleAlpha", p.titleAlpha)
        .add("description", p.description)
        .add("goalsList", g.episodeGoals.list)
        .add("goalStatus", g.episodeGoals.status)
        .add("header", g.episodeGoals.header)
        .add("headerAlignment",
             p.headerAlignment == HeaderAlignment::bottomLeft ? "bottomLeft" : "middleJustified")
        .add("backdropShown", p.backdropShown)
        .add("ornamentShown", p.ornamentShown)
        .add("fillerShown", p.fillerShown)
        .add("restartButton", button(p.restartButton, alloc))
        .add("closeButton", button(p.closeButton, alloc))
        .add("mainButton", button(p.mainButton, alloc))
        .add("resetEpPanelShown", g.resetEpPanel.shown)
        .add("epComplIndicatorShown", g.epComplIndicator.shown);
    return o.take();
}

rapidjson::Value gameOverPanelRecord(Alloc& alloc) {
    const auto& p = GlobalScript::r->gameOverPanel;
    JsonObject o(alloc);
    o.add("shown", p.shown).add("text", p.text);
    return o.take();
}

rapidjson::Value campSelectionRecord(Alloc& alloc) {
    const auto& g = *GlobalScript::r;
    const auto& v = g.campSelection;
    JsonObject o(alloc);
    o.add("shown", v.shown)
        .add("menuScreenShown", g.menuScreen.shown)
        .add("mainPageShown", g.menuScreen.mainPageShown)
        .add("title", v.title)
        .add("picture", v.picture)
        .add("pictureEnabled", v.pictureEnabled)
        .add("description", v.description)
        .add("length", v.length)
        .add("startButton", button(v.startButton, alloc))
        .add("continueButton", button(v.continueButton, alloc))
        .add("highlights", highlightsShown(v.highlights, alloc))
        .add("doneMarks", flags(v.doneMarks, alloc))
        .add("confirmPanelShown", v.confirmPanelShown)
        .add("isRestart", g.isRestart)
        .add("canStart", g.canStart)
        .add("fromTut", g.fromTut);
    return o.take();
}

rapidjson::Value sandboxMenuRecord(Alloc& alloc) {
    const auto& g = *GlobalScript::r;
    const auto& v = g.sandboxMenu;
    JsonObject o(alloc);
    o.add("shown", v.shown)
        .add("title", v.title)
        .add("cityButtons", flags(v.cityButtons, alloc))
        .add("hintShown", v.hintShown)
        .add("picture", v.picture)
        .add("pictureEnabled", v.pictureEnabled)
        .add("startButton", button(v.startButton, alloc))
        .add("continueButton", button(v.continueButton, alloc))
        .add("highlights", highlightsShown(v.highlights, alloc))
        .add("freeModeSwitchShown", v.freeModeSwitchShown)
        .add("freeModeSwitchOn", v.freeModeSwitchOn)
        .add("confirmPanelShown", v.confirmPanelShown)
        .add("selectedSandboxCity", g.selectedSandboxCity)
        .add("isRestart", g.isRestart);
    return o.take();
}

rapidjson::Value resetEpPanelRecord(Alloc& alloc) {
    JsonObject o(alloc);
    o.add("shown", GlobalScript::r->resetEpPanel.shown);
    return o.take();
}

rapidjson::Value displayRecord(Alloc& alloc) {
    const auto& g = *GlobalScript::r;
    JsonObject o(alloc);
    o.add("vSyncCount", g.display.vSyncCount)
        .add("targetFrameRate", g.display.targetFrameRate)
        .add("qualityLevel", g.display.qualityLevel)
        .add("checkFps", g.checkFps)
        .add("fpsText", g.diagnostics.fpsText)
        .add("qualTxt", g.diagnostics.qualTxt)
        .add("complexWaterShown", g.diagnostics.complexWaterShown)
        .add("simpleWaterShown", g.diagnostics.simpleWaterShown);
    return o.take();
}

}  // namespace nc::headless
