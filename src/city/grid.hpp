#pragma once

#include <string>

#include "platform/geometry.hpp"
#include "platform/image.hpp"

namespace nc {

// The colours of the city map images. Only the red channel tells them apart.
constexpr Color32 wet0Col{220, 190, 100, 255};   // dry land
constexpr Color32 wet1Col{160, 180, 80, 255};    // moist land
constexpr Color32 wet2Col{50, 170, 50, 255};     // wet land
constexpr Color32 waterCol{60, 50, 200, 255};    // water
constexpr Color32 blockCol{200, 5, 50, 255};     // blocked terrain
constexpr Color32 stoneCol{210, 200, 200, 255};  // stone deposit
constexpr Color32 copperCol{190, 150, 20, 255};  // copper deposit
constexpr Color32 nothingCol{0, 0, 0, 255};      // ends the map in the first pixel row

// A building's x and z tile positions are bytes, so no map may be wider.
constexpr int largestGridSize = 256;

// The asset of a city's map image.
inline std::string cityMapFile(const std::string& mapName) {
    return "city maps/" + mapName;
}

// The side of the grid a map image declares; 0, and why, when it holds no map a city can use.
int gridSizeOf(const platform::Image& img, std::string& why);
// The same for the map of that name, read from the assets.
int cityMapGridSize(const std::string& mapName, std::string& why);

}  // namespace nc
