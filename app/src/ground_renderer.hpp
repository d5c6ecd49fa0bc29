#pragma once

#include <map>
#include <string>
#include <vector>

#include "gpu.hpp"
#include "ground_shader.hpp"
#include "ground_texels.hpp"

namespace nc::app {

// The city's ground: the tiles' tops with their roads painted in, water, terrace and bank walls,
// reeds, and the desert round the map.
class GroundRenderer {
  public:
    bool init(std::string& error);
    // Builds the ground of the city now entered; true when it did.
    bool rebuildIfNeeded();
    // Repaints the roads into the ground's picture when they changed.
    void paintRoadsIfNeeded();
    // Walls and reeds with `world` (bound by the caller), then the tops; `world` is bound again
    // for the desert and stays bound. Quality 1 draws the plain ground; 2 adds rippling water
    // and reeds.
    void draw(const WorldShader& world, const glm::mat4& viewProjection, glm::vec3 camera,
              int quality, double seconds);

  private:
    // Terrace and bank walls of the tiles [x0, x1) × [z0, z1), equal neighbours joined.
    static void addWalls(int x0, int z0, int x1, int z1, Mesh& walls);
    static void addDecor(int x, int z, Mesh& decor);

    GroundShader shader_;
    struct Chunk {
        GpuMesh land, water, walls, decor;
    };
    std::map<int, Chunk> chunks_;
    GpuMesh desert_;
    std::string terrainCity_;
    int terrainSize_ = -1;
    GroundTexels groundTexels_;
    std::vector<RoadPieceView> roadsDrawn_;
    bool paintedRoads_ = false;
};

}  // namespace nc::app
