#pragma once

#include <glm/glm.hpp>

namespace nc::app {

// The city is cut into square chunks so that what the camera cannot see is not drawn.
constexpr int chunkTiles = 16;

// The chunk a point of the ground lies in (positions off the map count to the nearest edge).
int chunkOf(float x, float z);
// Whether anything of a chunk, grown by `margin` tiles on every side and up to 9 high, may show.
bool chunkVisible(int chunk, float margin, const glm::mat4& viewProjection);

}  // namespace nc::app
