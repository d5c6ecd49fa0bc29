#pragma once

#include <string>

#include "platform/geometry.hpp"

namespace nc {

// The pop-up floating over one building: a collect part (icon and stored amount, tapped to
// collect) and an alert part (a marker). It exists while either part is shown; never saved.
struct BldPop {
    std::string id;  // the building's id
    // The world point it hangs over: the middle of the footprint, at the building's height.
    float x = 0;
    float z = 0;
    float y = 0;
    bool collectShown = false;
    std::string collectIcon;  // the icon of what the building produces
    int amount = 0;           // the stored produce the collect part shows
    bool alertShown = false;
    Vec2 screenPos;        // where the main camera sees the world point
    bool onScreen = true;  // false while the point is behind the camera
};

}  // namespace nc
