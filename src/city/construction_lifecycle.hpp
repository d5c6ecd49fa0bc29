#pragma once

#include "records/building.hpp"
#include "records/building_types.hpp"
#include "records/building_view.hpp"
#include "records/local_building.hpp"

namespace nc {

inline bool isHousehold(int type) {
    return type == 0 || type == 1 || type == 2 || type == 33;
}

inline bool isCivicCenter(int type) {
    return type == 4 || type == 26 || type == 27;
}

// Types that always show their one look, whatever their model holds.
inline bool keepsOneLook(int type) {
    return isCivicCenter(type) || type == 11 || type == 12 || type == 22;
}

constexpr float siteDrop = 2.5f;  // a building site's finished model waits this far below

// The flat box over a building site.
TapBox siteTapBox(const LocalBuilding& lb, const Building& type);
// The box over a finished building, `boxHeight` tall.
TapBox finishedTapBox(const LocalBuilding& lb, const Building& type, float boxHeight);

}  // namespace nc
