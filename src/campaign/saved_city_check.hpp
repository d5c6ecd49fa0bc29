#pragma once

#include <string>

#include "records/save_data.hpp"

namespace nc {

// Why the buildings of a save read whole cannot be restored: the city they go into has no map,
// or one of them runs off it. At start-up that is the save's own city, otherwise the city the
// game is in. Empty when they can.
std::string savedCityFault(const SaveData& data, bool startup);

}  // namespace nc
