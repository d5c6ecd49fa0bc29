#pragma once

#include "records/goal.hpp"

namespace nc {

// The markers a yes/no goal holds in `current`.
inline constexpr int goalYes = -1000;
inline constexpr int goalNo = -2000;

// Measures one goal on the city as it stands: sets its `current` and `achieved`.
void measureGoal(Goal& goal);

}  // namespace nc
