#pragma once

#include "platform/geometry.hpp"
#include "records/local_building.hpp"

namespace nc {

// The pop-up floating over one building: a collect part (icon and stored amount, tapped to
// collect) and an alert part (a marker). It exists while either part is shown; never saved.
// It names nothing itself, so that a month showing hundreds copies no text: the building's id
// and the icon's name (UIScript::collectIcon) are read from the catalogue when drawn or printed.
struct BldPop {
    // The placed record it hangs over; a building leaves placedLbs only after its pop-up goes.
    const LocalBuilding* building = nullptr;
    // The world point it hangs over: the middle of the footprint, at the building's height.
    float x = 0;
    float z = 0;
    float y = 0;
    bool collectShown = false;
    bool collectIconSet = false;  // a collect part was shown: the icon is the building's produce
    int amount = 0;               // the stored produce the collect part shows
    bool alertShown = false;
    Vec2 screenPos;        // where the main camera sees the world point
    bool onScreen = true;  // false while the point is behind the camera
};

}  // namespace nc
