#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "platform/services.hpp"

namespace nc {

bool ConstructionScript::enterCity(const std::string& mapName) {
    auto& log = platform::Services::r->log();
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
    return gridSetup(scene);
}

}  // namespace nc
