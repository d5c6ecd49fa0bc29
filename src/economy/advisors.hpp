#pragma once

#include <cstdint>

namespace nc {

// The eight advisors the city hall can hire, by number.
namespace advisor {
inline constexpr int minister = 0;
inline constexpr int general = 1;
inline constexpr int merchant = 2;
inline constexpr int agronomist = 3;
inline constexpr int taxCollector = 4;
inline constexpr int architect = 5;
inline constexpr int diplomat = 6;
inline constexpr int manager = 7;
}  // namespace advisor

inline constexpr int advisorCount = 8;
inline constexpr std::uint8_t vacantSlot = 99;
inline constexpr int noAdvisor = -1;
inline constexpr int advisorWage = 10;  // gold paid when an advisor is hired

// The civic center's top level; each level above the first opens one more advisor post.
inline constexpr int maxPalaceLevel = 2;
inline bool postOpen(int post, int palaceLevel) {
    return post <= palaceLevel;
}

}  // namespace nc
