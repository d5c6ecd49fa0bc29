#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/geometry.hpp"

namespace nc {

// A tappable site of the city scene: a deposit ("fertile", "stone", "fish", "forest", "copper")
// or the great project's site ("greatProject").
struct DepositSite {
    std::string kind;
    std::string name;
    Vec3 position;
};

// One block of the great project; it rises out of the ground as the project progresses.
struct GreatProjectBlock {
    Vec3 position;
    Vec3 size;
};

// What the 3D scene of a city gives the logic: its terrain, its sites, the great project's blocks,
// the ship routes and where the camera first looks. Loaded from "cities/<city>".
struct CityScene {
    std::string city;
    // Terrain heights at the tile corners: (terrainSize + 1) rows of (terrainSize + 1) samples,
    // row z then column x; world point (x, z) of corner (i, j) is (i, j).
    int terrainSize = 0;
    std::vector<float> cornerHeights;
    std::vector<DepositSite> sites;
    std::vector<GreatProjectBlock> greatProjectBlocks;
    std::vector<std::vector<Vec3>> shipRoutes;
    Vec3 startView;        // the point the camera looks at when the city opens
    float startAngle = 0;  // the camera's turn about the vertical axis, in degrees

    // Where a ray cast straight down at (x, z) meets the terrain; nothing outside the terrain.
    std::optional<float> castDown(float x, float z) const;
};

// Reads and checks a city scene; false (and a reason) when it is missing or malformed.
bool loadCityScene(const platform::Assets& assets, const std::string& city, CityScene& scene,
                   std::string& error);

}  // namespace nc
