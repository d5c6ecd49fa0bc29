#pragma once

#include <vector>

#include "platform/geometry.hpp"

namespace nc {

struct LocalBuilding;

struct Ship {
    bool active = false;
    bool shown = false;
    std::vector<Vec3> path;
    int nextNode = 1;
};

// Walkers and ships; for now the speed the clock scales and the yearly sailing of the ships.
class WalkerScript {
  public:
    static WalkerScript* r;

    std::vector<Ship> ships;
    float walkSpeed = 1.2f;

    void yearlyEvents();
    void newWalker(const LocalBuilding& lb);
    void removeWalker(const LocalBuilding& lb);
    void removeAllWalkers();
    void loadShips();
};

}  // namespace nc
