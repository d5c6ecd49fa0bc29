#pragma once

#include <cfloat>
#include <cmath>

namespace nc::savefile {

// The float that a number read from a document stands for, rounded to nearest as a float's
// decimal text is; false when it lies beyond every float. (A cast alone is undefined for the
// texts just above FLT_MAX that still round down to it.)
inline bool nearestFloat(double d, float& out) {
    constexpr double roundsToInfinity = 3.4028235677973366e38;  // FLT_MAX plus half a step
    if (!std::isfinite(d) || std::fabs(d) >= roundsToInfinity) {
        return false;
    }
    if (std::fabs(d) > FLT_MAX) {
        out = d > 0 ? FLT_MAX : -FLT_MAX;
    } else {
        out = static_cast<float>(d);
    }
    return true;
}

}  // namespace nc::savefile
