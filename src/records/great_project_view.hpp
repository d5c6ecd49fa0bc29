#pragma once

#include <vector>

#include "platform/geometry.hpp"

namespace nc {

// One block of the great project as drawn: it rises from below ground to its rest position.
struct GreatProjectBlockView {
    bool shown = false;
    Vec3 position;      // where it is drawn now
    Vec3 restPosition;  // where it stands once risen
    Vec3 size;
};

// The project's blocks in building order; block 0 is the foundation.
struct GreatProjectView {
    std::vector<GreatProjectBlockView> blocks;
};

}  // namespace nc
