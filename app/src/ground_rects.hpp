#pragma once

#include <functional>
#include <vector>

namespace nc::app {

// A rectangle of tiles [x0, x1) × [z0, z1) whose surfaces stand at one height.
struct GroundRect {
    int x0, z0, x1, z1;
    float y;
};

// Covers the tiles of the square [x0, x0 + size) × [z0, z0 + size), clipped to a grid of `n`,
// with as few rectangles as a greedy sweep finds: every tile lies in exactly one, and a
// rectangle only joins tiles of equal height. Few large triangles fill far faster than a pair
// per tile in a software rasteriser.
std::vector<GroundRect> groundRects(int n, int x0, int z0, int size,
                                    const std::function<float(int, int)>& heightAt);

}  // namespace nc::app
