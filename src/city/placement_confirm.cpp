#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "records/rounding.hpp"
#include "records/zone_codes.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// Why the ghost may not be placed whatever the ground; empty when it may.
std::string oneOfAKindRefusal(int type) {
    const auto& count = ConstructionScript::r->nrOfBlds;
    if (type == bld::palace && count[bld::palace] > 0) {
        return "Can only have one palace!";
    }
    if (type == bld::civicCenter &&
        count[bld::civicCenter] + count[bld::civicCenterLevel2] + count[bld::civicCenterLevel3] >
            0) {
        return "Can only have one city hall!";
    }
    return {};
}

std::string groundRefusal(const BuildingPlacementScript& bps, const Building& type) {
    if (!bps.groundOK) {
        return "Needs clear land";
    }
    switch (type.zoneReq) {
        case ground::moist:
        case ground::wet:
            return "Needs more ground water";
        case ground::water:
            return "Needs water access";
        case ground::copper:
            return "Needs copper deposit";
        case ground::stone:
            return "Needs stone deposit";
        default:
            return "Needs clear land";
    }
}

void pay(const Building& type) {
    auto& store = *InventoryScript::r;
    store.changeTreasury(-type.constMoney, true);
    store.changeStockpile("clay", -type.constClay, true);
    store.changeStockpile("brick", -type.constBrick, true);
    store.changeStockpile("stone", -type.constStone, true);
    store.changeStockpile("sculpture", -type.constSculptures, true);
}

}  // namespace

void ConstructionScript::confirmBld() {
    if (!constructing || !instBld || !instLb || !instBps) {
        return;
    }
    const int typeNr = instBldTypeNr;
    const Building& type = bldTypes[static_cast<std::size_t>(typeNr)];
    const BuildingModel& model = buildingObjs[static_cast<std::size_t>(typeNr)];
    if (const auto why = oneOfAKindRefusal(typeNr); !why.empty()) {
        UIScript::r->infoBox(why, 0, 0);
        return;
    }
    if (!canConfirm && !upDownGrading) {
        UIScript::r->infoBox(groundRefusal(*instBps, type), 0, 0);
        return;
    }
    LocalBuilding& lb = *instLb;
    const auto& tutorial = *TutorialScript::r;
    if (tutorial.tutorialActive && tutorial.currentStep == 3 && typeNr == bld::hut &&
        !checkAccess(lb, zone::market)) {
        UIScript::r->infoBox("Build in market zone!", 0, 0);
        return;
    }

    BuildingObjectView& obj = *instBld;
    const int totalMonths = TimeScript::r->totalMonths;
    lb.placed = true;
    lb.yPos = obj.position.y;
    lb.xPos = static_cast<std::uint8_t>(std::clamp(roundHalfEven(obj.position.x), 0, 255));
    lb.zPos = static_cast<std::uint8_t>(std::clamp(roundHalfEven(obj.position.z), 0, 255));
    lb.id = std::to_string(lb.xPos) + " " + std::to_string(lb.zPos);
    obj.name = lb.id;

    obj.finishedShown = false;
    obj.finishedDrop = siteDrop;
    obj.constructionShown = true;
    obj.tapBox = siteTapBox(lb, type);

    if (type.constTime == 0) {
        // Finished at once: it rises straight away.
        obj.finishedShown = true;
        obj.rising = true;
        const float ring = type.ringRoad ? 2.0f : 0.0f;
        obj.tapBox = {{xOffset, type.height, zOffset},
                      {lb.width - ring - 0.1f, type.height, lb.depth - ring - 0.1f}};
        lb.nextProduction =
            type.outputAmount == 0 || type.manualProd ? 0 : totalMonths + type.outputCooldown;
        lb.constCompleted = true;
        ++nrOfBldsCompl[static_cast<std::size_t>(typeNr)];
        applyImmidiateBldEffects(lb, true);
    }

    if (!upDownGrading && !GlobalScript::r->freeMode &&
        !(typeNr == bld::warehouse && !hasBuiltWarehouse)) {
        pay(type);
    }

    obj.scaffoldingShown = true;
    lb.constructionCompletionMonth = totalMonths + type.constTime;

    markFootprint(lb, true);
    const TilePos access = markerTile(lb, model.accessPoint);
    lb.accessX = static_cast<std::uint8_t>(access.x);
    lb.accessZ = static_cast<std::uint8_t>(access.z);
    for (const Vec3& marker : model.roads) {
        const TilePos at = markerTile(lb, marker);
        if (typeNr == bld::market || typeNr == bld::park) {
            // The market and the park pave their own ground once they stand.
            obj.pavingAtCompletion.push_back(at);
        } else if (Tile* tile = tileAt(at.x, at.z)) {
            tile->hasRoad = true;
        }
    }
    if (typeNr == bld::civicCenter) {
        palaceId = lb.id;
        palaceLb = instLb;
    }
    if (typeNr == bld::warehouse) {
        hasBuiltWarehouse = true;
    }

    platform::Services::r->scheduler().removeStep(BuildingPlacementScript::frameStepName);
    // A replacement placed with its checks waived is still drawn as a working building.
    bldRenderers.push_back(BldMaterial::normal);
    obj.material = BldMaterial::normal;
    obj.dustPlaying = true;
    obj.dustScale = {static_cast<float>(lb.width), 1, static_cast<float>(lb.depth)};

    changeRoadVals(lb, true);
    makeRoads();

    buildingContainer.push_back(std::move(obj));
    placedLbs.push_back(instLb);
    workerPrioList.push_back(instLb);
    ++nrOfBlds[static_cast<std::size_t>(typeNr)];

    endBuild();
    instBld.reset();
    instBps.reset();
    instLb.reset();
    constructing = false;
    clearZone();

    if (upDownGrading) {
        return;
    }
    SoundScript::r->playBldPlacement();
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
    updateBuildReqs(selectedBld);
    selectBld(selectedBld);
}

}  // namespace nc
