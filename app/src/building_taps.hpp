#pragma once

#include <optional>
#include <string>

#include "platform/geometry.hpp"

namespace nc::app {

// The placed building whose tap box the ray from the camera through a screen point (pixels, y
// up) meets first; its id.
std::optional<std::string> buildingUnder(Vec2 screenPoint);

// A short tap on a placed building, through the building's own tap handler (its sound, its
// details panel).
void tapBuilding(const std::string& id);

// A tap on a building's collect pop-up: what it made goes into the store.
void collectAt(const std::string& id);

}  // namespace nc::app
