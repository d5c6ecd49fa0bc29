#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "gpu.hpp"
#include "rise_animations.hpp"

namespace nc {
struct BuildingObjectView;
}

namespace nc::app {

// Draws the city from the library's records: terrain, buildings, the ghost, roads, zone
// overlays, walkers, ships, the great project and the deposit sites.
class CityRenderer {
  public:
    bool init(std::string& error);
    // One frame of the 3D view for a window of this size in pixels.
    void draw(int width, int height, const std::string& highlightedId, double seconds,
              const RiseAnimations& rises);

    // The camera's matrices, as the tap ray and the pop-ups see them.
    static glm::mat4 viewProjection(int width, int height);

  private:
    void rebuildTerrainIfNeeded();
    void drawBuilding(const BuildingObjectView& obj, float drop, glm::vec4 tint, glm::vec3 glow);
    const GpuMesh& model(int type, int look);
    const GpuMesh& site(int type, bool scaffolding);
    void drawRoadsAndZones(double seconds);
    void drawPeopleAndShips();
    void drawGreatProject();

    WorldShader shader_;
    GpuMesh terrain_;
    std::string terrainCity_;
    int terrainSize_ = -1;
    std::map<std::pair<int, int>, GpuMesh> models_;
    std::map<std::pair<int, bool>, GpuMesh> sites_;
    GpuMesh walker_[3];
    GpuMesh ship_;
    GpuMesh dynamic_;  // roads, zone tiles and markers, rebuilt every frame
    GpuMesh overlay_;
};

}  // namespace nc::app
