#pragma once

#include <string>

#include "records/local_building.hpp"

namespace nc::headless {

// The placed building whose id is ID; a script error when none has it.
LbRef placedById(const std::string& id);

// `tap ID`: a short tap on the building whose id is ID, as its tap handler sees one.
void tapBuilding(const std::string& id);

// `collect ID`: a tap on the collect pop-up of that building; a script error when the building
// shows none.
void collectFromPop(const std::string& id);

// A short tap on a resource deposit of kind TYPE ("fertile", "stone", "fish", "forest",
// "copper" or "greatProj").
void tapDeposit(const std::string& type);

}  // namespace nc::headless
