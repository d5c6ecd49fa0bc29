#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace nc {

// One placed building. Saved with the city; the worker priority list and a foreign city's trade
// station refer to the same record as placedLbs, hence shared ownership.
struct LocalBuilding {
    std::string id;
    std::uint8_t type = 0;
    std::uint8_t variant = 0;
    bool placed = false;
    int constructionCompletionMonth = 0;
    bool constCompleted = false;
    std::uint8_t xPos = 0;
    std::uint8_t zPos = 0;
    float yPos = 0;
    std::uint8_t rotation = 0;
    std::uint8_t width = 0;
    std::uint8_t depth = 0;
    std::uint8_t accessX = 0;
    std::uint8_t accessZ = 0;
    std::uint8_t storedProduce = 0;
    std::uint8_t productionQue = 0;
    int nextProduction = 0;
    std::uint8_t foodStock = 0;
    std::uint8_t linnenStock = 0;
    std::uint8_t potteryStock = 0;
    bool employed = true;
    bool active = true;
    std::uint8_t abandon = 0;
    std::uint8_t unhappy = 0;
    bool financeUnhappy = false;
    std::uint8_t unhappyTime = 0;
    std::uint8_t tradeCity = 99;
    int lastTradePartnerSelection = -12;

    bool operator==(const LocalBuilding&) const = default;
};

using LbRef = std::shared_ptr<LocalBuilding>;

// A burning building; declared for the save file, whose list of them stays empty.
struct FireSpot {
    LbRef lb;
    std::int16_t duration = 15;
};

}  // namespace nc
