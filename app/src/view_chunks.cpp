/*
 * Numbers the ground's chunks as 64 rows of 64 and tests one chunk's box against the camera's
 * view; both functions rely on the packing cx * 64 + cz.
 */
#include "view_chunks.hpp"

#include <algorithm>
#include <cmath>

namespace nc::app {

int chunkOf(float x, float z) {
    const int cx = std::clamp(static_cast<int>(std::floor(x)) / chunkTiles, 0, 63);
    const int cz = std::clamp(static_cast<int>(std::floor(z)) / chunkTiles, 0, 63);
    // For x = 35.7 and z = 20 the chunk is 2 * 64 + 1 = 129.
    return cx * 64 + cz;
}

bool chunkVisible(int chunk, float margin, const glm::mat4& vp) {
    const float x0 = static_cast<float>(chunk / 64 * chunkTiles) - margin;
    const float z0 = static_cast<float>(chunk % 64 * chunkTiles) - margin;
    const float size = static_cast<float>(chunkTiles) + 2 * margin;
    int left = 0, right = 0, below = 0, above = 0, behind = 0;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 c = vp * glm::vec4(x0 + (i & 1 ? size : 0), i & 2 ? 9.0f : -1.0f,
                                           z0 + (i & 4 ? size : 0), 1);
        left += c.x < -c.w ? 1 : 0;
        right += c.x > c.w ? 1 : 0;
        below += c.y < -c.w ? 1 : 0;
        above += c.y > c.w ? 1 : 0;
        behind += c.w <= 0 ? 1 : 0;
    }
    // Hidden only if one plane has all eight corners outside; corners beyond different planes
    // still count as visible.
    return left < 8 && right < 8 && below < 8 && above < 8 && behind < 8;
}

}  // namespace nc::app
