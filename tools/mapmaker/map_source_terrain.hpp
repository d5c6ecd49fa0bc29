#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "map_source.hpp"
#include "platform/image.hpp"

namespace nc::mapmaker {

// The source text with its terrain section written anew from a map image painted over `map`:
// the rest of the text, comments and all, stays as it was. The great project's ground stays
// itself where the picture still shows it blocked. False, with a line for each problem, when the
// image is not the map's size or shows a colour no tile has.
bool repaintedSource(std::string_view text, const MapSource& map, const platform::Image& image,
                     std::string& out, std::vector<std::string>& errors);

}  // namespace nc::mapmaker
