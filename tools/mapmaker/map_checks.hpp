#pragma once

#include <string>
#include <vector>

#include "map_source.hpp"

namespace nc::mapmaker {

// Checks what a well-formed source places on its map: sites, great-project blocks, ship routes and
// the starting view. Appends one message per problem.
void checkMapSource(const MapSource& map, std::vector<std::string>& errors);

}  // namespace nc::mapmaker
