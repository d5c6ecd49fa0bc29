#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "city/registration_script.hpp"
#include "map_source.hpp"

namespace nc::app {

// A city map as the painter holds it: its text source, which is the master, and what that source
// says.
struct PaintedMap {
    std::filesystem::path assets;
    std::string sourceText;
    mapmaker::MapSource source;
};

// Reads "<assets>/map sources/<city>.txt" and starts the painter on its map picture; false with
// the reasons when the city has no readable source.
bool openPaintedMap(const std::filesystem::path& assets, const std::string& city, PaintedMap& map,
                    RegistrationScript& painter, std::vector<std::string>& errors);
// Writes the painted terrain into the source and makes the map picture and city scene from it,
// so the three stay in step. Nothing is written when the painted map breaks a rule of the
// sources (a site left on the wrong ground, a tile in no map colour): `errors` says which.
bool savePaintedMap(PaintedMap& map, const RegistrationScript& painter,
                    std::vector<std::string>& errors);

}  // namespace nc::app
