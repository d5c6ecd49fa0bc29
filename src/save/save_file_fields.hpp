#pragma once

// The one list of every saved record's fields: their names in the file, their order, the
// ranges the game's rules keep them in and the format version that brought them. The writer,
// the reader, the checker and the upgrade all walk these lists, so a field added here is
// written, read, checked and given to older files alike.
//
// A new field goes at its place in the list with `Since{theVersionThatAddsIt}`, and its default
// is the record's own: that is what a file of an older version reads as.

#include <concepts>
#include <limits>
#include <type_traits>
#include <vector>

#include "records/building_types.hpp"
#include "records/save_data.hpp"
#include "save/save_file_versions.hpp"

namespace nc::savefile {

// The values a number may take: lo..hi, and the "none" marker when there is one.
struct Range {
    static constexpr long long noMarker = std::numeric_limits<long long>::min();
    long long lo = std::numeric_limits<long long>::min();
    long long hi = std::numeric_limits<long long>::max();
    long long none = noMarker;

    bool holds(long long v) const {
        return (v >= lo && v <= hi) || (none != noMarker && v == none);
    }
};

// The format version that brought a field in; without one a field is as old as the format.
struct Since {
    int version = saveFormatFirst;
};

// Records written as JSON objects (and lists of them as tables).
template <class T>
inline constexpr bool isRecord = false;
template <>
inline constexpr bool isRecord<Items> = true;
template <>
inline constexpr bool isRecord<LocalBuilding> = true;
template <>
inline constexpr bool isRecord<FireSpot> = true;
template <>
inline constexpr bool isRecord<Goal> = true;
template <>
inline constexpr bool isRecord<EpisodeModifier> = true;
template <>
inline constexpr bool isRecord<Episode> = true;
template <>
inline constexpr bool isRecord<City> = true;
template <>
inline constexpr bool isRecord<Campaign> = true;
template <>
inline constexpr bool isRecord<Interraction> = true;
template <>
inline constexpr bool isRecord<ExpeditionData> = true;
template <>
inline constexpr bool isRecord<ConflictData> = true;
template <>
inline constexpr bool isRecord<SaveData> = true;

template <class T>
concept Record = isRecord<std::remove_const_t<T>>;

// R is T or const T, so one list serves reading (into) and writing (from) a record.
template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

inline constexpr Range upToOrNone(long long hi) {
    return Range{0, hi, 99};
}

template <class V, Is<Items> R>
void describe(V& v, R& x) {
    v("treasury", x.treasury);
    v("authority", x.authority, Range{-999, 999});
    v("workerSupply", x.workerSupply, Range{0, 10000});
    v("workerDemand", x.workerDemand, Range{0, 10000});
    v("stockpileCapacity", x.stockpileCapacity, Range{0, 999});
    v("currentStockpile", x.currentStockpile);
    v("foodStockpile", x.foodStockpile);
    v("linnenStockpile", x.linnenStockpile);
    v("potteryStockpile", x.potteryStockpile);
    v("clayStockpile", x.clayStockpile);
    v("brickStockpile", x.brickStockpile);
    v("stoneStockpile", x.stoneStockpile);
    v("copperStockpile", x.copperStockpile);
    v("sculptureStockpile", x.sculptureStockpile);
    v("axemen", x.axemen);
    v("archers", x.archers);
    v("treasuryDefMonths", x.treasuryDefMonths);
    v("treasuryLowMonths", x.treasuryLowMonths, Range{0, 100});
    v("authorityLowMonths", x.authorityLowMonths, Range{0, 100});
    v("greatProjProgress", x.greatProjProgress);
    v("foodVal", x.foodVal);
    v("linnenVal", x.linnenVal);
    v("potteryVal", x.potteryVal);
    v("clayVal", x.clayVal);
    v("brickVal", x.brickVal);
    v("stoneVal", x.stoneVal);
    v("copperVal", x.copperVal);
    v("sculptureVal", x.sculptureVal);
}

template <class V, Is<LocalBuilding> R>
void describe(V& v, R& x) {
    v("id", x.id);
    v("type", x.type, Range{0, nrOfBldTypes - 1});
    v("variant", x.variant, Range{0, 1});
    v("placed", x.placed);
    v("constructionCompletionMonth", x.constructionCompletionMonth);
    v("constCompleted", x.constCompleted);
    v("xPos", x.xPos);
    v("zPos", x.zPos);
    v("yPos", x.yPos);
    v("rotation", x.rotation, Range{0, 3});
    v("width", x.width);
    v("depth", x.depth);
    v("accessX", x.accessX);
    v("accessZ", x.accessZ);
    v("storedProduce", x.storedProduce);
    v("productionQue", x.productionQue);
    v("nextProduction", x.nextProduction);
    v("foodStock", x.foodStock);
    v("linnenStock", x.linnenStock);
    v("potteryStock", x.potteryStock);
    v("employed", x.employed);
    v("active", x.active);
    v("abandon", x.abandon);
    v("unhappy", x.unhappy);
    v("financeUnhappy", x.financeUnhappy);
    v("unhappyTime", x.unhappyTime, Range{0, 10});
    v("tradeCity", x.tradeCity);  // a city index or 99, checked against the campaign's cities
    v("lastTradePartnerSelection", x.lastTradePartnerSelection);
}

template <class V, Is<FireSpot> R>
void describe(V& v, R& x) {
    v("lb", x.lb);
    v("duration", x.duration);
}

template <class V, Is<Goal> R>
void describe(V& v, R& x) {
    v("type", x.type, Range{0, static_cast<int>(GoalType::claypitNr)});
    v("current", x.current);
    v("target", x.target);
    v("desc", x.desc);
    v("achieved", x.achieved);
}

template <class V, Is<EpisodeModifier> R>
void describe(V& v, R& x) {
    v("type", x.type, Range{0, static_cast<int>(EpModType::stonGift)});
    v("month", x.month);
    v("id", x.id);
}

template <class V, Is<Episode> R>
void describe(V& v, R& x) {
    v("index", x.index);
    v("epName", x.epName);
    v("descText", x.descText);
    v("goals", x.goals);
    v("modifiers", x.modifiers);
    v("cityName", x.cityName);
    v("startingGold", x.startingGold);
    v("startingFood", x.startingFood);
    v("startingLinnen", x.startingLinnen);
    v("startingClay", x.startingClay);
    v("startingBrick", x.startingBrick);
    v("startingStone", x.startingStone);
    v("startingPottery", x.startingPottery);
    v("worldMap", x.worldMap);
    v("epStartMonth", x.epStartMonth);
    v("canBeAttacked", x.canBeAttacked);
}

template <class V, Is<City> R>
void describe(V& v, R& x) {
    v("index", x.index);
    v("name", x.name);
    v("adjective", x.adjective);
    v("xPos", x.xPos);
    v("yPos", x.yPos);
    v("culture", x.culture);
    v("trading", x.trading);
    v("canTrade", x.canTrade);
    v("lb", x.lb);
    v("sellTypeA", x.sellTypeA);
    v("sellTypeB", x.sellTypeB);
    v("buyTypeA", x.buyTypeA);
    v("buyTypeB", x.buyTypeB);
    v("buyingA", x.buyingA);
    v("buyingB", x.buyingB);
    v("sellingA", x.sellingA);
    v("sellingB", x.sellingB);
    v("remainingTradeVol", x.remainingTradeVol, Range{0, 12});
    v("requestType", x.requestType);
    v("requestAmount", x.requestAmount);
    v("requestDeadline", x.requestDeadline);
    v("tributeAmount", x.tributeAmount);
    v("opinion", x.opinion, Range{-10, 10});
    v("type", x.type);
    v("defenses", x.defenses);
    v("maxDefenses", x.maxDefenses);
    v("axemen", x.axemen);
    v("maxAxemen", x.maxAxemen);
    v("archers", x.archers);
    v("maxArchers", x.maxArchers);
    v("lastInterraction", x.lastInterraction);
    v("visable", x.visable);
    v("imperialCapital", x.imperialCapital);
    v("undiscovered", x.undiscovered);
}

template <class V, Is<Campaign> R>
void describe(V& v, R& x) {
    v("sandbox", x.sandbox);
    v("campName", x.campName);
    v("campDesc", x.campDesc);
    v("endText", x.endText);
    v("currentEpisodeIndex", x.currentEpisodeIndex);
    v("episodes", x.episodes);
    v("cities", x.cities);
    v("completed", x.completed);
    v("gottenSilverHelp", x.gottenSilverHelp);
    v("gottenAuthorityHelp", x.gottenAuthorityHelp);
    v("gottenMilitaryHelp", x.gottenMilitaryHelp);
    v("campDuration", x.campDuration);
}

template <class V, Is<Interraction> R>
void describe(V& v, R& x) {
    v("type", x.type);
    v("arrivalMonth", x.arrivalMonth);
    v("city", x.city);
}

template <class V, Is<ExpeditionData> R>
void describe(V& v, R& x) {
    v("destination", x.destination);
    v("returnMonth", x.returnMonth);
}

template <class V, Is<ConflictData> R>
void describe(V& v, R& x) {
    v("avoidChance", x.avoidChance);
    v("enemyCity", x.enemyCity);
    v("playerAxemen", x.playerAxemen);
    v("playerArchers", x.playerArchers);
    v("enemyAxemen", x.enemyAxemen);
    v("enemyArchers", x.enemyArchers);
    v("defenses", x.defenses);
    v("battleType", x.battleType, upToOrNone(6));
    v("playerWon", x.playerWon);
    v("armyHome", x.armyHome);
    v("battleMonth", x.battleMonth);
    v("returnMonth", x.returnMonth);
    v("playerAxemenLosses", x.playerAxemenLosses);
    v("playerArcherLosses", x.playerArcherLosses);
    v("enemyAxemenLosses", x.enemyAxemenLosses);
    v("enemyArcherLosses", x.enemyArcherLosses);
}

// placedLbs owns the building records and is written in full; every other building field is
// written as the building's id.
template <class V, Is<SaveData> R>
void describe(V& v, R& x) {
    v("totalDays", x.totalDays);
    v.buildings("placedLbs", x.placedLbs);
    v("workerPrioList", x.workerPrioList);
    v("hiredAdvisors", x.hiredAdvisors, upToOrNone(7));
    v("lastDisasterTime", x.lastDisasterTime);
    v("fireStrength", x.fireStrength);
    v("lastImpAction", x.lastImpAction);
    v("lastExtraTax", x.lastExtraTax);
    v("currentFireSpots", x.currentFireSpots);
    v("earthQuakeBlds", x.earthQuakeBlds);
    v("hasBuiltWarehouse", x.hasBuiltWarehouse);
    v("conflictData", x.conflictData);
    v("expeditionData", x.expeditionData);
    v("waitingInterractions", x.waitingInterractions);
    v("lastAiAttack", x.lastAiAttack);
    v("items", x.items);
    v("campaign", x.campaign);
    v("freeMode", x.freeMode);
}

// The names of a record's fields in order, for table headers and member counts.
class FieldNames {
  public:
    template <class T>
    void operator()(const char* name, const T&, Range = {}, Since = {}) {
        names.push_back(name);
    }
    template <class T>
    void buildings(const char* name, const T&) {
        names.push_back(name);
    }
    std::vector<const char*> names;
};

template <Record T>
const std::vector<const char*>& fieldNames() {
    static const std::vector<const char*> names = [] {
        FieldNames lister;
        const std::remove_const_t<T> sample{};
        describe(lister, sample);
        return lister.names;
    }();
    return names;
}

}  // namespace nc::savefile
