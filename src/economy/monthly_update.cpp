#include "economy/monthly_update.hpp"

#include <algorithm>
#include <limits>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

constexpr std::uint8_t taxCollectorAdvisor = 4;
constexpr std::uint8_t noCity = 99;

ConstructionScript& city() {
    return *ConstructionScript::r;
}

// Fills each empty stock the household uses with `months`, while the pantry has the good.
void restock(LocalBuilding& lb, std::uint8_t months, Pantry& pantry) {
    for (const Good* good : householdGoods) {
        std::uint8_t& stock = lb.*good->householdStock;
        if (stock == 0 && usesGood(lb.type, *good) && pantry.has(*good)) {
            stock = months;
            pantry.take(*good);
        }
    }
}

// A new market serves its reach at once. Households after it in the list still lose a month in
// this pass, so they get one more.
void restockFromMarket(std::size_t marketIndex) {
    Pantry store = cityPantry();
    const auto& placed = city().placedLbs;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        LocalBuilding& lb = *placed[i];
        if (!isHousehold(lb.type) || !lb.constCompleted || !lb.active ||
            !city().checkAccess(lb, zone::market)) {
            continue;
        }
        restock(lb, i > marketIndex ? restockMonths + 1 : restockMonths, store);
    }
}

bool taxCollectorHired() {
    const auto& slots = city().hiredAdvisors;
    return std::find(slots.begin(), slots.end(), taxCollectorAdvisor) != slots.end();
}

void produce(LocalBuilding& lb, const Building& type) {
    int stored = lb.storedProduce + type.outputAmount;
    if (isHousehold(lb.type) && taxCollectorHired() &&
        platform::Services::r->random().value() < 0.25) {
        stored += 2;
    }
    if (renewsTrade(lb)) {
        GlobalScript::r->currentCampaign.cities[lb.tradeCity].remainingTradeVol = 12;
    }
    lb.storedProduce = static_cast<std::uint8_t>(std::min<int>(stored, type.outputStorageLimit));

    if (type.manualProd) {
        if (lb.productionQue > 0) {
            --lb.productionQue;
        }
        if (lb.productionQue == 0) {
            lb.nextProduction = 1;  // idle until the player queues a run
        } else {
            lb.nextProduction += type.outputCooldown;
        }
    } else {
        lb.nextProduction += type.outputCooldown;
    }
    if (lb.type != bld::tradeStation) {
        UIScript::r->newCollectPop(lb);
    }
}

}  // namespace

Pantry cityPantry() {
    return {[](const Good& good) { return InventoryScript::r->items.*good.stockpile >= 1; },
            [](const Good& good) { InventoryScript::r->changeStockpile(good, -1, false); }};
}

void useSupplies(LocalBuilding& lb, Pantry& pantry) {
    for (const Good* good : householdGoods) {
        std::uint8_t& stock = lb.*good->householdStock;
        if (stock > 0) {
            --stock;
        }
    }
    if (city().checkAccess(lb, zone::market)) {
        restock(lb, restockMonths, pantry);
    }
}

bool renewsTrade(const LocalBuilding& lb) {
    return lb.type == bld::tradeStation && lb.tradeCity != noCity &&
           lb.tradeCity < GlobalScript::r->currentCampaign.cities.size();
}

bool storeFull(const LocalBuilding& lb, const Building& type) {
    return lb.storedProduce >= type.outputStorageLimit;
}

// An idle building's timer stands still, and so does a queued run with nowhere to put its
// output. An automatic producer with a full store goes on and loses the output to the cap.
bool productionDue(LocalBuilding& lb, const Building& type, int month) {
    // A timer at the end of the numbers stays there rather than wrap round to the past.
    const bool timerAtEnd = lb.nextProduction == std::numeric_limits<int>::max();
    if ((!lb.active || (lb.productionQue > 0 && storeFull(lb, type))) && !timerAtEnd) {
        ++lb.nextProduction;
    }
    return lb.nextProduction == month;
}

void ConstructionScript::checkBuildings() {
    const int month = TimeScript::r->totalMonths;
    Pantry store = cityPantry();
    InventoryScript::r->holdValueRedraws();
    UIScript::r->holdPopProjection();
    for (std::size_t i = 0; i < placedLbs.size(); ++i) {
        const LbRef lb = placedLbs[i];
        if (lb->constructionCompletionMonth == month && !lb->constCompleted) {
            completeConstruction(*lb);
            if (lb->type == bld::market) {
                restockFromMarket(i);
            }
            continue;  // a building's first month is its completion alone
        }
        if (!lb->constCompleted) {
            continue;
        }
        const Building& type = bldTypes[lb->type];
        if (isHousehold(lb->type) && lb->active) {
            useSupplies(*lb, store);
        }
        if (productionDue(*lb, type, month)) {
            produce(*lb, type);
        }
    }

    if (!settleHouseholds()) {
        updateBldPops();
    }
    UIScript::r->releasePopProjection();
    InventoryScript::r->redrawHeldValues();
}

}  // namespace nc
