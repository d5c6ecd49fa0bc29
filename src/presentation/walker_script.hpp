#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "records/building_view.hpp"
#include "records/tile.hpp"

namespace nc {

struct LocalBuilding;

// A ship of the city's water: it rests hidden at path[0] until a yearly roll sends it along its
// waypoints once.
struct Ship {
    bool active = false;
    bool shown = false;
    std::vector<Vec3> path;
    int nextNode = 1;
    Vec3 position;
    Vec3 forward{0, 0, 1};  // where the model's forward axis points
};

// People walking the roads and the ships on the water: they only make the city look alive.
class WalkerScript {
  public:
    static WalkerScript* r;
    static constexpr const char* routineName = "walkers";
    static constexpr const char* frameStepName = "walkerFrameTime";
    static constexpr double tickerInterval = 0.05;

    // A grid step; (999, 999) is no direction.
    struct V2 {
        int x = 999;
        int z = 999;
        bool operator==(const V2&) const = default;
    };
    static constexpr V2 noDirection{999, 999};

    // One walker figure. Positions are tile coordinates: the figure stands at position +
    // (0.5, 0, 0.5), the middle of the tile.
    struct Walker {
        std::string bldId;
        int variant = 0;  // the figure template it was made from
        Vec3 position;
        Vec3 lookAt;  // the point the turning model faces
        V2 dir = noDirection;
        Vec3 dest;
        int rot = 0;
        Vec3 rotLook;
    };

    // Where walkers may go and whether the days run, filled by the scene.
    struct Handlers {
        std::function<const Tile*(int x, int z)> tileAt;  // null off the grid
        std::function<const std::vector<RoadPieceView>&()> roads;
        std::function<const std::vector<std::vector<Vec3>>&()> shipRoutes;
        std::function<bool()> clockRunning;
    };
    Handlers handlers;

    int walkerFigures = 3;  // the figure templates, used in turn
    std::vector<Walker> walkers;
    std::vector<Ship> ships;
    std::array<V2, 4> options{};
    int walkerLimit = 10;
    float walkSpeed = 1.2f;
    int maxRot = 3;
    int walkerVariant = 0;
    float frameTime = 1.0f / 30;  // the duration of the last rendered frame

    WalkerScript();
    // Starts the ticker and the frame-time measure.
    void awake();

    void newWalker(const LocalBuilding& lb);
    void removeWalker(const LocalBuilding& lb);
    void removeAllWalkers();
    void loadShips();
    void yearlyEvents();
    // One run of the ticker.
    void tick();

    void newDestination(std::size_t walker);
    void moveIndex(int oldInd, int newInd);

  private:
    bool usable(int x, int z) const;
    void destroyWalker(std::size_t walker);
    // False when the walker had to go.
    bool jumpToRoad(Walker& w);
    void sail(Ship& ship, float step);

    double lastFrame_ = -1;
};

}  // namespace nc
