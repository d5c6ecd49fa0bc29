#pragma once

#include <optional>

#include "city/catalogue_models.hpp"
#include "platform/geometry.hpp"
#include "records/local_building.hpp"

namespace nc {

// The checker on the ghost: follows the centre of the view once per frame and tests the ground
// and the resources under the footprint.
class BuildingPlacementScript {
  public:
    static constexpr const char* frameStepName = "buildingPlacement";

    BuildingPlacementScript(LbRef lb, int bldType);

    bool draging = false;
    Vec3 sky{0, 50, 0};
    Vec3 nPos;
    std::optional<Vec3> oldPos;  // none until the ghost has followed the view once
    int bldType = 0;
    LbRef lb;
    // Half the type's unrotated width and depth: the anchor of a turned ghost keeps using them.
    float xOffset = 0;
    float zOffset = 0;
    bool groundOK = false;
    bool resourceOK = false;

    // The per-frame step.
    void update();
    void check();
    bool groundCheck();
    bool resourceCheck();
    // While the ghost is pressed the camera holds still.
    void onPress();
    void onRelease();

    // The ghost's anchor tile for the current centre of the view.
    TilePos anchor() const;
};

}  // namespace nc
