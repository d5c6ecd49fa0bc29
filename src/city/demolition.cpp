/*
 * Takes a placed building off the map and withdraws what it added to the city. updateDemolishPrice
 * stores the cost and refunds, which the button text, the refusal check and demolishBld then read
 * as they stand, so it must have run for the current building first. demolishBld settles gold,
 * materials and soldier, then calls removePlacedBld, which drops the renderer and list entries
 * before removeBuilding frees the tiles, lowers the counts, closes panels and saves. An upgrade or
 * downgrade enters at removePlacedBld and so skips this price and refund.
 */
#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"

namespace nc {

namespace {

// The value of a hiredAdvisors entry that holds nobody.
constexpr std::uint8_t vacantSlot = 99;

// Gives back what still fits in the storage; the rest of the refund is lost.
void refund(const std::string& type, int amount) {
    auto& store = *InventoryScript::r;
    // The clamp comes before the narrowing cast, because an amount of 300 would otherwise wrap to
    // 44.
    const int fits = store.largestPossible(static_cast<std::uint8_t>(std::clamp(amount, 0, 255)));
    store.changeStockpile(type, fits, true);
}

// A barracks or archery range holding a trained soldier takes it out of the army; the army
// cannot go below nobody.
void dismissBoundSoldier(const LocalBuilding& lb) {
    if (!soldierJoined(lb)) {
        return;
    }
    auto& store = *InventoryScript::r;
    if (lb.type == bld::barracks && store.items.axemen > 0) {
        store.changeAxemen(-1);
    } else if (lb.type == bld::archeryRange && store.items.archers > 0) {
        store.changeArchers(-1);
    }
}

void eraseById(std::vector<LbRef>& list, const std::string& id) {
    std::erase_if(list, [&](const LbRef& lb) { return lb->id == id; });
}

}  // namespace

// Stored produce in a training building stands for a soldier. It has joined the army once no
// collect pop is showing for it, and a building without any pop counts as joined too.
bool soldierJoined(const LocalBuilding& lb) {
    if (lb.storedProduce == 0 || !trainsSoldiers(lb.type)) {
        return false;
    }
    const BldPop* pop = UIScript::r->findBldPop(lb);
    return !pop || !pop->collectShown;
}

void ConstructionScript::updateDemolishPrice() {
    // Zeroed before the checks, so that free mode or a missing building leaves a price of nothing
    // instead of the previous building's.
    removeBldCost = demolishbrick = demolishstone = demolishSculpture = 0;
    if (!currentLb || currentLb->type >= bldTypes.size() || GlobalScript::r->freeMode) {
        return;
    }
    const Building& type = bldTypes[currentLb->type];
    // Integer division rounds down, and the added 1 keeps a fee on cheap buildings: a constMoney
    // of 50 costs 13, one of 3 costs 1. Refunds have no such minimum, so 10 bricks give back 3 and
    // 2 give none.
    removeBldCost = type.constMoney / 4 + 1;
    demolishbrick = type.constBrick / 3;
    demolishstone = type.constStone / 3;
    demolishSculpture = type.constSculptures / 3;
}

std::string ConstructionScript::demolishButtonText() const {
    const auto& colors = *StandardColors::r;
    std::string text = "Demolish<size=28>\n" + std::string(colors.badRedTxt) + "-" +
                       std::to_string(removeBldCost) + " <sprite=8>" + colors.goodGreenTxt;
    if (demolishbrick > 0) {
        text += "   +" + std::to_string(demolishbrick) + " <sprite=4>\n";
    }
    if (demolishstone > 0) {
        text += "   +" + std::to_string(demolishstone) + " <sprite=5>";
        // The brick entry already ends its line. Without it the stone entry has to, so that a
        // sculpture refund starts on a new one.
        if (demolishbrick == 0) {
            text += "\n";
        }
    }
    if (demolishSculpture > 0) {
        text += "   +" + std::to_string(demolishSculpture) + " <sprite=7>";
    }
    return text;
}

Verdict ConstructionScript::demolishRefusal() const {
    if (!currentLb || !placedIndex(*currentLb)) {
        return Refusal{};
    }
    // A treasury that holds exactly the cost is enough.
    if (InventoryScript::r->items.treasury < removeBldCost) {
        return toldRefusal("Not enough gold");
    }
    return std::nullopt;
}

void ConstructionScript::demolishBld() {
    if (const auto refusal = demolishRefusal()) {
        tell(*refusal);
        return;
    }
    // An own reference, since removeBuilding resets currentLb and the type is still read
    // afterwards.
    const LbRef lb = currentLb;
    InventoryScript::r->changeTreasury(-removeBldCost, true);
    refund("brick", demolishbrick);
    refund("stone", demolishstone);
    refund("sculpture", demolishSculpture);
    // Must precede the removal, which takes away the collect pop that soldierJoined consults; an
    // uncollected soldier would then pass for a joined one.
    dismissBoundSoldier(*lb);
    removePlacedBld(lb);
    // The count of this type has just dropped, so a build menu selection of the same type is
    // refreshed.
    if (lb->type == selectedBld) {
        updateBuildReqs(selectedBld);
        selectBld(selectedBld);
    }
    SoundScript::r->playDemolish();
}

void ConstructionScript::removePlacedBld(const LbRef& building) {
    // The lists may hold the last references, and `building` may be one of them.
    const LbRef lb = building;
    // Renderers are found by the building's position in placedLbs, so this has to happen while the
    // building is still listed.
    removeABldRenderer(*lb);
    eraseById(placedLbs, lb->id);
    eraseById(workerPrioList, lb->id);
    removeBuilding(*lb);
}

void ConstructionScript::removeABldRenderer(const LocalBuilding& lb) {
    // bldRenderers runs parallel to placedLbs, and erasing the same index from both keeps the
    // later entries matched.
    if (const auto index = placedIndex(lb); index && *index < bldRenderers.size()) {
        bldRenderers.erase(bldRenderers.begin() + static_cast<std::ptrdiff_t>(*index));
    }
}

void ConstructionScript::removeBuilding(LocalBuilding& lb) {
    if (lb.type >= bldTypes.size()) {
        return;
    }
    const Building& type = bldTypes[lb.type];
    markFootprint(lb, false);
    WalkerScript::r->removeWalker(lb);

    // A city hall replaced by its next level keeps its advisors.
    if (isCivicCenter(lb.type) && !upDownGrading) {
        palaceId.clear();
        palaceLb.reset();
        palaceLevel = 0;
        for (auto& slot : hiredAdvisors) {
            if (slot != vacantSlot) {
                reverseAdvisorEffect(slot);
                slot = vacantSlot;
            }
        }
        updateCityHallPanel();
        cityHallPanel.shown = false;
    }
    if (lb.type == bld::palace) {
        impActPanel.shown = false;
    }
    if (lb.type == bld::tradeStation) {
        tradeRoutesPanel.shown = false;
    }
    // A tradeCity of 99 means that no city is linked. Otherwise the city lets go of its reference
    // to this station and stops trading.
    if (lb.type == bld::tradeStation && lb.tradeCity != 99) {
        auto& cities = GlobalScript::r->currentCampaign.cities;
        if (lb.tradeCity < cities.size()) {
            cities[lb.tradeCity].lb.reset();
            cities[lb.tradeCity].trading = false;
        }
        lb.tradeCity = 99;
    }

    --nrOfBlds[lb.type];
    // nrOfBlds counts unfinished sites as well, while nrOfBldsCompl and the effects below belong
    // to completed buildings alone.
    if (lb.constCompleted) {
        --nrOfBldsCompl[lb.type];
        if (lb.active) {
            reverseImmidiateBldEffects(lb, true);
        } else {
            // Switching it off withdrew everything but its jobs.
            InventoryScript::r->changeWorkerDemand(-type.workerDemand);
            assignWorkers();
            if (isHousehold(lb.type)) {
                InventoryScript::r->changeAuthority(abandonAuthorityEffect, true);
            }
        }
    }
    if (lb.productionQue > 0) {
        clearQue(lb);
    }
    changeRoadVals(lb, false);
    makeRoads();

    bldPanel.shown = false;
    bldInd.shown = false;
    std::erase_if(buildingContainer,
                  [&](const BuildingObjectView& obj) { return obj.name == lb.id; });
    UIScript::r->removeAlertPop(lb);
    UIScript::r->removeCollectPop(lb);

    // Goals and save come after the counts, tiles and lists have changed, so both see the city
    // without the building.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
    // Last, as currentLb may be what keeps `lb` alive until here.
    if (currentLb && currentLb->id == lb.id) {
        currentLb.reset();
    }
}

}  // namespace nc
