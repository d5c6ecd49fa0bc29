/*
 * Keeps the ground's picture as RGBA bytes in two copies. paintTiles fills both with the bare
 * tiles; paintRoads starts again from the bare copy and lays the pieces over it, so repeated calls
 * leave no old roads behind. Both write through fill, which clips to the picture.
 */
#include "ground_texels.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "mesh.hpp"

namespace nc::app {

namespace {

std::uint8_t channel(float v) {
    // Clamped before rounding, so that a colour lit beyond 1 stays at 255 instead of wrapping
    // round.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

void GroundTexels::paintTiles(int n, const std::function<glm::vec4(int, int)>& colourOf) {
    n_ = std::max(n, 0);
    painted_.assign(static_cast<std::size_t>(size()) * static_cast<std::size_t>(size()) * 4, 255);
    for (int x = 0; x < n_; ++x) {
        for (int z = 0; z < n_; ++z) {
            fill(x * texelsPerTile, z * texelsPerTile, (x + 1) * texelsPerTile,
                 (z + 1) * texelsPerTile, colourOf(x, z));
        }
    }
    tiles_ = painted_;
}

void GroundTexels::fill(int x0, int z0, int x1, int z1, glm::vec4 colour) {
    const int s = size();
    x0 = std::max(x0, 0);
    z0 = std::max(z0, 0);
    x1 = std::min(x1, s);
    z1 = std::min(z1, s);
    const std::uint8_t rgb[3] = {channel(colour.r), channel(colour.g), channel(colour.b)};
    for (int z = z0; z < z1; ++z) {
        for (int x = x0; x < x1; ++x) {
            auto* px = &painted_[(static_cast<std::size_t>(z) * s + x) * 4];
            // Alpha is left at the 255 that paintTiles gave it.
            std::copy(rgb, rgb + 3, px);
        }
    }
}

void GroundTexels::paintRoads(const std::vector<RoadPieceView>& roads, float light) {
    painted_ = tiles_;
    const float r = static_cast<float>(texelsPerTile);
    // A texel belongs to a piece when its centre lies inside the piece's square.
    const auto square = [&](float cx, float cz, float half, glm::vec4 colour) {
        // A piece centred at 2.5 with half 0.42 gives 17 to 23, the end excluded: six of the
        // tile's eight texels, 16 to 23, with one bare on either side. With half 0.48 all eight
        // are covered.
        const int x0 = static_cast<int>(std::ceil((cx - half) * r - 0.5f));
        const int x1 = static_cast<int>(std::floor((cx + half) * r - 0.5f)) + 1;
        const int z0 = static_cast<int>(std::ceil((cz - half) * r - 0.5f));
        const int z1 = static_cast<int>(std::floor((cz + half) * r - 0.5f)) + 1;
        fill(x0, z0, x1, z1, colour * light);
    };
    const float limit = static_cast<float>(n_);
    for (const auto& piece : roads) {
        const float x = piece.position.x, z = piece.position.z;
        // Written as a negated test so that a NaN position is skipped as well.
        if (!(x >= 0 && z >= 0 && x < limit && z < limit)) {
            continue;
        }
        if (!piece.proper) {
            square(x, z, 0.42f, rgb(188, 156, 110));
            continue;
        }
        square(x, z, 0.48f, rgb(204, 190, 164));
        // A paving slab, turned with the piece so that neighbours do not look stamped.
        const float a = glm::radians(static_cast<float>(piece.angle));
        square(x + std::cos(a) * 0.3f, z + std::sin(a) * 0.3f, 0.07f, rgb(176, 164, 140));
    }
}

glm::u8vec3 GroundTexels::at(int x, int z) const {
    const auto* px = &painted_[(static_cast<std::size_t>(z) * size() + x) * 4];
    return {px[0], px[1], px[2]};
}

}  // namespace nc::app
