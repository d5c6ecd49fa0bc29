#pragma once

#include <cstdint>
#include <string>

namespace nc {

// One episode of a campaign: what the store and the calendar read of it so far.
struct Episode {
    std::uint8_t index = 0;
    std::string epName;
    std::string descText;
    std::string cityName;
    int startingGold = 0;
    std::uint8_t startingFood = 0;
    std::uint8_t startingLinnen = 0;
    std::uint8_t startingClay = 0;
    std::uint8_t startingBrick = 0;
    std::uint8_t startingStone = 0;
    std::uint8_t startingPottery = 0;
    std::string worldMap;
    int epStartMonth = 0;
    bool canBeAttacked = false;
};

}  // namespace nc
