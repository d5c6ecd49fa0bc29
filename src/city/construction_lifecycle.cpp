/*
 * Carries a placed building through completion, switching on and off, and the end of its rise, and
 * computes the boxes that make it tappable. Completion updates the building's view, schedules its
 * first production, counts it and then applies its effects on authority, storage, workers and
 * service zones. The reverse step takes the same amounts back, so the two must stay mirror images.
 * Views and renderers are found by the building's position in placedLbs, which a hash table of
 * record addresses supplies.
 */
#include "city/construction_lifecycle.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/walker_script.hpp"
#include "records/building_types.hpp"

namespace nc {

namespace {

// The paved ring takes one tile on both sides of the building, so each footprint dimension loses
// 2.
float ringOf(const Building& type) {
    return type.ringRoad ? 2.0f : 0.0f;
}

// The fishery's box sits over its working half, on the side it faces.
Vec3 fisheryCentre(const LocalBuilding& lb, float y) {
    // Turns 0 and 2 centre the box along the width and place it at z = 0 or z = 1; turns 1 and 3
    // centre it along the depth and place it at x = 0 or x = 1.
    const float halfW = lb.width / 2.0f;
    const float halfD = lb.depth / 2.0f;
    switch (lb.rotation % 4) {
        case 0:
            return {halfW, y, 0};
        case 1:
            return {0, y, halfD};
        case 2:
            return {halfW, y, 1};
        default:
            return {1, y, halfD};
    }
}

// Each standing civic center raises what every household pays.
void changeHouseholdOutputs(int amount) {
    // Edits the shared catalogue, so households built later get the new amount as well. Each +1
    // needs exactly one matching -1, or the output drifts. The sum is an int and the cast narrows
    // it back to the field's byte.
    auto& types = ConstructionScript::r->bldTypes;
    for (const int household : bld::households) {
        auto& output = types[static_cast<std::size_t>(household)].outputAmount;
        output = static_cast<std::uint8_t>(output + amount);
    }
}

}  // namespace

TapBox siteTapBox(const LocalBuilding& lb, const Building& type) {
    if (type.type == bld::fishery) {
        return {fisheryCentre(lb, 0.25f), {1.9f, 0.5f, 1.9f}};
    }
    // The 0.1 keeps the box just inside the footprint: a 4 by 4 type with a ring gets 4 - 2 - 0.1
    // = 1.9 a side.
    const float ring = ringOf(type);
    return {{lb.width / 2.0f, 0.25f, lb.depth / 2.0f},
            {lb.width - ring - 0.1f, 0.5f, lb.depth - ring - 0.1f}};
}

// The centre stays at half the type's height whatever boxHeight is, so a box 0.2 shorter than the
// building leaves 0.1 free above and below. The fishery ignores boxHeight and uses its own
// measures.
TapBox finishedTapBox(const LocalBuilding& lb, const Building& type, float boxHeight) {
    const float centreY = type.height / 2;
    if (type.type == bld::fishery) {
        return {fisheryCentre(lb, centreY), {1.9f, type.height - 0.2f, 1.9f}};
    }
    const float ring = ringOf(type);
    return {{lb.width / 2.0f, centreY, lb.depth / 2.0f},
            {lb.width - ring - 0.1f, boxHeight, lb.depth - ring - 0.1f}};
}

void ConstructionScript::indexPlacedLbs() const {
    // A power of two lets the mask stand in for a modulo: 20 buildings ask for 40 slots and get
    // 64, mask 63. At least half the slots stay empty, which is what ends the probing loops here
    // and in placedIndex.
    placedAt.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * placedLbs.size())), {});
    const std::size_t mask = placedAt.size() - 1;
    for (std::size_t i = 0; i < placedLbs.size(); ++i) {
        std::size_t s = recordHash(placedLbs[i].get()) & mask;
        while (placedAt[s].record != nullptr) {
            s = (s + 1) & mask;
        }
        placedAt[s] = {placedLbs[i].get(), i};
    }
}

// Tries the table as it is, then rebuilds it once and tries again, since buildings may have come
// or gone. The last resort compares ids and finds the entry for a copy of a placed record. A
// building that is not placed costs a rebuild and a full scan.
std::optional<std::size_t> ConstructionScript::placedIndex(const LocalBuilding& lb) const {
    // A placed building's id is its corner tile, which no other footprint shares, so the very
    // record is the one with its id, found without comparing ids.
    const auto lookUp = [&]() -> std::optional<std::size_t> {
        if (placedAt.empty()) {
            return std::nullopt;
        }
        for (std::size_t s = recordHash(&lb) & (placedAt.size() - 1); placedAt[s].record != nullptr;
             s = (s + 1) & (placedAt.size() - 1)) {
            if (placedAt[s].record == &lb) {
                const std::size_t i = placedAt[s].index;
                // The table may be out of date, so the slot's index counts only if placedLbs still
                // holds this very record there. A mismatch returns none, which makes the caller
                // rebuild.
                if (i < placedLbs.size() && placedLbs[i].get() == &lb) {
                    return i;
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    };
    if (const auto found = lookUp()) {
        return found;
    }
    indexPlacedLbs();
    if (const auto found = lookUp()) {
        return found;
    }
    for (std::size_t i = 0; i < placedLbs.size(); ++i) {
        if (placedLbs[i]->id == lb.id) {
            return i;
        }
    }
    return std::nullopt;
}

int ConstructionScript::civicCentersPlaced() const {
    int n = 0;
    for (const int level : bld::civicCenterLevels) {
        n += nrOfBlds[static_cast<std::size_t>(level)];
    }
    return n;
}

void ConstructionScript::completeConstruction(LocalBuilding& lb) {
    const Building& type = bldTypes[lb.type];
    // A building without a view object still completes; only the visual part is skipped.
    if (const auto index = placedIndex(lb); index && *index < buildingContainer.size()) {
        BuildingObjectView& obj = buildingContainer[*index];
        for (const TilePos& at : obj.pavingAtCompletion) {
            if (Tile* tile = tileAt(at.x, at.z)) {
                tile->hasRoad = true;
            }
        }
        obj.pavingAtCompletion.clear();
        obj.finishedShown = true;
        obj.rising = true;
        obj.tapBox = finishedTapBox(lb, type, type.height);
    }
    // Types that produce by themselves, and trade stations, get a due month: completed in month 10
    // with a cooldown of 3, the first falls in month 13. The others get 0.
    const bool producesByItself = type.outputAmount > 0 && !type.manualProd;
    lb.nextProduction = producesByItself || lb.type == bld::tradeStation
                            ? TimeScript::r->totalMonths + type.outputCooldown
                            : 0;
    lb.constCompleted = true;
    ++nrOfBldsCompl[lb.type];
    applyImmidiateBldEffects(lb, true);
    if (isHousehold(lb.type)) {
        WalkerScript::r->newWalker(lb);
    }
}

// bldCreation is false when a finished building is merely switched on again. Its worker demand was
// then never withdrawn, so adding it would count its jobs twice.
void ConstructionScript::applyImmidiateBldEffects(LocalBuilding& lb, bool bldCreation) {
    const Building& type = bldTypes[lb.type];
    auto& store = *InventoryScript::r;
    lb.active = true;
    store.changeAuthority(type.authorityIncr, true);
    store.changeStockpileCap(type.storageIncr, true);
    if (type.workerSupply > 0) {
        store.changeWorkerSupply(type.workerSupply);
        assignWorkers();
    }
    if (bldCreation && type.workerDemand > 0) {
        store.changeWorkerDemand(type.workerDemand);
        assignWorkers();
    }
    changeAccess(lb, 1);
    if (isHousehold(lb.type)) {
        updateExtraTaxAmount();
    }
    if (isCivicCenter(lb.type)) {
        changeHouseholdOutputs(1);
    }
}

// Must undo exactly what applyImmidiateBldEffects did; an effect added to one belongs in the
// other. With bldRemoval false the worker demand stays.
void ConstructionScript::reverseImmidiateBldEffects(LocalBuilding& lb, bool bldRemoval) {
    const Building& type = bldTypes[lb.type];
    auto& store = *InventoryScript::r;
    lb.active = false;
    store.changeAuthority(-type.authorityIncr, true);
    store.changeStockpileCap(-type.storageIncr, true);
    if (type.workerSupply > 0) {
        store.changeWorkerSupply(-type.workerSupply);
        assignWorkers();
    }
    // A building merely switched off keeps its jobs on offer.
    if (bldRemoval && type.workerDemand > 0) {
        store.changeWorkerDemand(-type.workerDemand);
        assignWorkers();
    }
    changeAccess(lb, -1);
    if (isHousehold(lb.type)) {
        updateExtraTaxAmount();
    }
    if (isCivicCenter(lb.type)) {
        changeHouseholdOutputs(-1);
    }
}

void ConstructionScript::onOffBldVisuals(const LocalBuilding& lb, bool turnOn) {
    if (const auto index = placedIndex(lb); index && *index < bldRenderers.size()) {
        bldRenderers[*index] = turnOn ? BldMaterial::normal : BldMaterial::inactive;
    }
}

void ConstructionScript::normalizeBldMaterials() {
    const std::size_t n = std::min(placedLbs.size(), bldRenderers.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Building sites keep the material they have.
        if (placedLbs[i]->constCompleted) {
            bldRenderers[i] = placedLbs[i]->active ? BldMaterial::normal : BldMaterial::inactive;
        }
    }
}

void ConstructionScript::finishAllConst() {
    for (const LbRef& lb : placedLbs) {
        if (!lb->constCompleted) {
            // Nothing is completed here: in month 10 each open site gets month 11, and the monthly
            // pass finishes it then.
            lb->constructionCompletionMonth = TimeScript::r->totalMonths + 1;
        }
    }
}

// Ends the rise by bringing the finished model to ground level, drop 0. An unknown id changes
// nothing.
void ConstructionScript::removeConsModel(const std::string& id) {
    for (std::size_t i = 0; i < placedLbs.size() && i < buildingContainer.size(); ++i) {
        if (placedLbs[i]->id == id) {
            buildingContainer[i].constructionVisuals = false;
            buildingContainer[i].constructionShown = false;
            buildingContainer[i].scaffoldingShown = false;
            buildingContainer[i].rising = false;
            buildingContainer[i].finishedDrop = 0;
            return;
        }
    }
}

}  // namespace nc
