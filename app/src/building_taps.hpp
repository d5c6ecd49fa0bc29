#pragma once

#include <optional>
#include <string>

#include "platform/geometry.hpp"

namespace nc::app {

// The placed building whose tap box the ray from the camera through a screen point (pixels, y
// up) meets first; its id.
std::optional<std::string> buildingUnder(Vec2 screenPoint);

// A short tap on a placed building: it is picked out and plays its own sound. The details panel
// that the tap opens belongs to the economy's building handler, which this calls once it exists.
void tapBuilding(const std::string& id);

}  // namespace nc::app
