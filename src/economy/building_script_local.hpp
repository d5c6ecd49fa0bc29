#pragma once

#include <utility>

#include "records/local_building.hpp"

namespace nc {

// The handler on a placed building's object: a short tap opens the building's details panel.
// A press held longer (a camera drag that ends on the building) opens nothing.
class BuildingScriptLocal {
  public:
    static constexpr double tapLimit = 0.2;  // seconds from press to release

    explicit BuildingScriptLocal(LbRef building) : lb(std::move(building)) {}

    LbRef lb;
    double time = -1e9;  // scheduler seconds of the last press that counted

    // A touch goes down on the building, and is released on it.
    void press();
    void release();
};

}  // namespace nc
