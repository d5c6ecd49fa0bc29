#pragma once

#include <cstddef>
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

// A record's hash for the open tables keyed by the record itself: its address, whose low bits the
// allocator's alignment fixes, mixed by one multiplication and read from the high bits, which
// every address bit reaches. Take the slot from its low bits.
inline std::size_t recordHash(const LocalBuilding* lb) {
    const auto bits = reinterpret_cast<std::uintptr_t>(lb) >> 4;
    return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 32);
}

// A burning building; declared for the save file, whose list of them stays empty.
struct FireSpot {
    LbRef lb;
    std::int16_t duration = 15;
};

}  // namespace nc
