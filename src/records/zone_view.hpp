#pragma once

#include <cstdint>
#include <vector>

namespace nc {

// The overlay tile models: one per combination of service kinds, and one for resource deposits.
enum class ZoneModel : std::uint8_t {
    marketZone,
    wellZone,
    fancyZone,
    resourceZone,
    marketWellZone,
    marketFancyZone,
    wellFancyZone,
    marketWellFancyZone,
};

// One overlay piece lying on the map: it starts on tile (x, z) and runs `length` tiles along +z,
// floating at height y.
struct ZoneTile {
    int x = 0;
    float y = 0;
    int z = 0;
    int length = 1;
    ZoneModel model = ZoneModel::marketZone;

    bool operator==(const ZoneTile&) const = default;
};

// The overlay pieces of one display, in the order they were made.
struct ZoneContainer {
    bool shown = true;
    std::vector<ZoneTile> tiles;
};

}  // namespace nc
