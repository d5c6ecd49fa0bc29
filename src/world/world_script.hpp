#pragma once

namespace nc {

// The foreign cities of the world map; for now the clock's hooks into it.
class WorldScript {
  public:
    static WorldScript* r;

    void midMonthlyEvents();
    void monthlyEvents();
    void quarterlyEvents();
    void yearlyEvents();
};

}  // namespace nc
