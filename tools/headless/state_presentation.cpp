#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "scene/scene.hpp"
#include "state_document.hpp"

namespace nc::headless {

namespace {

std::vector<std::string> rowsOf(const std::array<std::string, 8>& rows) {
    return {rows.begin(), rows.end()};
}

const char* modelName(ZoneModel model) {
    switch (model) {
        case ZoneModel::marketZone:
            return "marketZone";
        case ZoneModel::wellZone:
            return "wellZone";
        case ZoneModel::fancyZone:
            return "fancyZone";
        case ZoneModel::resourceZone:
            return "resourceZone";
        case ZoneModel::marketWellZone:
            return "marketWellZone";
        case ZoneModel::marketFancyZone:
            return "marketFancyZone";
        case ZoneModel::wellFancyZone:
            return "wellFancyZone";
        case ZoneModel::marketWellFancyZone:
            return "marketWellFancyZone";
    }
    return "";
}

rapidjson::Value zonePieces(const ZoneContainer& container,
                            rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& piece : container.tiles) {
        JsonObject p(alloc);
        p.add("x", piece.x)
            .add("z", piece.z)
            .add("length", piece.length)
            .add("model", modelName(piece.model));
        list.PushBack(p.take(), alloc);
    }
    return list;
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
        "infoPanel     open x (the side info panel and its anchored x)",
        "mainUi        shown (the main interface layer)",
        "screenshotUi  shown (the screenshot mode's layer)",
        "soundSettings musicSettingText uiSettingText musicVolume uiVolume",
        "accessText    text (a ghost house's access to market, well and fancy zones)",
        "zoneOverlay   shown pieces ghostPieces (x z length model) zoneFlash zoneFlashOn "
        "tint tintedBlds",
        "worldMap      mapPicture backdropShown mapShown fadeIn fade overlaysShown "
        "returnToCityShown worldButtonShown buildButtonShown cityPanelShown requestPanelShown "
        "interactionFrameShown",
        "takeWorkerPanel shown entries (bldName type shown, alphabetically)",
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

    const auto& ui = *UIScript::r;
    JsonObject infoPanel(alloc);
    infoPanel.add("open", ui.infoPanelOpen).add("x", ui.infoPanelX);
    JsonObject mainUi(alloc);
    mainUi.add("shown", ui.mainUi.shown);
    JsonObject screenshotUi(alloc);
    screenshotUi.add("shown", ui.screenshotUi.shown);
    const auto& sound = *SoundScript::r;
    auto& audio = Scene::r->audio();
    JsonObject soundSettings(alloc);
    soundSettings.add("musicSettingText", sound.musicSettingText)
        .add("uiSettingText", sound.uiSettingText)
        .add("musicVolume", audio.music().volume())
        .add("uiVolume", audio.effects().volume());

    const auto& city = *ConstructionScript::r;
    JsonObject accessText(alloc);
    accessText.add("text", city.accessText.text);
    JsonObject zoneOverlay(alloc);
    zoneOverlay.add("shown", city.zoneContainer.shown)
        .add("pieces", zonePieces(city.zoneContainer, alloc))
        .add("ghostPieces", zonePieces(city.zoneContainerB, alloc))
        .add("zoneFlash", city.zoneFlash)
        .add("zoneFlashOn", city.zoneFlashOn)
        .add("tint", city.tintedBldMaterial)
        .add("tintedBlds", city.zoneTintedBlds);
    rapidjson::Value takeWorkerEntries(rapidjson::kArrayType);
    for (const auto& entry : city.takeWorkerPanel.entries) {
        JsonObject e(alloc);
        e.add("bldName", entry.bldName).add("type", entry.type).add("shown", entry.shown);
        takeWorkerEntries.PushBack(e.take(), alloc);
    }
    JsonObject takeWorkerPanel(alloc);
    takeWorkerPanel.add("shown", city.takeWorkerPanel.shown)
        .add("entries", std::move(takeWorkerEntries));

    panels.add("timeButton", timeButton)
        .add("pausePanel", pausePanel)
        .add("daySlider", daySlider)
        .add("topBar", topBar)
        .add("storagePanel", storage)
        .add("throwPanel", throwPanel)
        .add("infoPanel", infoPanel)
        .add("mainUi", mainUi)
        .add("screenshotUi", screenshotUi)
        .add("soundSettings", soundSettings)
        .add("accessText", accessText)
        .add("zoneOverlay", zoneOverlay)
        .add("worldMap", worldMapPanel(alloc))
        .add("takeWorkerPanel", takeWorkerPanel);
}

void addFeedback(JsonObject& ui) {
    auto& alloc = ui.allocator();
    const auto& feedback = *UIScript::r;
    const auto& box = feedback.infoBoxView;
    JsonObject infoBox(alloc);
    infoBox.add("text", box.text)
        .add("xAdj", box.xAdj)
        .add("yAdj", box.yAdj)
        .add("count", box.count)
        .add("shown", box.shown)
        .add("position", box.position)
        .add("textColor", box.textColor)
        .add("background", box.background)
        .add("showings", box.showings);

    rapidjson::Value messages(rapidjson::kArrayType);
    for (const auto& card : feedback.messages) {
        JsonObject m(alloc);
        m.add("id", card.id)
            .add("title", card.title)
            .add("message", card.message)
            .add("indicatorType", card.indicatorType)
            .add("effect", card.effect)
            .add("shown", card.shown)
            .add("text", card.text)
            .add("effectText", card.effectText);
        messages.PushBack(m.take(), alloc);
    }
    rapidjson::Value pops(rapidjson::kArrayType);
    for (const auto& pop : feedback.activeBldPops) {
        JsonObject p(alloc);
        p.add("id", pop.id)
            .add("collectShown", pop.collectShown)
            .add("amount", pop.amount)
            .add("alertShown", pop.alertShown)
            .add("collectIcon", pop.collectIcon)
            .add("screenPos", pop.screenPos)
            .add("onScreen", pop.onScreen);
        pops.PushBack(p.take(), alloc);
    }
    std::vector<std::string> floating;
    for (const auto& change : feedback.floatingChanges) {
        floating.push_back(change.text);
    }
    ui.add("infoBox", infoBox)
        .add("announcement", feedback.announcementView.text)
        .add("messages", std::move(messages))
        .add("bldPops", std::move(pops))
        .add("floating", floating);
}

void addAudio(JsonObject& audio) {
    audio.add("played", SoundScript::r->played);
}

}  // namespace nc::headless
