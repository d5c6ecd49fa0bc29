#pragma once

#include <cstdint>
#include <string>

#include "records/local_building.hpp"

namespace nc {

// One city of the world map, the player's own included. Saved as an element of Campaign.cities,
// so opinions, armies and requests carry over from episode to episode.
struct City {
    std::uint8_t index = 0;
    std::string name = "Placeholder";
    std::string adjective = "Placeholderian";
    float xPos = 100;
    float yPos = 100;
    std::uint8_t culture = 0;
    bool trading = false;
    bool canTrade = false;
    LbRef lb;  // the player's trade station serving this city, if any
    std::string sellTypeA;
    std::string sellTypeB;
    std::string buyTypeA;
    std::string buyTypeB;
    std::uint8_t buyingA = 0;
    std::uint8_t buyingB = 0;
    std::uint8_t sellingA = 0;
    std::uint8_t sellingB = 0;
    std::uint8_t remainingTradeVol = 0;
    std::string requestType;
    int requestAmount = 0;
    int requestDeadline = -1;
    std::int16_t tributeAmount = 100;
    std::int8_t opinion = 1;
    std::uint8_t type = 1;
    std::int8_t defenses = 0;
    std::int8_t maxDefenses = 3;
    std::int8_t axemen = 1;
    std::int8_t maxAxemen = 30;
    std::int8_t archers = 0;
    std::int8_t maxArchers = 15;
    int lastInterraction = -1;
    bool visable = true;
    bool imperialCapital = false;
    bool undiscovered = false;

    bool operator==(const City&) const = default;
};

}  // namespace nc
