#include "state_document.hpp"

#include <rapidjson/pointer.h>

#include "campaign/global_script.hpp"
#include "campaign/save_load.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "panel_records.hpp"
#include "save/save_file_document.hpp"
#include "scene/scene.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::headless {

namespace {

using Alloc = rapidjson::Document::AllocatorType;

rapidjson::Value buildingType(const Building& b, Alloc& alloc) {
    JsonObject o(alloc);
    o.add("type", b.type)
        .add("bldName", b.bldName)
        .add("constTime", b.constTime)
        .add("constMoney", b.constMoney)
        .add("constClay", b.constClay)
        .add("constBrick", b.constBrick)
        .add("constStone", b.constStone)
        .add("constSculptures", b.constSculptures)
        .add("width", b.width)
        .add("depth", b.depth)
        .add("height", b.height)
        .add("roadVal", b.roadVal)
        .add("coastal", b.coastal)
        .add("ringRoad", b.ringRoad)
        .add("outputType", b.outputType)
        .add("outputAmount", b.outputAmount)
        .add("outputStorageLimit", b.outputStorageLimit)
        .add("manualProd", b.manualProd)
        .add("inputAmountA", b.inputAmountA)
        .add("inputAmountB", b.inputAmountB)
        .add("inputTypeA", b.inputTypeA)
        .add("inputTypeB", b.inputTypeB)
        .add("outputCooldown", b.outputCooldown)
        .add("inputCooldown", b.inputCooldown)
        .add("authorityIncr", b.authorityIncr)
        .add("workerSupply", b.workerSupply)
        .add("workerDemand", b.workerDemand)
        .add("storageIncr", b.storageIncr)
        .add("zoneType", b.zoneType)
        .add("zoneSize", b.zoneSize)
        .add("zoneReq", b.zoneReq);
    return o.take();
}

rapidjson::Value timeRecord(Alloc& alloc) {
    const auto& t = *TimeScript::r;
    JsonObject o(alloc);
    o.add("totalDays", t.totalDays)
        .add("totalMonths", t.totalMonths)
        .add("totalYears", t.totalYears)
        .add("currentMonth", t.currentMonth)
        .add("currentDay", t.currentDay)
        .add("play", t.play)
        .add("oldPlay", t.oldPlay)
        .add("forced", t.forced)
        .add("timeSpeed", t.timeSpeed);
    return o.take();
}

// The content of the save document a save would write now; its reason when none could be.
rapidjson::Value saveRecord(Alloc& alloc) {
    std::string document;
    std::string error;
    rapidjson::Document parsed;
    if (writeSaveDocument(currentSaveData(), document, error)) {
        parsed.Parse(document.c_str(), document.size());
        if (!parsed.HasParseError() && parsed.HasMember("content")) {
            return rapidjson::Value(parsed["content"], alloc);
        }
    }
    JsonObject o(alloc);
    o.add("error", error);
    return o.take();
}

rapidjson::Value constructionRecord(Alloc& alloc) {
    const auto& c = *ConstructionScript::r;
    JsonObject o(alloc);
    const auto counts = [&](const std::vector<std::int16_t>& perType) {
        rapidjson::Value list(rapidjson::kArrayType);
        for (const int n : perType) {
            list.PushBack(n, alloc);
        }
        return list;
    };
    o.add("nrOfBlds", counts(c.nrOfBlds))
        .add("nrOfBldsCompl", counts(c.nrOfBldsCompl))
        .add("selectedBld", c.selectedBld)
        .add("currentCat", c.currentCat)
        .add("constructing", c.constructing)
        .add("canConfirm", c.canConfirm)
        .add("palaceId", c.palaceId)
        .add("palaceLevel", c.palaceLevel)
        .add("hiredAdvisors",
             counts(std::vector<std::int16_t>(c.hiredAdvisors.begin(), c.hiredAdvisors.end())))
        .add("extraTaxAmount", c.extraTaxAmount)
        .add("lastExtraTax", c.lastExtraTax)
        .add("lastImpAction", c.lastImpAction)
        .add("gridSize", c.gridSize)
        .add("roadPieces", static_cast<int>(c.roadContainer.size()));
    if (c.currentLb) {
        o.add("currentLb", c.currentLb->id);
    } else {
        o.addNull("currentLb");
    }
    return o.take();
}

rapidjson::Value catalogue(Alloc& alloc) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& b : ConstructionScript::r->bldTypes) {
        list.PushBack(buildingType(b, alloc), alloc);
    }
    return list;
}

rapidjson::Value globalRecord(Alloc& alloc) {
    const auto& g = *GlobalScript::r;
    JsonObject global(alloc);
    global.add("epDone", g.epDone)
        .add("freeMode", g.freeMode)
        .add("selectedCamp", g.selectedCamp)
        .add("greatProjProg", g.greatProjProg)
        .add("canBuildGreatProject", g.canBuildGreatProject)
        .add("greatProjectComplete", g.greatProjectComplete)
        .add("currentEpisodeIndex", g.currentCampaign.currentEpisodeIndex)
        .add("checkFps", g.checkFps);
    return global.take();
}

rapidjson::Value tutorialRecord(Alloc& alloc) {
    const auto& t = *TutorialScript::r;
    JsonObject tutorial(alloc);
    tutorial.add("tutorialActive", t.tutorialActive)
        .add("currentStep", t.currentStep)
        .add("indStep", t.indStep);
    return tutorial.take();
}

rapidjson::Value panelRecords(Alloc& alloc) {
    JsonObject panels(alloc);
    addPanels(panels);
    return panels.take();
}

rapidjson::Value logLines(Alloc& alloc) {
    return jsonValue(Scene::r->log().lines(), alloc);
}

rapidjson::Value settingsRecord(Alloc& alloc) {
    JsonObject o(alloc);
    for (const auto& [key, value] : Scene::r->settings().entries()) {
        if (const int* number = std::get_if<int>(&value)) {
            o.add(key.c_str(), *number);
        } else {
            o.add(key.c_str(), std::get<std::string>(value));
        }
    }
    return o.take();
}

}  // namespace

rapidjson::Value tileRecord(const Tile& t, Alloc& alloc) {
    JsonObject o(alloc);
    o.add("roadVal", t.roadVal)
        .add("hasRoad", t.hasRoad)
        .add("height", t.height)
        .add("clear", t.clear)
        .add("alwaysBlocked", t.alwaysBlocked)
        .add("building", t.building)
        .add("resource", t.resource)
        .add("marketAccess", t.marketAccess)
        .add("wellAccess", t.wellAccess)
        .add("fancyAccess", t.fancyAccess);
    return o.take();
}

const std::vector<StatePart>& stateParts() {
    static const std::vector<StatePart> parts = {
        {"/save", "the save record as a save file of this moment would hold it", saveRecord},
        {"/time", "the calendar and the clock's speed", timeRecord},
        {"/catalogue", "the building types as they stand now", catalogue},
        {"/construction", "the city's buildings, the build menu's choice, the city hall",
         constructionRecord},
        {"/global", "the campaign's progress and the great project", globalRecord},
        {"/world", "the world map and its city icons", worldRecord},
        {"/tutorial", "the tutorial's step", tutorialRecord},
        {"/ui/infoBox", "the last info box, and how many were shown", infoBoxRecord},
        {"/ui/announcement", "the text of the last announcement", announcementText},
        {"/ui/messages", "the message cards, top first", messageCards},
        {"/ui/bldPops", "the buildings' pop-ups", bldPopRecords},
        {"/ui/floating", "the floating change texts still present", floatingTexts},
        {"/ui/panels", "the panel records below, by name", panelRecords},
        {"/audio/played", "the sound operations played so far, in order", playedSounds},
        {"/settings", "every key of the settings store with its value", settingsRecord},
        {"/log", "the log lines written so far, in order", logLines},
    };
    return parts;
}

void buildStateDocument(rapidjson::Document& doc) {
    doc.SetObject();
    for (const auto& part : stateParts()) {
        rapidjson::Value value = part.build(doc.GetAllocator());
        rapidjson::Pointer(part.pointer).Set(doc, value);
    }
}

}  // namespace nc::headless
