/*
 * Enters a city either by copying the state kept from the last entry or by loading its map and
 * scene and building the grid from them. A successful load is kept in enteredCity with the log
 * lines gridSetup wrote, so a repeated entry restores the same grid and writes the same lines.
 * Grid size queries use that copy too when the name matches.
 */
#include "city/construction_script.hpp"

#include <algorithm>

#include "city/grid.hpp"
#include "platform/services.hpp"

namespace nc {

bool ConstructionScript::enterCity(const std::string& mapName) {
    auto& log = platform::Services::r->log();
    if (enteredCity && enteredCity->name == mapName) {
        cityMap = enteredCity->map;
        cityScene = enteredCity->scene;
        tileGrid = enteredCity->grid;
        gridSize = static_cast<int>(tileGrid.size());
        for (const std::string& line : enteredCity->logged) {
            log.write(line);
        }
        return true;
    }
    // Dropped before loading, so after a failed entry the next attempt reads the files again.
    enteredCity.reset();
    std::string error;
    platform::Image map;
    CityScene scene;
    const bool mapRead =
        platform::Services::r->assets().loadImage(cityMapFile(mapName), map, error);
    const bool sceneRead =
        mapRead && loadCityScene(platform::Services::r->assets(), mapName, scene, error);
    if (!mapRead || !sceneRead) {
        log.write("The city " + mapName + " cannot be entered: " + error);
        tileGrid.clear();
        gridSize = 0;
        return false;
    }
    cityMap = std::move(map);
    const std::size_t writtenBefore = log.written();
    if (!gridSetup(scene)) {
        return false;
    }
    const auto& lines = log.lines();
    // The log may hold fewer lines than were written: with 5 written and 3 held, the last 3 are
    // kept and firstNew stays inside the list.
    const std::size_t newLines = std::min(log.written() - writtenBefore, lines.size());
    const auto firstNew = lines.end() - static_cast<std::ptrdiff_t>(newLines);
    enteredCity = EnteredCity{mapName, cityMap, cityScene, tileGrid, {firstNew, lines.end()}};
    return true;
}

int ConstructionScript::mapGridSize(const std::string& mapName, std::string& why) const {
    if (enteredCity && enteredCity->name == mapName) {
        return static_cast<int>(enteredCity->grid.size());
    }
    return cityMapGridSize(mapName, why);
}

}  // namespace nc
