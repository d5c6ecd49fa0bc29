#pragma once

#include <string>

#include "city/city_scene.hpp"
#include "map_source.hpp"
#include "platform/image.hpp"

namespace nc::mapmaker {

// The map image: one pixel per tile in the map colours; the great project's ground is blocked.
platform::Image mapImage(const MapSource& map);

// The city scene: terrain corners from the terrace levels, sites, blocks and routes at their
// heights, and the starting view.
CityScene cityScene(const MapSource& map);

// The scene as the document that loadCityScene reads; the same scene always gives the same text.
std::string sceneDocument(const CityScene& scene);

}  // namespace nc::mapmaker
