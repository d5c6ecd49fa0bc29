#pragma once

#include "platform/image.hpp"
#include "world_source.hpp"

namespace nc::mapmaker {

// The world map picture: desert, then every shape in order, smoothed; water shaded by its depth,
// coasts outlined, hills and dunes marked, the edges between grounds softened and a frame round
// it all. Water is the only ground whose blue outweighs its red.
platform::Image worldImage(const WorldSource& map);

}  // namespace nc::mapmaker
