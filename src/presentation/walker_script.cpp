/*
 * Moves the walkers from road tile to road tile and the ships along their routes. awake hooks tick
 * and a frame timer into the scheduler; each tick moves the walkers toward their targets, and on
 * arrival newDestination picks the next tile. All walkers share one options array that is
 * reordered at each choice, so one walker's turn affects the order in which the next one looks.
 * The handlers have to be filled before the calls that read them, and loadShips has to run before
 * yearlyEvents can send a ship out.
 */
#include "presentation/walker_script.hpp"

#include <cmath>

#include "platform/services.hpp"
#include "records/local_building.hpp"
#include "records/rounding.hpp"

namespace nc {

WalkerScript* WalkerScript::r = nullptr;

namespace {

Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Straight toward the target by at most `step`, landing on it when it is closer.
Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float d = distance(from, to);
    if (d <= step || d == 0) {
        return to;
    }
    const float f = step / d;
    return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f,
            from.z + (to.z - from.z) * f};
}

int tileOf(float v) {
    return roundHalfEven(static_cast<double>(v));
}

Vec3 offsetBy(Vec3 p, WalkerScript::V2 d) {
    return {p.x + static_cast<float>(d.x), p.y, p.z + static_cast<float>(d.z)};
}

// Walkers stand at whole tile coordinates, while road pieces and look-at points lie half a tile
// further along x and z.
constexpr Vec3 tileMiddle{0.5f, 0, 0.5f};

}  // namespace

WalkerScript::WalkerScript() {
    options = {V2{1, 0}, V2{0, 1}, V2{-1, 0}, V2{0, -1}};
}

void WalkerScript::awake() {
    auto& scheduler = platform::Services::r->scheduler();
    scheduler.startRoutine(
        routineName, [] { return tickerInterval; }, [this] { tick(); });
    scheduler.addFrameStep(frameStepName, [this] {
        const double now = platform::Services::r->scheduler().now();
        if (lastFrame_ >= 0 && now > lastFrame_) {
            frameTime = static_cast<float>(now - lastFrame_);
        }
        lastFrame_ = now;
    });
}

bool WalkerScript::usable(int x, int z) const {
    const Tile* tile = handlers.tileAt(x, z);
    return tile && tile->hasRoad;
}

void WalkerScript::newWalker(const LocalBuilding& lb) {
    if (static_cast<int>(walkers.size()) >= walkerLimit || !usable(lb.accessX, lb.accessZ)) {
        return;
    }
    Walker w;
    w.bldId = lb.id;
    w.variant = walkerVariant;
    walkerVariant = walkerVariant + 1 >= walkerFigures ? 0 : walkerVariant + 1;
    w.position = {static_cast<float>(lb.accessX), lb.yPos, static_cast<float>(lb.accessZ)};
    w.lookAt = w.position + Vec3{0.5f, 0, 1.5f};  // the template's own facing
    w.dest = w.position;
    // There is no break, so the last usable option wins. With dest still on the access tile,
    // newDestination then picks the real first step.
    for (const V2 option : options) {
        if (usable(lb.accessX + option.x, lb.accessZ + option.z)) {
            w.dir = option;
        }
    }
    if (w.dir == noDirection) {
        return;  // the figure never joins the street
    }
    walkers.push_back(w);
    newDestination(walkers.size() - 1);
}

void WalkerScript::moveIndex(int oldInd, int newInd) {
    const V2 moved = options[static_cast<std::size_t>(oldInd)];
    // The entries in between close up by one: moving index 0 to 2 turns the order 1 2 3 4 into 2 3
    // 1 4.
    if (oldInd < newInd) {
        for (int i = oldInd; i < newInd; ++i) {
            options[static_cast<std::size_t>(i)] = options[static_cast<std::size_t>(i + 1)];
        }
    } else {
        for (int i = oldInd; i > newInd; --i) {
            options[static_cast<std::size_t>(i)] = options[static_cast<std::size_t>(i - 1)];
        }
    }
    options[static_cast<std::size_t>(newInd)] = moved;
}

void WalkerScript::newDestination(std::size_t index) {
    Walker& w = walkers[index];
    const V2 reverse{-w.dir.x, -w.dir.z};
    // After this loop the way back is last, and the shuffles below touch only indexes 0 to 2, so a
    // walker turns round only when no other neighbour has a road.
    for (int i = 0; i < 4; ++i) {
        const V2 option = options[static_cast<std::size_t>(i)];
        if (option == w.dir) {
            moveIndex(i, 0);
        } else if (option == reverse) {
            moveIndex(i, 3);
        }
    }
    auto& looks = platform::Services::r->cosmeticRandom();
    if (looks.value() < 0.5) {
        moveIndex(1, 2);
    }
    // About one time in five the first choice goes behind the next two, so a walker may turn off
    // although it could go on.
    if (looks.value() < 0.2) {
        moveIndex(0, 2);
    }
    const int x = tileOf(w.dest.x);
    const int z = tileOf(w.dest.z);
    for (const V2 option : options) {
        if (usable(x + option.x, z + option.z)) {
            const Vec3 next =
                offsetBy({static_cast<float>(x), w.dest.y, static_cast<float>(z)}, option);
            if (!(option == w.dir)) {
                // A turn begins with a look across the corner. Heading (1, 0) with dest at (4, 7)
                // and turning to (0, 1) gives the target (4, 8) and rotLook (5, 8), which tick
                // shifts by half a tile. Setting rot to 0 starts the turn.
                w.rotLook = offsetBy(next, w.dir);
                w.rot = 0;
            }
            w.dest = next;
            w.dir = option;
            return;
        }
    }
    if (!jumpToRoad(w)) {
        // The reference w points into the vector, so it must not be used after this call.
        destroyWalker(index);
    }
}

// Puts a stranded walker on one randomly picked road piece and heads it toward a neighbouring
// road. If the picked piece has no road beside it, the result is false and the caller removes the
// walker.
bool WalkerScript::jumpToRoad(Walker& w) {
    const auto& pieces = handlers.roads();
    if (pieces.empty()) {
        return false;
    }
    const int last = static_cast<int>(pieces.size()) - 1;
    const Vec3 piece =
        pieces[static_cast<std::size_t>(platform::Services::r->cosmeticRandom().range(0, last))]
            .position;
    w.position = piece - tileMiddle;
    const int x = tileOf(w.position.x);
    const int z = tileOf(w.position.z);
    bool found = false;
    for (const V2 option : options) {
        if (usable(x + option.x, z + option.z)) {
            w.dir = option;
            w.dest = offsetBy({static_cast<float>(x), w.position.y, static_cast<float>(z)}, option);
            found = true;
        }
    }
    // Skips the look across the corner: tick faces the walker straight to its target.
    w.rot = maxRot;
    return found;
}

void WalkerScript::destroyWalker(std::size_t walker) {
    walkers.erase(walkers.begin() + static_cast<std::ptrdiff_t>(walker));
}

void WalkerScript::removeWalker(const LocalBuilding& lb) {
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        if (walkers[i].bldId == lb.id) {
            destroyWalker(i);
            return;
        }
    }
}

void WalkerScript::removeAllWalkers() {
    walkers.clear();
    ships.clear();
}

void WalkerScript::loadShips() {
    ships.clear();
    for (const auto& route : handlers.shipRoutes()) {
        if (route.size() < 2) {
            continue;  // a ship needs somewhere to sail to
        }
        Ship ship;
        ship.path = route;
        ship.position = route[0];
        ship.nextNode = 1;
        ship.forward = ship.position - ship.path[1];
        ships.push_back(std::move(ship));
    }
}

void WalkerScript::yearlyEvents() {
    for (auto& ship : ships) {
        if (platform::Services::r->random().value() <= 0.4) {
            ship.active = true;
            ship.shown = true;
        }
    }
}

void WalkerScript::tick() {
    if (!handlers.clockRunning()) {
        return;
    }
    const float step = walkSpeed * frameTime;
    // newDestination may remove the walker it is given, so the list is walked by index.
    for (std::size_t i = 0; i < walkers.size();) {
        walkers[i].position = moveTowards(walkers[i].position, walkers[i].dest, step);
        const std::size_t before = walkers.size();
        if (distance(walkers[i].position, walkers[i].dest) < 0.05f) {
            newDestination(i);
        }
        if (walkers.size() < before) {
            continue;  // it left the streets; the next walker now has its place
        }
        Walker& w = walkers[i];
        // Two moments of the count matter: at 0 the walker looks across the corner, at maxRot it
        // faces its target. The last increment takes rot past maxRot, where it rests until a new
        // turn.
        if (w.rot <= maxRot) {
            if (w.rot == 0) {
                w.lookAt = w.rotLook + tileMiddle;
            } else if (w.rot == maxRot) {
                w.lookAt = w.dest + tileMiddle;
            }
            ++w.rot;
        }
        ++i;
    }
    for (auto& ship : ships) {
        if (ship.active) {
            sail(ship, step * 3);
        }
    }
}

void WalkerScript::sail(Ship& ship, float step) {
    ship.position =
        moveTowards(ship.position, ship.path[static_cast<std::size_t>(ship.nextNode)], step);
    if (distance(ship.position, ship.path[static_cast<std::size_t>(ship.nextNode)]) < 0.05f) {
        ++ship.nextNode;
        // At the end of its route the ship goes back to the start, hidden and inactive, until
        // yearlyEvents picks it again. nextNode returns to 1 before the last line indexes the path
        // with it, which loadShips makes valid by skipping routes of fewer than two points.
        if (ship.nextNode >= static_cast<int>(ship.path.size())) {
            ship.position = ship.path[0];
            ship.nextNode = 1;
            ship.active = false;
            ship.shown = false;
        }
    }
    ship.forward = ship.position - ship.path[static_cast<std::size_t>(ship.nextNode)];
}

}  // namespace nc
