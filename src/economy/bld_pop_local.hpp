#pragma once

#include "records/local_building.hpp"

namespace nc {

// The handler on a collect pop-up: a tap moves the building's stored output into the city.
class BldPopLocal {
  public:
    explicit BldPopLocal(LbRef building) : lb(std::move(building)) {}

    LbRef lb;  // the building the pop-up floats over

    void collect();
};

}  // namespace nc
