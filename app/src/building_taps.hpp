#pragma once

#include <optional>
#include <string>

#include "platform/geometry.hpp"

namespace nc::app {

// The placed building whose tap box the ray from the camera through a screen point (pixels, y
// up) meets first; its id.
std::optional<std::string> buildingUnder(Vec2 screenPoint);

// The deposit site (its kind) or great-project ground that the ray through a screen point meets.
std::optional<std::string> depositUnder(Vec2 screenPoint);

// A short tap on a deposit: its panel, through the deposit's own tap handler.
void tapDeposit(const std::string& kind);

// A short tap on a placed building, through the building's own tap handler (its sound, its
// details panel).
void tapBuilding(const std::string& id);

// A tap on a building's collect pop-up: what it made goes into the store.
void collectAt(const std::string& id);

}  // namespace nc::app
