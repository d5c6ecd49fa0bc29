#pragma once

#include <cmath>

namespace nc {

// Nearest whole number, halves to the even neighbour: the game's one rounding rule.
inline int roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) {
        return static_cast<int>(floor);
    }
    if (diff > 0.5) {
        return static_cast<int>(floor) + 1;
    }
    const int down = static_cast<int>(floor);
    return down % 2 == 0 ? down : down + 1;
}

}  // namespace nc
