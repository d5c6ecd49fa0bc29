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

rapidjson::Value button(const CityHallButtonView& view, rapidjson::Document::AllocatorType& alloc) {
    JsonObject b(alloc);
    b.add("text", view.text).add("tint", view.tint).add("interactable", view.interactable);
    return b.take();
}

rapidjson::Value cityHallPanel(const ConstructionScript& city,
                               rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value slots(rapidjson::kArrayType);
    for (const auto& slot : city.cityHallPanel.slots) {
        JsonObject s(alloc);
        s.add("icon", slot.icon).add("name", slot.name).add("tint", slot.tint);
        slots.PushBack(s.take(), alloc);
    }
    rapidjson::Value hired(rapidjson::kArrayType);
    for (const int nr : city.hiredAdvisors) {
        hired.PushBack(nr, alloc);
    }
    JsonObject panel(alloc);
    panel.add("shown", city.cityHallPanel.shown)
        .add("expandButton", button(city.cityHallPanel.expandButton, alloc))
        .add("extraTaxButton", button(city.cityHallPanel.extraTaxButton, alloc))
        .add("slots", std::move(slots))
        .add("hiredAdvisors", std::move(hired))
        .add("extraTaxAmount", city.extraTaxAmount)
        .add("lastExtraTax", city.lastExtraTax);
    return panel.take();
}

rapidjson::Value advisorPanel(const ConstructionScript& city,
                              rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value entries(rapidjson::kArrayType);
    for (const auto& entry : city.advisorPanel.entries) {
        JsonObject e(alloc);
        e.add("tint", entry.tint).add("marked", entry.marked);
        entries.PushBack(e.take(), alloc);
    }
    JsonObject panel(alloc);
    panel.add("shown", city.advisorPanel.shown)
        .add("title", city.advisorPanel.title)
        .add("entries", std::move(entries))
        .add("description", city.advisorPanel.description)
        .add("currentAdvisorSlot", city.currentAdvisorSlot)
        .add("selectedAdvisor", city.selectedAdvisor);
    return panel.take();
}

rapidjson::Value impActPanel(const ConstructionScript& city,
                             rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value tints(rapidjson::kArrayType);
    for (const Color32 tint : city.impActPanel.entryTints) {
        rapidjson::Value rgba(rapidjson::kArrayType);
        for (const int channel : {tint.r, tint.g, tint.b, tint.a}) {
            rgba.PushBack(channel, alloc);
        }
        tints.PushBack(rgba, alloc);
    }
    const auto& marker = city.impActPanel.actionTakenInd;
    JsonObject taken(alloc);
    taken.add("shown", marker.shown).add("entry", marker.entry).add("showings", marker.showings);
    JsonObject panel(alloc);
    panel.add("shown", city.impActPanel.shown)
        .add("title", city.impActPanel.title)
        .add("entryTints", std::move(tints))
        .add("actionTakenInd", taken)
        .add("lastImpAction", city.lastImpAction);
    return panel.take();
}

rapidjson::Value textRecord(const TextView& view, rapidjson::Document::AllocatorType& alloc) {
    JsonObject t(alloc);
    t.add("text", view.text).add("shown", view.shown);
    return t.take();
}

rapidjson::Value bldCatPanel(const ConstructionScript& city,
                             rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value categories(rapidjson::kArrayType);
    for (const auto& category : city.bldCatPanel.categories) {
        rapidjson::Value buttons(rapidjson::kArrayType);
        for (const auto& button : category.buttons) {
            JsonObject b(alloc);
            b.add("type", button.type)
                .add("shown", button.shown)
                .add("scale", button.scale)
                .add("alpha", button.alpha);
            buttons.PushBack(b.take(), alloc);
        }
        JsonObject c(alloc);
        c.add("shown", category.shown).add("buttons", std::move(buttons));
        categories.PushBack(c.take(), alloc);
    }
    JsonObject panel(alloc);
    panel.add("shown", city.bldCatPanel.shown)
        .add("title", city.bldCatPanel.title)
        .add("tint", city.bldCatPanel.tint)
        .add("categories", std::move(categories))
        .add("closeButtonShown", city.bldCatPanel.closeButtonShown)
        .add("selectedBldImage", city.selectedBldImage);
    return panel.take();
}

rapidjson::Value bldInfo(const ConstructionScript& city,
                         rapidjson::Document::AllocatorType& alloc) {
    const auto& info = city.bldInfo;
    JsonObject panel(alloc);
    panel.add("title", textRecord(info.title, alloc))
        .add("cost", textRecord(info.cost, alloc))
        .add("description", textRecord(info.description, alloc))
        .add("constTime", textRecord(info.constTime, alloc))
        .add("buildButtonShown", info.buildButton.shown);
    return panel.take();
}

rapidjson::Value bldPanelButton(const BldPanelButtonView& view,
                                rapidjson::Document::AllocatorType& alloc) {
    JsonObject b(alloc);
    b.add("text", view.text).add("shown", view.shown).add("interactable", view.interactable);
    return b.take();
}

rapidjson::Value bldPanel(const ConstructionScript& city,
                          rapidjson::Document::AllocatorType& alloc) {
    const auto& view = city.bldPanel;
    JsonObject panel(alloc);
    panel.add("shown", view.shown)
        .add("text", view.text)
        .add("staffing", textRecord(view.staffing, alloc))
        .add("demolishButton", bldPanelButton(view.demolishButton, alloc))
        .add("upgradeButton", bldPanelButton(view.upgradeButton, alloc))
        .add("downgradeButton", bldPanelButton(view.downgradeButton, alloc))
        .add("addToQueueButton", bldPanelButton(view.addToQueueButton, alloc))
        .add("queuePrice", textRecord(view.queuePrice, alloc))
        .add("clearQueueButton", bldPanelButton(view.clearQueueButton, alloc))
        .add("takeWorkerButton", bldPanelButton(view.takeWorkerButton, alloc))
        .add("callTraderButton", bldPanelButton(view.callTraderButton, alloc))
        .add("cityHallButton", bldPanelButton(view.cityHallButton, alloc))
        .add("tradePartnerButton", bldPanelButton(view.tradePartnerButton, alloc))
        .add("throwAwayButton", bldPanelButton(view.throwAwayButton, alloc))
        .add("tradePanelShown", view.tradePanelShown)
        .add("currentBldId", city.currentBldId)
        .add("enoughMaterialsA", city.enoughMaterialsA)
        .add("enoughMaterialsB", city.enoughMaterialsB);
    return panel.take();
}

rapidjson::Value selectionFrame(const ConstructionScript& city,
                                rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value sides(rapidjson::kArrayType);
    for (const float side : city.bldInd.sides) {
        sides.PushBack(shortestDouble(side), alloc);
    }
    JsonObject frame(alloc);
    frame.add("shown", city.bldInd.shown)
        .add("showings", city.bldInd.showings)
        .add("position", city.bldInd.position)
        .add("sides", std::move(sides));
    return frame.take();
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
        "cityHallPanel shown expandButton extraTaxButton (text tint interactable) slots (icon name "
        "tint) hiredAdvisors extraTaxAmount lastExtraTax",
        "advisorPanel  shown title entries (tint marked) description currentAdvisorSlot "
        "selectedAdvisor",
        "impActPanel   shown title entryTints actionTakenInd (shown entry showings) lastImpAction",
        "goalsPanel    header list status epComplIndicatorShown (the episode panel's goals area)",
        "challengesPanel shown icons (icon inner highlightShown, in panel order) description",
        "greatProject  blocks (shown position restPosition size, in building order)",
        "bldCatPanel   shown title tint categories (shown buttons: type shown scale alpha) "
        "closeButtonShown selectedBldImage",
        "bldInfo       title cost description constTime (text shown) buildButtonShown",
        "buildBlocker  shown text (the cover over the build button)",
        "bldPanel      shown text staffing queuePrice (text shown) demolishButton upgradeButton "
        "downgradeButton addToQueueButton clearQueueButton takeWorkerButton callTraderButton "
        "cityHallButton tradePartnerButton throwAwayButton (text shown interactable) "
        "tradePanelShown currentBldId enoughMaterialsA enoughMaterialsB",
        "selectionFrame shown showings position sides (the frame around the building whose panel "
        "is open)",
        "resourcePanel shown text resourceOnDisplay (the deposit panel)",
        "episodePanel  shown title titleAlpha description goalsList goalStatus header "
        "headerAlignment backdropShown ornamentShown fillerShown restartButton closeButton "
        "mainButton (shown text) resetEpPanelShown epComplIndicatorShown",
        "resetEpPanel  shown (the confirmation for restarting the episode)",
        "gameOverPanel shown text",
        "campSelection shown menuScreenShown mainPageShown title picture pictureEnabled "
        "description length startButton continueButton highlights doneMarks confirmPanelShown "
        "isRestart canStart fromTut (confirmPanelShown: the question before a campaign with a "
        "save starts anew; GlobalScript.startCamp answers yes, GlobalScript.cancelRestart no)",
        "sandboxMenu   shown title cityButtons hintShown picture pictureEnabled startButton "
        "continueButton highlights freeModeSwitchShown freeModeSwitchOn confirmPanelShown "
        "selectedSandboxCity isRestart (confirmPanelShown: the same question for a sandbox; "
        "GlobalScript.startSandboxCity false answers yes)",
        "display       vSyncCount targetFrameRate qualityLevel checkFps fpsText qualTxt "
        "complexWaterShown simpleWaterShown",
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
    JsonObject buildBlocker(alloc);
    buildBlocker.add("shown", city.buildBlocker.shown).add("text", city.buildBlocker.text);
    JsonObject resourcePanel(alloc);
    resourcePanel.add("shown", city.resourcePanel.shown)
        .add("text", city.resourcePanel.text)
        .add("resourceOnDisplay", city.resourceOnDisplay);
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
        .add("takeWorkerPanel", takeWorkerPanel)
        .add("cityHallPanel", cityHallPanel(city, alloc))
        .add("advisorPanel", advisorPanel(city, alloc))
        .add("impActPanel", impActPanel(city, alloc))
        .add("goalsPanel", goalsPanel(alloc))
        .add("challengesPanel", challengesPanel(alloc))
        .add("greatProject", greatProjectPanel(alloc))
        .add("bldCatPanel", bldCatPanel(city, alloc))
        .add("bldInfo", bldInfo(city, alloc))
        .add("buildBlocker", buildBlocker)
        .add("bldPanel", bldPanel(city, alloc))
        .add("selectionFrame", selectionFrame(city, alloc))
        .add("resourcePanel", resourcePanel)
        .add("episodePanel", episodePanelRecord(alloc))
        .add("resetEpPanel", resetEpPanelRecord(alloc))
        .add("gameOverPanel", gameOverPanelRecord(alloc))
        .add("campSelection", campSelectionRecord(alloc))
        .add("sandboxMenu", sandboxMenuRecord(alloc))
        .add("display", displayRecord(alloc));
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
