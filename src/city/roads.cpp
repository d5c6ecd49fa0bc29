/*
 * Derives the roads from values that buildings spread over the tiles around them. changeRoadVals()
 * adds or takes back one building's share, and makeRoads() rebuilds the whole road list from the
 * sums, so it has to run after the change.
 */
#include <algorithm>

#include "city/construction_script.hpp"

namespace nc {

namespace {

// Road values only reach tiles on the building's own level, not a terrace above or below.
constexpr float levelTolerance = 0.02f;

}  // namespace

void ConstructionScript::changeRoadVals(const LocalBuilding& lb, bool add) {
    const Building& type = bldTypes[lb.type];
    // Taking back cancels adding only if the record's position, size and height are unchanged.
    const int v = add ? type.roadVal : -type.roadVal;
    // The area is the footprint and a rim of one tile, cut at the map's edge: xPos 5 with width 3
    // covers 4 to 8.
    const int lastX = std::min(lb.xPos + lb.width, gridSize - 1);
    const int lastZ = std::min(lb.zPos + lb.depth, gridSize - 1);
    for (int x = std::max(lb.xPos - 1, 0); x <= lastX; ++x) {
        for (int z = std::max(lb.zPos - 1, 0); z <= lastZ; ++z) {
            Tile* tile = tileAt(x, z);
            if (tile && tile->height + levelTolerance >= lb.yPos &&
                tile->height - levelTolerance <= lb.yPos) {
                // The sum is made in int, so a negative v lowers the byte: 12 and -5 give 7.
                tile->roadVal = static_cast<std::uint8_t>(tile->roadVal + v);
            }
        }
    }
}

void ConstructionScript::makeRoads() {
    roadContainer.clear();
    std::int16_t angle = 0;
    const int size = static_cast<int>(tileGrid.size());
    for (int x = 0; x < size; ++x) {
        auto& column = tileGrid[static_cast<std::size_t>(x)];
        const int depth = static_cast<int>(column.size());
        for (int z = 0; z < depth; ++z) {
            Tile& tile = column[static_cast<std::size_t>(z)];
            if (tile.building) {
                // Paving the building marked itself stays.
                continue;
            }
            // A value of 10 is the least that makes a road; the flag below tells 10 from higher
            // values.
            if (!tile.alwaysBlocked && tile.clear && tile.roadVal > 9) {
                roadContainer.push_back(
                    {{static_cast<float>(x) + 0.5f, tile.height, static_cast<float>(z) + 0.5f},
                     tile.roadVal != 10,
                     angle});
                tile.hasRoad = true;
                angle = static_cast<std::int16_t>(angle == 270 ? 0 : angle + 90);
            } else {
                tile.hasRoad = false;
            }
        }
    }
}

}  // namespace nc
