#pragma once

#include <cstdint>
#include <string>

namespace nc {

// A diplomatic move or an attack warning on its way; it takes effect in the mid-month of
// `arrivalMonth`. Saved in the world's queue of waiting interactions.
struct Interraction {
    std::string type;  // "gift0".."gift2", "demand0".."demand2", "requestMet", "breakFree", ...
    int arrivalMonth = -1;
    std::uint8_t city = 0;  // index of the city concerned

    bool operator==(const Interraction&) const = default;
};

}  // namespace nc
