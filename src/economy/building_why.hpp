#pragma once

#include <string>

#include "records/local_building.hpp"

namespace nc {

// The details panel's "why" line: in plain words, what holds the building back now and when its
// next output, its people's leaving or its completion comes, as the month rolls would have it.
std::string buildingWhy(const LocalBuilding& lb);

}  // namespace nc
