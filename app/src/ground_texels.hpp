#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "records/building_view.hpp"

namespace nc::app {

// The ground's picture, painted on the CPU: a texture over the whole grid, each tile
// `texelsPerTile` texels wide. Roads are painted into it rather than laid as quads of their own:
// in a software rasteriser a few thousand small quads cost more than the whole ground.
class GroundTexels {
  public:
    static constexpr int texelsPerTile = 8;

    // Each tile in one colour (already lit), rows of the picture along z.
    void paintTiles(int n, const std::function<glm::vec4(int x, int z)>& colourOf);
    // The tiles with these road pieces over them; pieces off the grid are left out.
    void paintRoads(const std::vector<RoadPieceView>& roads, float light);

    int tiles() const { return n_; }
    int size() const { return n_ * texelsPerTile; }
    const std::vector<std::uint8_t>& rgba() const { return painted_; }
    // One texel, for tests: (x, z) in texels.
    glm::u8vec3 at(int x, int z) const;

  private:
    void fill(int x0, int z0, int x1, int z1, glm::vec4 colour);
    int n_ = 0;
    std::vector<std::uint8_t> tiles_;    // the bare ground
    std::vector<std::uint8_t> painted_;  // the ground with its roads
};

}  // namespace nc::app
