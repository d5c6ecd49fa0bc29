#pragma once

#include <cstdint>

#include "records/zone_codes.hpp"

namespace nc {

// One cell of the city grid. Not saved: the grid is rebuilt from the map image for every city.
struct Tile {
    std::uint8_t roadVal = 0;
    bool hasRoad = false;
    float height = 0;
    bool clear = true;
    bool alwaysBlocked = false;
    bool building = false;
    std::uint8_t resource = ground::none;
    std::int8_t marketAccess = 0;
    std::int8_t wellAccess = 0;
    std::int8_t fancyAccess = 0;

    bool operator==(const Tile&) const = default;
};

// A tile's place on the grid.
struct TilePos {
    int x = 0;
    int z = 0;
    bool operator==(const TilePos&) const = default;
};

}  // namespace nc
