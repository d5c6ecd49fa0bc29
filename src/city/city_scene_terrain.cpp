/*
 * Finds the terrain height at a point by blending the four corner heights of its tile, first along
 * x on both edges, then along z between them.
 */
#include <cmath>

#include "city/city_scene.hpp"

namespace nc {

std::optional<float> CityScene::castDown(float x, float z) const {
    const auto side = static_cast<std::size_t>(terrainSize) + 1;
    if (terrainSize <= 0 || cornerHeights.size() != side * side || !(x >= 0) || !(z >= 0) ||
        x > static_cast<float>(terrainSize) || z > static_cast<float>(terrainSize)) {
        return std::nullopt;
    }
    // A point on the far edge belongs to the last tile: with terrainSize 4, x = 4 gives i = 3 and
    // fx = 1.
    const auto i = std::min(static_cast<std::size_t>(x), side - 2);
    const auto j = std::min(static_cast<std::size_t>(z), side - 2);
    const float fx = x - static_cast<float>(i);
    const float fz = z - static_cast<float>(j);
    const auto at = [&](std::size_t a, std::size_t b) { return cornerHeights[b * side + a]; };
    const float near = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const float far = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    return near + (far - near) * fz;
}

}  // namespace nc
