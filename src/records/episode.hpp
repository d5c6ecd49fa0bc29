#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/episode_modifier.hpp"
#include "records/goal.hpp"

namespace nc {

// One episode of a campaign: its story, its goals, its scripted events and what it starts with.
struct Episode {
    std::uint8_t index = 0;
    std::string epName;
    std::string descText;
    std::vector<Goal> goals;
    std::vector<EpisodeModifier> modifiers;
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

    bool operator==(const Episode&) const = default;
};

}  // namespace nc
