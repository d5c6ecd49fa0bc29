#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/city.hpp"
#include "records/episode.hpp"

namespace nc {

// A chain of episodes played on one city map, with the cities of its world map. Saved whole, so
// a running campaign (episode, goals, the cities' opinions and armies) survives a reload.
struct Campaign {
    bool sandbox = false;  // no builder sets it: sandboxes are told by campDesc
    std::string campName;
    std::string campDesc;  // "campaign", "campaign - tutorial" or "sandbox"
    std::string endText;
    std::uint8_t currentEpisodeIndex = 0;
    std::vector<Episode> episodes;
    std::vector<City> cities;  // cities[i].index == i; the player's city has type 0
    bool completed = false;
    bool gottenSilverHelp = false;
    bool gottenAuthorityHelp = false;
    bool gottenMilitaryHelp = false;
    int campDuration = 0;

    bool operator==(const Campaign&) const = default;
};

}  // namespace nc
