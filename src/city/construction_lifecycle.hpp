#pragma once

#include "records/building.hpp"
#include "records/building_types.hpp"
#include "records/building_view.hpp"
#include "records/local_building.hpp"

namespace nc {

inline bool isHousehold(int type) {
    return type == bld::hut || type == bld::abode || type == bld::residence || type == bld::mansion;
}

inline bool isCivicCenter(int type) {
    return type == bld::civicCenter || type == bld::civicCenterLevel2 ||
           type == bld::civicCenterLevel3;
}

inline bool trainsSoldiers(int type) {
    return type == bld::barracks || type == bld::archeryRange;
}

// A barracks or archery range whose trained soldier was collected into the army: a soldier
// still waiting on its collect pop-up has not joined.
bool soldierJoined(const LocalBuilding& lb);

// Types that always show their one look, whatever their model holds.
inline bool keepsOneLook(int type) {
    return isCivicCenter(type) || type == bld::smallPyramid || type == bld::palace ||
           type == bld::temple;
}

constexpr float siteDrop = 2.5f;  // a building site's finished model waits this far below

// The flat box over a building site.
TapBox siteTapBox(const LocalBuilding& lb, const Building& type);
// The box over a finished building, `boxHeight` tall.
TapBox finishedTapBox(const LocalBuilding& lb, const Building& type, float boxHeight);

}  // namespace nc
