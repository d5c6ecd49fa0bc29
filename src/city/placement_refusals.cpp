/*
 * Decides whether a building may be started and whether its ghost may be confirmed. buildRefusal()
 * looks at the chosen type and its price before a ghost exists; confirmRefusal() looks at the
 * ghost, its kind, its ground and the tutorial, and the first objection wins. An empty verdict
 * allows the action, while a Refusal without text stops it silently.
 */
#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// Why the ghost may not be placed whatever the ground. A second expedition base is kept out by
// the build menu's blocker alone.
Verdict oneOfAKindRefusal(const ConstructionScript& cs, int type) {
    if (type == bld::palace && cs.oneAllowedAndStanding(type)) {
        return toldRefusal("Can only have one palace!");
    }
    if (type == bld::civicCenter && cs.oneAllowedAndStanding(type)) {
        return toldRefusal("Can only have one city hall!");
    }
    return std::nullopt;
}

// Blocked ground is named before a missing resource, and a type without a listed ground need gets
// the same text.
std::string groundRefusalText(const BuildingPlacementScript& bps, const Building& type) {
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

// The tutorial's first hut must go where the market serves it.
bool tutorialHutOutsideMarket(const ConstructionScript& cs) {
    const auto& tutorial = *TutorialScript::r;
    return tutorial.tutorialActive && tutorial.currentStep == 3 && cs.instBldTypeNr == bld::hut &&
           !cs.checkAccess(*cs.instLb, zone::market);
}

}  // namespace

// City halls are counted through civicCentersPlaced(), the palace and the expedition base through
// their own entry in nrOfBlds. Other types have no limit here.
bool ConstructionScript::oneAllowedAndStanding(int type) const {
    if (isCivicCenter(type)) {
        return civicCentersPlaced() > 0;
    }
    if (type == bld::palace || type == bld::expeditionBase) {
        return nrOfBlds[static_cast<std::size_t>(type)] > 0;
    }
    return false;
}

// registerSpecialBuilding() sets the flag, so pay() must ask before that.
bool ConstructionScript::isFreeWarehouse(int type) const {
    return type == bld::warehouse && !hasBuiltWarehouse;
}

// Gold must stay first, because buildRefusal() reads entry 0 as the gold cost.
std::array<ConstructionScript::ConstructionCost, 5> ConstructionScript::constructionCosts(
    const Building& type) {
    return {{{"gold", type.constMoney},
             {"clay", type.constClay},
             {"brick", type.constBrick},
             {"stone", type.constStone},
             {"sculpture", type.constSculptures}}};
}

// Holding exactly the amount is enough.
bool ConstructionScript::storeHolds(const ConstructionCost& cost) {
    return InventoryScript::r->checkItem(cost.item) >= cost.amount;
}

// An unknown type number counts as not affordable, which keeps it from indexing bldTypes.
// Otherwise one cost that the store cannot meet is enough to fail.
bool ConstructionScript::canAfford(int type) const {
    if (type < 0 || type >= static_cast<int>(bldTypes.size())) {
        return false;
    }
    if (GlobalScript::r->freeMode || isFreeWarehouse(type)) {
        return true;
    }
    const auto costs = constructionCosts(bldTypes[static_cast<std::size_t>(type)]);
    return std::all_of(costs.begin(), costs.end(), storeHolds);
}

Verdict ConstructionScript::buildRefusal() const {
    if (selectedBld < 0 || selectedBld >= static_cast<int>(bldTypes.size())) {
        return Refusal{};
    }
    if (canAfford(selectedBld)) {
        return std::nullopt;
    }
    // Gold is paid first, so a lack of it is named first.
    const auto costs = constructionCosts(bldTypes[static_cast<std::size_t>(selectedBld)]);
    // With 50 gold for a price of 80 and too little clay as well, the player reads about the gold.
    return toldRefusal(storeHolds(costs[0]) ? "Not enough resources!" : "Not enough gold!");
}

// A replacement waives canConfirm, but it still needs the placement script.
bool ConstructionScript::siteRefused() const {
    return !instBps || (!canConfirm && !upDownGrading);
}

Verdict ConstructionScript::siteRefusal() const {
    if (!siteRefused()) {
        return std::nullopt;
    }
    // siteRefused() is also true without a script, and the text below reads from it.
    if (!instBps) {
        return Refusal{};
    }
    return toldRefusal(
        groundRefusalText(*instBps, bldTypes[static_cast<std::size_t>(instBldTypeNr)]));
}

Verdict ConstructionScript::confirmRefusal() const {
    // The later checks and placeGhost() use these pointers without testing them all again, so this
    // must come first.
    if (!constructing || !instBld || !instLb || !instBps) {
        return Refusal{};
    }
    if (auto refusal = oneOfAKindRefusal(*this, instBldTypeNr)) {
        return refusal;
    }
    if (auto refusal = siteRefusal()) {
        return refusal;
    }
    if (tutorialHutOutsideMarket(*this)) {
        return toldRefusal("Build in market zone!");
    }
    return std::nullopt;
}

}  // namespace nc
