/*
 * Merges level tiles into rectangles: the sweep takes the next free tile, grows it into a strip
 * and then a block, and marks the block as taken.
 */
#include "ground_rects.hpp"

#include <algorithm>

namespace nc::app {

std::vector<GroundRect> groundRects(int n, int x0, int z0, int size,
                                    const std::function<float(int, int)>& heightAt) {
    // A square that starts beyond the grid gets zero width or depth and yields no rectangles.
    const int xEnd = std::min(n, x0 + size), zEnd = std::min(n, z0 + size);
    const int w = std::max(0, xEnd - x0), d = std::max(0, zEnd - z0);
    std::vector<GroundRect> rects;
    std::vector<char> taken(static_cast<std::size_t>(w * d), 0);
    const auto at = [&](int x, int z) -> char& {
        return taken[static_cast<std::size_t>((x - x0) * d + (z - z0))];
    };
    for (int x = x0; x < xEnd; ++x) {
        for (int z = z0; z < zEnd; ++z) {
            if (at(x, z)) {
                continue;
            }
            // Heights are compared exactly and asked for repeatedly, so `heightAt` must give the
            // same value for a tile each time.
            const float y = heightAt(x, z);
            // Grow along z, then widen along x while the whole column matches.
            int z1 = z + 1;
            while (z1 < zEnd && !at(x, z1) && heightAt(x, z1) == y) {
                ++z1;
            }
            // One tile that is taken or differs ends the widening: a strip of z 0 to 3 needs all
            // four tiles of the next column.
            int x1 = x + 1;
            for (; x1 < xEnd; ++x1) {
                bool fits = true;
                for (int zz = z; zz < z1 && fits; ++zz) {
                    fits = !at(x1, zz) && heightAt(x1, zz) == y;
                }
                if (!fits) {
                    break;
                }
            }
            for (int xx = x; xx < x1; ++xx) {
                for (int zz = z; zz < z1; ++zz) {
                    at(xx, zz) = 1;
                }
            }
            rects.push_back({x, z, x1, z1, y});
        }
    }
    return rects;
}

}  // namespace nc::app
