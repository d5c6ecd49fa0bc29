/*
 * Lets a trade station pick the foreign city it trades with and keeps both ends of that link in
 * step. The station's tradeCity holds the city's index, while the city's lb and trading point back
 * at the station. openTradeRoutesPanel shows the list unless the lock after the last choice still
 * runs, updateTradeRoutesPanel fills it, and selectTradeCity releases the old city before it binds
 * the new one. updateTradeRoutes rebuilds the city side from the placed buildings, which makes
 * tradeCity the side that counts.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Stored in tradeCity in place of an index, so it has to stay outside the range of real city
// indices.
constexpr std::uint8_t noPartner = 99;

bool isStation(const LbRef& lb) {
    return lb && lb->type == bld::tradeStation;
}

// "S " and the goods a city sells, or a grey dot when it sells none; the same for what it buys.
std::string goodsLine(const std::string& lead, const std::string& a, const std::string& b) {
    if (a.empty() && b.empty()) {
        return lead + " " + StandardColors::r->lightGreyTxt + "•</color>";
    }
    const auto& ui = *UIScript::r;
    return lead + ui.getTxtSprite(a) + ui.getTxtSprite(b);
}

bool listed(const City& city) {
    return city.visable && city.type != 0 && !city.undiscovered;
}

}  // namespace

// Months until the partner may be changed again, never below zero. If partnerLockMonths were 12, a
// choice made in month 30 would leave 7 in month 35 and 0 from month 42 on.
int ConstructionScript::partnerLockLeft() const {
    if (!currentLb) {
        return 0;
    }
    const int left =
        currentLb->lastTradePartnerSelection + partnerLockMonths - TimeScript::r->totalMonths;
    return left > 0 ? left : 0;
}

Verdict ConstructionScript::tradeRoutesRefusal() const {
    if (!isStation(currentLb)) {
        return loggedRefusal("openTradeRoutesPanel: no trade station's panel is open");
    }
    if (partnerLockLeft() > 0) {
        return toldRefusal("On cooldown!");
    }
    return std::nullopt;
}

void ConstructionScript::openTradeRoutesPanel() {
    if (const auto refusal = tradeRoutesRefusal()) {
        tell(*refusal);
        return;
    }
    if (tradeRoutesPanel.shown) {
        tradeRoutesPanel.shown = false;
        return;
    }
    closeSpecialPanels();
    tradeRoutesPanel.shown = true;
    updateTradeRoutesPanel();
}

void ConstructionScript::updateTradeRoutesPanel() {
    const auto& cities = WorldScript::r->cities();
    const auto& colors = *StandardColors::r;
    const bool partnered = currentLb && currentLb->tradeCity != noPartner;
    tradeRoutesPanel.title = partnered ? "Change trade partner" : "Select a trade partner";
    // One entry per city, at the city's own index, which is also the number selectTradeCity takes.
    // Cities left out keep a default entry rather than shifting the rest.
    tradeRoutesPanel.entries.assign(cities.size(), TradeCityEntryView{});
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        if (!listed(city)) {
            continue;
        }
        TradeCityEntryView& entry = tradeRoutesPanel.entries[i];
        entry.shown = true;
        entry.text = city.name + "\n<size=30>" + goodsLine("S ", city.sellTypeA, city.sellTypeB) +
                     goodsLine("      B ", city.buyTypeA, city.buyTypeB);
        // Grey marks the same two cases that tradePartnerRefusal turns away, so the two conditions
        // must change together.
        entry.tint = !city.canTrade || city.trading ? colors.lightGrey32 : colors.white32;
    }
}

Verdict ConstructionScript::tradePartnerRefusal(int c) const {
    const auto& cities = WorldScript::r->cities();
    if (!isStation(currentLb)) {
        return loggedRefusal("selectTradeCity: no trade station's panel is open");
    }
    if (c < 0 || static_cast<std::size_t>(c) >= cities.size() ||
        !listed(cities[static_cast<std::size_t>(c)])) {
        return loggedRefusal("selectTradeCity: the partner list has no city " + std::to_string(c));
    }
    const City& city = cities[static_cast<std::size_t>(c)];
    if (!city.canTrade) {
        return toldRefusal("Not trading!");
    }
    // This also covers picking the station's present partner again, since markTradePartner has set
    // its trading flag.
    if (city.trading) {
        return toldRefusal("Already has a trade station!");
    }
    return std::nullopt;
}

void ConstructionScript::selectTradeCity(int c) {
    if (const auto refusal = tradePartnerRefusal(c)) {
        tell(*refusal);
        return;
    }
    auto& cities = WorldScript::r->cities();
    LocalBuilding& station = *currentLb;
    const int month = TimeScript::r->totalMonths;
    cities[static_cast<std::size_t>(c)].remainingTradeVol = tradeCapacity;
    // Releasing the old city reads station.tradeCity, so it must come before that is overwritten
    // below; a station without a partner fails the bound and skips it.
    if (station.tradeCity < cities.size()) {
        City& old = cities[station.tradeCity];
        old.lb.reset();
        old.remainingTradeVol = tradeCapacity;
        old.trading = false;
    }
    station.lastTradePartnerSelection = month;
    SoundScript::r->playButtonPress();
    station.tradeCity = static_cast<std::uint8_t>(c);
    station.nextProduction = month + traderMonths;
    markTradePartner(currentLb);
    displayBldPanel();
    tradeRoutesPanel.shown = false;
    GlobalScript::r->save(GlobalScript::currentSave);
}

void ConstructionScript::markTradePartner(const LbRef& station) {
    auto& cities = WorldScript::r->cities();
    if (station->tradeCity < cities.size()) {
        City& partner = cities[station->tradeCity];
        partner.trading = true;
        partner.lb = station;
    }
}

void ConstructionScript::updateTradeRoutes() {
    auto& cities = WorldScript::r->cities();
    for (City& city : cities) {
        city.lb.reset();
        city.trading = false;
    }
    for (const LbRef& lb : placedLbs) {
        // Goes by tradeCity alone, not by building type: a building without a partner must hold
        // 99, or it is linked to a city or has its nextProduction cleared.
        if (lb->tradeCity == noPartner) {
            continue;
        }
        if (lb->tradeCity < cities.size() && cities[lb->tradeCity].canTrade) {
            markTradePartner(lb);
        } else {
            lb->tradeCity = noPartner;
            lb->nextProduction = 0;
        }
    }
}

}  // namespace nc
