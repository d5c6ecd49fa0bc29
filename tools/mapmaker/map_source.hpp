#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nc::mapmaker {

// What one tile of a map source is.
enum class Ground { dry, moist, wet, water, blocked, stone, copper, project };

// A tappable site as the source gives it: on the ground plane, the height comes from the terrain.
struct SiteSpec {
    std::string kind;
    std::string name;
    float x = 0;
    float z = 0;
    int line = 0;
};

// A block of the great project: a box over [x, x + width] × [z, z + depth] from `bottom` to `top`
// above the project ground.
struct BlockSpec {
    float x = 0;
    float z = 0;
    float width = 0;
    float depth = 0;
    float bottom = 0;
    float top = 0;
    int line = 0;
};

struct RoutePoint {
    float x = 0;
    float z = 0;
};

struct RouteSpec {
    std::vector<RoutePoint> points;
    int line = 0;
};

// A city map as written in its text source: one character and one terrace level per tile.
struct MapSource {
    std::string city;
    int size = 0;
    std::vector<Ground> ground;  // row z, then column x
    std::vector<int> level;      // same layout; 0 is the plain
    std::vector<SiteSpec> sites;
    std::vector<BlockSpec> blocks;
    std::vector<RouteSpec> routes;
    float viewX = 0;
    float viewZ = 0;
    float viewAngle = 0;

    bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < size && z < size; }
    Ground groundAt(int x, int z) const { return ground[static_cast<std::size_t>(z) * size + x]; }
    int levelAt(int x, int z) const { return level[static_cast<std::size_t>(z) * size + x]; }
};

// Land a building may stand on: everything but water, rocks and the great project's own ground.
bool isBuildingLand(Ground g);

// Reads and checks a map source. False when anything is wrong; `errors` then holds every problem
// found, one a line, each naming its source line where there is one.
bool readMapSource(std::string_view text, MapSource& map, std::vector<std::string>& errors);

}  // namespace nc::mapmaker
