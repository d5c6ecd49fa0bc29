#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "records/rounding.hpp"

namespace nc {

namespace {

std::uint8_t tileByte(float coordinate) {
    return static_cast<std::uint8_t>(std::clamp(roundHalfEven(coordinate), 0, 255));
}

// The site takes the ghost's place; its position names it.
void stampSite(LocalBuilding& lb, BuildingObjectView& obj, const Building& type) {
    lb.placed = true;
    lb.yPos = obj.position.y;
    lb.xPos = tileByte(obj.position.x);
    lb.zPos = tileByte(obj.position.z);
    lb.id = std::to_string(lb.xPos) + " " + std::to_string(lb.zPos);
    obj.name = lb.id;
    obj.finishedShown = false;
    obj.finishedDrop = siteDrop;
    obj.constructionShown = true;
    obj.tapBox = siteTapBox(lb, type);
}

// A type that takes no time stands at once and rises straight away.
void finishAtOnce(ConstructionScript& cs, LocalBuilding& lb, BuildingObjectView& obj,
                  const Building& type, int totalMonths) {
    obj.finishedShown = true;
    obj.rising = true;
    const float ring = type.ringRoad ? 2.0f : 0.0f;
    obj.tapBox = {{cs.xOffset, type.height, cs.zOffset},
                  {lb.width - ring - 0.1f, type.height, lb.depth - ring - 0.1f}};
    lb.nextProduction =
        type.outputAmount == 0 || type.manualProd ? 0 : totalMonths + type.outputCooldown;
    lb.constCompleted = true;
    ++cs.nrOfBldsCompl[static_cast<std::size_t>(type.type)];
    cs.applyImmidiateBldEffects(lb, true);
}

// A replacement, the free mode and the city's first warehouse cost nothing.
void pay(const ConstructionScript& cs, const Building& type) {
    if (cs.upDownGrading || GlobalScript::r->freeMode || cs.isFreeWarehouse(type.type)) {
        return;
    }
    auto& store = *InventoryScript::r;
    store.changeTreasury(-type.constMoney, true);
    store.changeStockpile("clay", -type.constClay, true);
    store.changeStockpile("brick", -type.constBrick, true);
    store.changeStockpile("stone", -type.constStone, true);
    store.changeStockpile("sculpture", -type.constSculptures, true);
}

// The tiles under the site, its entrance and the road it lays itself.
void pave(ConstructionScript& cs, LocalBuilding& lb, BuildingObjectView& obj,
          const BuildingModel& model) {
    cs.markFootprint(lb, true);
    const TilePos access = markerTile(lb, model.accessPoint);
    lb.accessX = static_cast<std::uint8_t>(access.x);
    lb.accessZ = static_cast<std::uint8_t>(access.z);
    for (const Vec3& marker : model.roads) {
        const TilePos at = markerTile(lb, marker);
        if (lb.type == bld::market || lb.type == bld::park) {
            // The market and the park pave their own ground once they stand.
            obj.pavingAtCompletion.push_back(at);
        } else if (Tile* tile = cs.tileAt(at.x, at.z)) {
            tile->hasRoad = true;
        }
    }
}

// The city remembers its city hall and that it has had its free warehouse.
void registerSpecialBuilding(ConstructionScript& cs, const LbRef& lb) {
    if (lb->type == bld::civicCenter) {
        cs.palaceId = lb->id;
        cs.palaceLb = lb;
    }
    if (lb->type == bld::warehouse) {
        cs.hasBuiltWarehouse = true;
    }
}

// The ghost stops following the view and becomes a site with its renderer and dust.
void settleObject(ConstructionScript& cs, const LocalBuilding& lb, BuildingObjectView& obj) {
    platform::Services::r->scheduler().removeStep(BuildingPlacementScript::frameStepName);
    // A replacement placed with its checks waived is still drawn as a working building.
    cs.bldRenderers.push_back(BldMaterial::normal);
    obj.material = BldMaterial::normal;
    obj.dustPlaying = true;
    obj.dustScale = {static_cast<float>(lb.width), 1, static_cast<float>(lb.depth)};
}

void enlist(ConstructionScript& cs, BuildingObjectView& obj) {
    cs.buildingContainer.push_back(std::move(obj));
    cs.placedLbs.push_back(cs.instLb);
    cs.workerPrioList.push_back(cs.instLb);
    ++cs.nrOfBlds[cs.instLb->type];
}

void dropGhost(ConstructionScript& cs) {
    cs.endBuild();
    cs.instBld.reset();
    cs.instBps.reset();
    cs.instLb.reset();
    cs.constructing = false;
    cs.clearZone();
}

// The player hears the site, the city is saved and the same type is ready for the next one.
void announcePlacement(ConstructionScript& cs) {
    SoundScript::r->playBldPlacement();
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
    cs.updateBuildReqs(cs.selectedBld);
    cs.selectBld(cs.selectedBld);
}

// The ghost becomes a building site. The order matters: payment asks whether this is the first
// warehouse before the site counts as one, and the roads follow the marked tiles.
void placeGhost(ConstructionScript& cs) {
    const Building& type = cs.bldTypes[static_cast<std::size_t>(cs.instBldTypeNr)];
    const BuildingModel& model = cs.buildingObjs[static_cast<std::size_t>(cs.instBldTypeNr)];
    LocalBuilding& lb = *cs.instLb;
    BuildingObjectView& obj = *cs.instBld;
    const int totalMonths = TimeScript::r->totalMonths;

    stampSite(lb, obj, type);
    if (type.constTime == 0) {
        finishAtOnce(cs, lb, obj, type, totalMonths);
    }
    pay(cs, type);
    obj.scaffoldingShown = true;
    lb.constructionCompletionMonth = totalMonths + type.constTime;
    pave(cs, lb, obj, model);
    registerSpecialBuilding(cs, cs.instLb);
    settleObject(cs, lb, obj);
    cs.changeRoadVals(lb, true);
    cs.makeRoads();
    enlist(cs, obj);
    dropGhost(cs);
    if (!cs.upDownGrading) {
        announcePlacement(cs);
    }
}

}  // namespace

void ConstructionScript::confirmBld() {
    if (const auto refusal = confirmRefusal()) {
        tell(*refusal);
        return;
    }
    placeGhost(*this);
}

}  // namespace nc
