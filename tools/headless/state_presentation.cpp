#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "state_document.hpp"

namespace nc::headless {

namespace {

std::vector<std::string> rowsOf(const std::array<std::string, 8>& rows) {
    return {rows.begin(), rows.end()};
}

}  // namespace

const std::vector<std::string>& panelDescriptions() {
    static const std::vector<std::string> lines = {
        "timeButton    monthText playingIndicatorShown pausedIndicatorShown speedText",
        "pausePanel    shown hintShown hintText",
        "daySlider     value minValue maxValue",
        "topBar        text (treasury, authority, axemen, archers, a line each)",
        "storagePanel  totalText resourceList barValue barMax barColor",
        "throwPanel    shown title rows (the eight goods in display order)",
    };
    return lines;
}

void addPanels(JsonObject& panels) {
    auto& alloc = panels.allocator();
    const auto& time = *TimeScript::r;
    const auto& store = *InventoryScript::r;

    JsonObject timeButton(alloc);
    timeButton.add("monthText", time.timeButton.monthText)
        .add("playingIndicatorShown", time.timeButton.playingIndicatorShown)
        .add("pausedIndicatorShown", time.timeButton.pausedIndicatorShown)
        .add("speedText", time.timeButton.speedText);
    JsonObject pausePanel(alloc);
    pausePanel.add("shown", time.pausePanel.shown)
        .add("hintShown", time.pausePanel.hintShown)
        .add("hintText", time.pausePanel.hintText);
    JsonObject daySlider(alloc);
    daySlider.add("value", time.daySlider.value)
        .add("minValue", time.daySlider.minValue)
        .add("maxValue", time.daySlider.maxValue);
    JsonObject topBar(alloc);
    topBar.add("text", store.topList.text);
    JsonObject storage(alloc);
    storage.add("totalText", store.totalStorageText.text)
        .add("resourceList", store.resourceList.text)
        .add("barValue", store.storageBar.value)
        .add("barMax", store.storageBar.maxValue)
        .add("barColor", store.storageBar.color);
    JsonObject throwPanel(alloc);
    throwPanel.add("shown", store.throwPanel.shown)
        .add("title", store.throwPanel.title)
        .add("rows", rowsOf(store.throwPanel.rows));

    panels.add("timeButton", timeButton)
        .add("pausePanel", pausePanel)
        .add("daySlider", daySlider)
        .add("topBar", topBar)
        .add("storagePanel", storage)
        .add("throwPanel", throwPanel);
}

void addFeedback(JsonObject& ui) {
    auto& alloc = ui.allocator();
    const auto& box = UIScript::r->infoBoxView;
    JsonObject infoBox(alloc);
    infoBox.add("text", box.text)
        .add("xAdj", box.xAdj)
        .add("yAdj", box.yAdj)
        .add("count", box.count);
    ui.add("infoBox", infoBox);
}

void addAudio(JsonObject& audio) {
    audio.add("played", SoundScript::r->played);
}

}  // namespace nc::headless
