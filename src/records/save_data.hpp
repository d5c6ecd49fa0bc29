#pragma once

#include <cstdint>
#include <vector>

#include "records/campaign.hpp"
#include "records/conflict_data.hpp"
#include "records/expedition_data.hpp"
#include "records/interraction.hpp"
#include "records/items.hpp"
#include "records/local_building.hpp"

namespace nc {

// Everything one save file holds: the city, its world and its campaign. The buildings are
// shared: every element of workerPrioList, a city's trade station and a fire spot's building is
// one of the records in placedLbs. A new record holds no buildings and every number of its own
// is 0; the store and the world records start at their own defaults.
struct SaveData {
    int totalDays = 0;
    std::vector<LbRef> placedLbs;
    std::vector<LbRef> workerPrioList;
    std::vector<std::uint8_t> hiredAdvisors;
    int lastDisasterTime = 0;  // reserved, stays 0
    int fireStrength = 0;      // reserved, stays 0
    int lastImpAction = 0;
    int lastExtraTax = 0;
    std::vector<FireSpot> currentFireSpots;  // reserved, stays empty
    std::vector<LbRef> earthQuakeBlds;       // reserved, stays empty
    bool hasBuiltWarehouse = false;
    ConflictData conflictData;
    ExpeditionData expeditionData;
    std::vector<Interraction> waitingInterractions;
    int lastAiAttack = 0;
    Items items;
    Campaign campaign;
    bool freeMode = false;
};

}  // namespace nc
