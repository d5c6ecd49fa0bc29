/*
 * Moves the ghost of a building being placed from tile to tile under the centre of the view and
 * decides whether it may be confirmed there. update() snaps the anchor to the grid, sets the
 * height and calls check(), which tests the ground first and the resources second. The verdict
 * goes to ConstructionScript's canConfirm and to the ghost's material, while the position is also
 * written to the shared local building record that the access text and the zone display follow.
 */
#include "city/building_placement_script.hpp"

#include <algorithm>

#include "city/construction_script.hpp"
#include "presentation/camera_script.hpp"
#include "records/building_types.hpp"
#include "records/rounding.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

constexpr float lowestGhost = 0.2f;  // a ghost below this stands at 0.21
constexpr float raisedGhost = 0.21f;

// Clamps rather than wraps: -3 is stored as 0, not 253. groundCheck() tests the position before
// clamping.
std::uint8_t tileByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Whether any tile of the rectangle [x0, x1) x [z0, z1) satisfies `want`; a place outside the
// grid (no map read yet) is handed over as null.
template <typename Want>
bool anyTile(int x0, int z0, int x1, int z1, Want want) {
    const auto& cs = *ConstructionScript::r;
    for (int x = x0; x < x1; ++x) {
        for (int z = z0; z < z1; ++z) {
            if (want(cs.tileAt(x, z))) {
                return true;
            }
        }
    }
    return false;
}

auto hasResource(std::uint8_t code) {
    return [code](const Tile* t) { return t && t->resource == code; };
}

}  // namespace

BuildingPlacementScript::BuildingPlacementScript(LbRef placed, int type)
    : bldType(type), lb(std::move(placed)) {
    // The type number indexes the table directly, so defineBuildingTypes() must have run. The
    // offsets are taken once and do not follow a later change of the table.
    const Building& bt = ConstructionScript::r->bldTypes[static_cast<std::size_t>(type)];
    xOffset = bt.width / 2.0f;
    zOffset = bt.depth / 2.0f;
}

TilePos BuildingPlacementScript::anchor() const {
    const Vec3 centre = CameraScript::r->viewCentre;
    // With a width of 3 the offset is 1.5: a centre at 10 gives 8.5, which rounds to 8, and one at
    // 11 gives 9.5, which rounds to 10.
    return {roundHalfEven(static_cast<double>(centre.x) - xOffset),
            roundHalfEven(static_cast<double>(centre.z) - zOffset)};
}

void BuildingPlacementScript::update() {
    auto& cs = *ConstructionScript::r;
    if (!cs.instBld) {
        return;
    }
    const TilePos at = anchor();
    // On an unchanged tile nothing is tested again, so a change of the ground below shows only
    // after a move or a direct call of check().
    if (oldPos && static_cast<int>(oldPos->x) == at.x && static_cast<int>(oldPos->z) == at.z) {
        return;
    }
    const Vec3 centre = CameraScript::r->viewCentre;
    float y = cs.instBld->position.y;
    // When the cast hits nothing the ghost keeps its height.
    if (const auto hit = cs.cityScene.castDown(centre.x, centre.z)) {
        y = *hit < lowestGhost ? raisedGhost : *hit;
    }
    nPos = {static_cast<float>(at.x), y, static_cast<float>(at.z)};
    cs.instBld->position = nPos;
    oldPos = nPos;
    check();
    lb->xPos = tileByte(at.x);
    lb->zPos = tileByte(at.z);
    cs.updateAccessText();
    if (!cs.bldTypes[static_cast<std::size_t>(bldType)].zoneType.empty()) {
        cs.displayZoneLiveUpdate(*lb);
    }
}

void BuildingPlacementScript::check() {
    groundOK = groundCheck();
    // On bad ground the resource counts as met without a test, so resourceOK means something only
    // together with groundOK. The order also protects resourceCheck(), which uses the ghost
    // without looking for null.
    resourceOK = groundOK ? resourceCheck() : true;
    auto& cs = *ConstructionScript::r;
    cs.canConfirm = groundOK && resourceOK;
    if (cs.instBld) {
        cs.instBld->material = cs.siteRefused() ? BldMaterial::inactive : BldMaterial::normal;
    }
}

bool BuildingPlacementScript::groundCheck() {
    const auto& cs = *ConstructionScript::r;
    if (!cs.instBld) {
        return false;
    }
    const int x = roundHalfEven(cs.instBld->position.x);
    const int z = roundHalfEven(cs.instBld->position.z);
    lb->xPos = tileByte(x);
    lb->zPos = tileByte(z);
    const int w = lb->width;
    const int d = lb->depth;
    // The outermost row and column of every side stay free; the far sides keep one more.
    if (x <= 0 || z <= 0 || x + w > cs.gridSize - 1 || z + d > cs.gridSize - 1) {
        // With a gridSize of 100 and a width of 3, x may run from 1 to 96.
        return false;
    }
    return !anyTile(x, z, x + w, z + d,
                    [](const Tile* t) { return !t || !t->clear || t->alwaysBlocked; });
}

bool BuildingPlacementScript::resourceCheck() {
    const auto& cs = *ConstructionScript::r;
    const Building& bt = cs.bldTypes[static_cast<std::size_t>(bldType)];
    if (bt.zoneReq == ground::none) {
        return true;
    }
    int x = roundHalfEven(cs.instBld->position.x);
    int z = roundHalfEven(cs.instBld->position.z);
    const int w = lb->width;
    const int d = lb->depth;
    const std::uint8_t req = bt.zoneReq;
    if (bt.coastal) {
        // The rectangle one tile in front: rotation 0 faces -z, 1 -x, 2 +z, 3 +x.
        static constexpr int frontX[] = {0, -1, 0, 1};
        static constexpr int frontZ[] = {-1, 0, 1, 0};
        // The shifted rectangle keeps its size: a 2 x 2 footprint at (10, 20) with rotation 1 is
        // searched over x 9 to 10 and z 20 to 21.
        x += frontX[lb->rotation % 4];
        z += frontZ[lb->rotation % 4];
        if (x < 0 || z < 0 || x + w > cs.gridSize || z + d > cs.gridSize) {
            return false;
        }
        return anyTile(x, z, x + w, z + d, hasResource(req));
    }
    if (bldType == bld::park || bldType == bld::well) {
        // Moist land will do; wet land is better still.
        return anyTile(x, z, x + w, z + d, [req](const Tile* t) {
            return hasResource(req)(t) || hasResource(static_cast<std::uint8_t>(req + 1))(t);
        });
    }
    return anyTile(x, z, x + w, z + d, hasResource(req));
}

void BuildingPlacementScript::onPress() {
    draging = true;
    CameraScript::r->dontMove = true;
}

void BuildingPlacementScript::onRelease() {
    draging = false;
    CameraScript::r->dontMove = false;
}

}  // namespace nc
