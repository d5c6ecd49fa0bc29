/*
 * Trades one unit at a time between the city's stores and the partner of the selected trade
 * station. A button press enters through buySell2, which first asks tradeRefusal for a reason not
 * to trade and changes nothing if there is one. What passes moves goods, gold and the partner's
 * remainingTradeVol together, then refreshes the slider and saves. Once that volume is used up,
 * callTrader can refill it at the cost of authority. Both paths find the city through
 * tradePartner, so they depend on currentLb.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/advisors.hpp"
#include "economy/trade_goods.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "records/goods.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

constexpr int buyMarkup = 2;
constexpr int puntBonus = 5;

}  // namespace

// Null unless the selected building is a trade station whose tradeCity is a valid index into the
// world's cities. The mark for no partner, 99, is caught by the same bound in a world of fewer
// than 100 cities.
City* ConstructionScript::tradePartner() const {
    auto& cities = WorldScript::r->cities();
    if (!currentLb || currentLb->type != bld::tradeStation ||
        currentLb->tradeCity >= cities.size()) {
        return nullptr;
    }
    return &cities[currentLb->tradeCity];
}

// A good worth 6 costs 8, or 6 once the merchant advisor is hired.
int ConstructionScript::buyPrice(const std::string& good) const {
    const int value = InventoryScript::r->items.getResourceVal(good);
    return advisorHired(advisor::merchant) ? value : value + buyMarkup;
}

int ConstructionScript::sellPrice(const City& partner, const std::string& good) {
    const int value = InventoryScript::r->items.getResourceVal(good);
    return partner.name == "Punt" ? value + puntBonus : value;
}

// The order matters: the partner check also proves currentLb non-null for the lines after it, and
// the range check keeps out numbers that tradedGood would otherwise read as the second good the
// partner buys.
Verdict ConstructionScript::tradeRefusal(int type) const {
    const City* partner = tradePartner();
    if (!partner || !currentLb->constCompleted) {
        return loggedRefusal("buySell2: no finished trade station with a partner is selected");
    }
    if (type < 0 || type > 3 || !findGood(tradedGood(*partner, type))) {
        return loggedRefusal("buySell2: " + partner->name + " trades nothing on button " +
                             std::to_string(type));
    }
    if (partner->remainingTradeVol == 0) {
        return toldRefusal("No trade capacity!");
    }
    if (!currentLb->active) {
        return toldRefusal("Building not staffed!");
    }
    const auto& store = *InventoryScript::r;
    const std::string& good = tradedGood(*partner, type);
    if (buyButton(type)) {
        if (store.items.currentStockpile >= store.items.stockpileCapacity) {
            return toldRefusal("Not enough space!");
        }
        if (store.items.treasury < buyPrice(good)) {
            return toldRefusal("Not enough gold!");
        }
    } else if (store.checkItem(good) < 1) {
        return toldRefusal("Not enough resources!");
    }
    return std::nullopt;
}

void ConstructionScript::buySell2(int type) {
    if (const auto refusal = tradeRefusal(type)) {
        tell(*refusal);
        return;
    }
    City& partner = *tradePartner();
    auto& store = *InventoryScript::r;
    const std::string& good = tradedGood(partner, type);
    if (buyButton(type)) {
        const int price = buyPrice(good);
        store.changeStockpile(good, 1, true);
        store.changeTreasury(-price, true);
    } else {
        store.changeStockpile(good, -1, true);
        store.changeTreasury(sellPrice(partner, good), true);
    }
    SoundScript::r->playBuySell();
    // tradeRefusal has turned away a volume of zero, so this can't pass below it.
    --partner.remainingTradeVol;
    if (partner.remainingTradeVol == 0) {
        showTradeStationButtons(*currentLb);  // the call-trader button comes up
    }
    updateTradeVolSlider();
    GlobalScript::r->checkgoals();
    // Saved last, so the save holds goods, gold and volume all changed.
    GlobalScript::r->save(GlobalScript::currentSave);
}

Verdict ConstructionScript::callTraderRefusal() const {
    if (!tradePartner()) {
        return loggedRefusal("callTrader: no trade station with a partner is selected");
    }
    if (InventoryScript::r->items.authority <= 1) {
        return toldRefusal("Not enough authority!", -120, -60);
    }
    return std::nullopt;
}

void ConstructionScript::callTrader() {
    if (const auto refusal = callTraderRefusal()) {
        tell(*refusal);
        return;
    }
    InventoryScript::r->changeAuthority(-callTraderAuthority, true);
    currentLb->nextProduction = TimeScript::r->totalMonths + traderMonths;
    tradePartner()->remainingTradeVol = tradeCapacity;
    displayBldPanel();
    GlobalScript::r->checkgoals();  // the goals read the authority the call took
}

}  // namespace nc
