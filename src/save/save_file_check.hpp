#pragma once

#include <string>
#include <vector>

#include "records/local_building.hpp"

namespace nc {

// Why the buildings of a save cannot stand on a city of `gridSize` tiles a side (one runs off
// it); empty when they all fit. The rest of a save is checked by checkSaveData, which knows no
// map.
std::string checkBuildingsOnGrid(const std::vector<LbRef>& placed, int gridSize);

}  // namespace nc
