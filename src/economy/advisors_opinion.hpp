#pragma once

#include <algorithm>

#include "records/city.hpp"

namespace nc {

// A foreign city's opinion of the player moves within -10..10.
inline void changeCityOpinion(City& city, int amount) {
    city.opinion = static_cast<std::int8_t>(std::clamp(city.opinion + amount, -10, 10));
}

}  // namespace nc
