/*
 * Turns a point on the screen into the nearest thing the camera's ray strikes, and hands taps on
 * to the game's own handlers. Both lookups take a ray from CameraScript, test it against
 * axis-aligned boxes with hitBox and keep the smallest entry distance. The functions that act on a
 * building find it again in placedLbs by its id, so nothing is kept between a lookup and the tap
 * that follows it.
 */
#include "building_taps.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "city/construction_script.hpp"
#include "economy/bld_pop_local.hpp"
#include "economy/building_script_local.hpp"
#include "economy/resource_local_script.hpp"
#include "presentation/camera_script.hpp"

namespace nc::app {

namespace {

// Where a ray enters an axis-aligned box; none when it misses.
std::optional<float> hitBox(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi) {
    // Starting at 0 rules out boxes behind the origin; an origin inside the box gives 0.
    float near = 0;
    float far = std::numeric_limits<float>::max();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, and dividing by its tiny step
        // would give huge or undefined distances. It is either outside the slab for good, a miss,
        // or inside it, and then the axis sets no limit.
        if (std::abs(ds[i]) < 1e-8f) {
            if (os[i] < los[i] || os[i] > his[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (los[i] - os[i]) / ds[i];
        float t1 = (his[i] - os[i]) / ds[i];
        // A ray running against the axis meets the high face first: from 5 with step -1, the slab
        // 1 to 3 gives 4 and 2, swapped to 2 and 4.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        near = std::max(near, t0);
        far = std::min(far, t1);
        // The ray must be inside all three slabs at once. One that is within x from 2 to 4 but
        // within z only from 5 to 6 ends with near 5 and far 4: a miss.
        if (near > far) {
            return std::nullopt;
        }
    }
    return near;
}

}  // namespace

std::optional<std::string> buildingUnder(Vec2 screenPoint) {
    const auto& cs = *ConstructionScript::r;
    Vec3 origin, dir;
    CameraScript::r->screenRay(screenPoint, origin, dir);
    std::optional<std::string> best;
    float bestT = std::numeric_limits<float>::max();
    for (const auto& obj : cs.buildingContainer) {
        if (!obj.shown) {
            continue;
        }
        const Vec3 c{obj.position.x + obj.tapBox.centre.x, obj.position.y + obj.tapBox.centre.y,
                     obj.position.z + obj.tapBox.centre.z};
        const Vec3 h{obj.tapBox.size.x / 2, obj.tapBox.size.y / 2, obj.tapBox.size.z / 2};
        const auto t = hitBox(origin, dir, {c.x - h.x, c.y - h.y, c.z - h.z},
                              {c.x + h.x, c.y + h.y, c.z + h.z});
        // Distances along one ray compare directly, and on a tie the earlier building stays.
        if (t && *t < bestT) {
            bestT = *t;
            best = obj.name;
        }
    }
    return best;
}

std::optional<std::string> depositUnder(Vec2 screenPoint) {
    const auto& scene = ConstructionScript::r->cityScene;
    Vec3 origin, dir;
    CameraScript::r->screenRay(screenPoint, origin, dir);
    std::optional<std::string> best;
    float bestT = std::numeric_limits<float>::max();
    // Sites and great-project blocks go through the same comparison, so the nearest of both kinds
    // wins.
    const auto consider = [&](const std::string& kind, Vec3 lo, Vec3 hi) {
        if (const auto t = hitBox(origin, dir, lo, hi); t && *t < bestT) {
            bestT = *t;
            best = kind;
        }
    };
    for (const auto& site : scene.sites) {
        // The marker is slim; a finger needs the tile round it.
        const Vec3 p = site.position;
        consider(site.kind, {p.x - 0.7f, p.y - 0.1f, p.z - 0.7f},
                 {p.x + 0.7f, p.y + 1.0f, p.z + 0.7f});
    }
    for (const auto& block : scene.greatProjectBlocks) {
        const Vec3 p = block.position, h{block.size.x / 2, 0, block.size.z / 2};
        // A low block still gets a box 0.3 high above its position, so that a slanting ray can
        // meet it.
        consider("greatProject", {p.x - h.x, p.y - 0.1f, p.z - h.z},
                 {p.x + h.x, p.y + std::max(block.size.y, 0.3f), p.z + h.z});
    }
    return best;
}

void tapDeposit(const std::string& kind) {
    ResourceLocalScript handler(kind);
    handler.press();
    handler.release();
}

// An id that is not among the placed buildings does nothing.
void tapBuilding(const std::string& id) {
    for (const auto& lb : ConstructionScript::r->placedLbs) {
        if (lb->id == id) {
            BuildingScriptLocal handler(lb);
            handler.press();
            handler.release();
            return;
        }
    }
}

void collectAt(const std::string& id) {
    for (const auto& lb : ConstructionScript::r->placedLbs) {
        if (lb->id == id) {
            BldPopLocal(lb).collect();
            return;
        }
    }
}

}  // namespace nc::app
