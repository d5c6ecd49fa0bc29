#pragma once

#include <cstdint>

namespace nc {

// The one expedition that may be under way. Saved with the world.
struct ExpeditionData {
    std::uint8_t destination = 99;  // index of the city being explored; 99: none
    int returnMonth = -1;           // -1: none

    bool operator==(const ExpeditionData&) const = default;
};

}  // namespace nc
