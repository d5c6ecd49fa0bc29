#pragma once

#include <optional>

#include "economy/monthly_update.hpp"
#include "records/building.hpp"
#include "records/local_building.hpp"

namespace nc {

// What the month rolls to come would do to one building if nothing but the calendar changed:
// the rules' own monthly steps, played on a copy of its record and of what the store holds.

constexpr int forecastMonths = 24;  // beyond the longest timer and the youngest episode's year

// The month after `now` in which `lb` next produces; none within the forecast.
std::optional<int> nextOutputMonth(const LocalBuilding& lb, const Building& type, int now);

struct HouseholdForecast {
    std::optional<int> leaves;        // the month its people leave
    std::optional<int> contentAgain;  // the first month its discontent stops counting
    std::optional<Need> firstWant;    // the first need it lacks in the months to come
};
// An occupied household from the month after `now` on.
HouseholdForecast forecastHousehold(const LocalBuilding& lb, int now);

}  // namespace nc
