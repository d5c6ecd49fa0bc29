/*
 * Averages RGBA bytes down to half the width and height, using no shared state.
 */
#include "mip_levels.hpp"

#include <cstddef>

namespace nc::app {

std::vector<unsigned char> halved(const std::vector<unsigned char>& texels, int width, int height) {
    // An odd last column or row is dropped: 5 by 4 becomes 2 by 2.
    const int w = width / 2, h = height / 2;
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
    const auto at = [&](int x, int y, int c) {
        return texels[(static_cast<std::size_t>(y) * width + x) * 4 + c];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                                at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1.
                out[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return out;
}

}  // namespace nc::app
