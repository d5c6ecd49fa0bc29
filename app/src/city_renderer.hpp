#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gpu.hpp"
#include "ground_renderer.hpp"
#include "rise_animations.hpp"

#include "records/building_view.hpp"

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
    // The view from `eye` along `forward`, turned as the city's camera turns it.
    static glm::mat4 viewFrom(glm::vec3 eye, glm::vec3 forward);

    // A model's reach on the ground and its height.
    struct ModelBounds {
        glm::vec2 min, max;
        float top;
    };
    const ModelBounds& boundsOf(int type, int look);
    // The finished model of `type` in its first look, in the city's light, into whatever
    // framebuffer and viewport are bound.
    void drawModel(int type, const glm::mat4& viewProjection, glm::vec3 eye);

  private:
    void drawBuilding(const BuildingObjectView& obj, float drop, glm::vec4 tint, glm::vec3 glow);
    const GpuMesh& model(int type, int look);
    const GpuMesh& site(int type, bool scaffolding);
    const Mesh& modelMesh(int type, int look);
    const Mesh& siteMesh(int type, bool scaffolding);
    // The buildings that stand still are drawn as one mesh, rebuilt only when one changes.
    struct StillBuilding {
        int type, look, turns, material;
        bool finished, site, scaffolding;
        float x, y, z, px, pz, drop;
        bool operator==(const StillBuilding&) const = default;
    };
    void drawStillBuildings(const std::vector<StillBuilding>& still, glm::vec4 zoneTint,
                            const glm::mat4& viewProjection);
    struct StillChunk {
        std::vector<StillBuilding> drawn;
        glm::vec4 tint{-1};
        GpuMesh mesh;
        GpuMesh shadow;  // drawn at quality 4 only
    };
    static void addShadow(Mesh& m, const glm::mat4& place, const ModelBounds& b, float ground);
    void drawShadows(const glm::mat4& viewProjection);
    std::map<std::pair<int, int>, ModelBounds> modelBounds_;
    void rebuildMarkersIfNeeded();  // the deposit sites' markers
    void drawZones(double seconds);
    void drawPeopleAndShips();
    void drawGreatProject();
    void drawGhost(const BuildingObjectView& ghost);

    WorldShader shader_;
    GroundRenderer ground_;
    std::map<std::pair<int, int>, GpuMesh> models_;
    std::map<std::pair<int, bool>, GpuMesh> sites_;
    std::map<std::pair<int, int>, Mesh> modelMeshes_;
    std::map<std::pair<int, bool>, Mesh> siteMeshes_;
    std::map<int, StillChunk> stillChunks_;
    GpuMesh walker_[3];
    GpuMesh ship_;
    GpuMesh markers_;
    bool markersBuilt_ = false;
    // The zone tiles and the great project are worked out every frame but reach the GPU only
    // when they change.
    void uploadIfChanged(GpuMesh& gpu, std::vector<Vertex>& uploaded, const Mesh& mesh);
    GpuMesh zones_, greatProject_;
    std::vector<Vertex> zonesUploaded_, greatProjectUploaded_;
};

}  // namespace nc::app
