#pragma once

#include <cstdint>

namespace nc {

// The tap handler on one city icon of the world map.
struct WorldScriptLocal {
    std::uint8_t index = 0;  // the city the icon shows

    // The player touched the icon: the city is selected.
    void tap() const;
};

}  // namespace nc
