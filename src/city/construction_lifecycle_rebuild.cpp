/*
 * Recreates the placed city from its building records. Everything derived from the old records is
 * cleared first, then each record gets its view, renderer, tile marks and counts, in the order of
 * the list. Road pieces, walkers, pop-ups, trade links and worker assignment follow in a second
 * stage, once all the buildings stand.
 */
#include <algorithm>
#include <string>

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"

namespace nc {

void ConstructionScript::insertBlds(const std::vector<LbRef>& lbs) {
    // A ghost would otherwise outlive the objects around it.
    cancelBld();
    // The pop-ups hang over the records replaced here.
    UIScript::r->removeAllBldPops();
    placedLbs.clear();
    bldRenderers.clear();
    buildingContainer.clear();
    // Counted afresh from the records, so that loading twice does not count twice.
    std::fill(nrOfBlds.begin(), nrOfBlds.end(), 0);
    // Filling keeps the length, one counter per type, which start() has set.
    std::fill(nrOfBldsCompl.begin(), nrOfBldsCompl.end(), 0);
    for (const LbRef& lb : lbs) {
        // createBld appends one view and one renderer and this loop appends the record, so the
        // three lists stay aligned by index.
        createBld(lb);
        placedLbs.push_back(lb);
        changeRoadVals(*lb, true);
    }
    // Waits for the whole loop, because the road pieces depend on the road values summed over all
    // buildings.
    makeRoads();
    indexPlacedLbs();

    UIScript::r->holdPopProjection();
    for (const LbRef& lb : placedLbs) {
        if (lb->constCompleted && isHousehold(lb->type)) {
            if (lb->active) {
                WalkerScript::r->newWalker(*lb);
            } else {
                onOffBldVisuals(*lb, false);
            }
        }
        if (lb->storedProduce > 0 && !trainsSoldiers(lb->type)) {
            UIScript::r->newCollectPop(*lb);
        }
        if (lb->type == bld::tradeStation && lb->tradeCity != 99) {
            markTradePartner(lb);
        }
    }
    updateBldPops();
    assignWorkers();
    UIScript::r->releasePopProjection();
    // createBld gives each renderer the normal material; this marks the finished buildings that
    // are switched off.
    normalizeBldMaterials();
    updateExtraTaxAmount();
}

// Builds the object and tile marks of one record but does not append it to placedLbs; the caller
// must. Authority, stockpile cap and worker numbers are left alone here, unlike in
// applyImmidiateBldEffects.
void ConstructionScript::createBld(const LbRef& placed) {
    const LocalBuilding& lb = *placed;
    const Building& type = bldTypes[lb.type];
    const BuildingModel& model = buildingObjs[lb.type];

    BuildingObjectView obj;
    obj.type = lb.type;
    obj.position = {static_cast<float>(lb.xPos), lb.yPos, static_cast<float>(lb.zPos)};
    if (model.looks > 1 && !keepsOneLook(lb.type)) {
        obj.look = lb.variant;
    }
    obj.tapBox = finishedTapBox(lb, type, type.height - 0.2f);
    obj.quarterTurns = lb.rotation % 4;
    obj.partsPosition = {lb.width / 2.0f, 0, lb.depth / 2.0f};
    obj.shown = true;
    obj.name = std::to_string(lb.xPos) + " " + std::to_string(lb.zPos);

    if (lb.constCompleted) {
        changeAccess(lb, 1);
        obj.constructionVisuals = false;
    } else {
        obj.finishedShown = false;
        obj.finishedDrop = siteDrop;
        obj.constructionShown = true;
        obj.scaffoldingShown = true;
        obj.tapBox = siteTapBox(lb, type);
    }

    // The footprint goes first, since it clears the road under the building; the model's own paved
    // tiles are then set on top.
    markFootprint(lb, true);
    for (const Vec3& marker : model.roads) {
        const TilePos at = markerTile(lb, marker);
        if (Tile* tile = tileAt(at.x, at.z)) {
            tile->hasRoad = true;
        }
    }

    if (isCivicCenter(lb.type)) {
        palaceId = lb.id;
        palaceLb = placed;
        palaceLevel = lb.type == bld::civicCenter ? 0 : lb.type == bld::civicCenterLevel2 ? 1 : 2;
        // An unfinished one raises the households' output when it is completed.
        if (lb.constCompleted) {
            for (const int household : bld::households) {
                auto& output = bldTypes[static_cast<std::size_t>(household)].outputAmount;
                output = static_cast<std::uint8_t>(output + 1);
            }
        }
    }

    buildingContainer.push_back(std::move(obj));
    bldRenderers.push_back(BldMaterial::normal);
    ++nrOfBlds[lb.type];
    if (lb.constCompleted) {
        ++nrOfBldsCompl[lb.type];
    }
}

}  // namespace nc
