#pragma once

#include <string>

#include "records/building_types.hpp"
#include "records/local_building.hpp"

namespace nc {

// Whether the details panel of `lb` offers to replace it by the next (+1) or the previous (-1)
// house type: a finished hut up, abode both ways, residence down; abandoned, only down.
inline bool panelOffersStep(const LocalBuilding& lb, int upDown) {
    if (!lb.constCompleted || (upDown != 1 && upDown != -1)) {
        return false;
    }
    const bool up = upDown == 1;
    switch (lb.type) {
        case bld::hut:
            return up && lb.active;
        case bld::abode:
            return !up || lb.active;
        case bld::residence:
            return !up;
        default:
            return false;
    }
}

// The downgrade button of an abode or a residence.
inline std::string downgradeLabel(int type) {
    return type == bld::abode ? "Downgrade\nto shack" : "Downgrade\nto abode";
}

}  // namespace nc
