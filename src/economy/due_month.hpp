#pragma once

#include <string>

#include "core/time_script.hpp"

namespace nc {

// The month a count falls in, "next " in front when that name is also this month's: the date is
// a year away.
inline std::string dueMonth(int month) {
    const auto& time = *TimeScript::r;
    const std::string name = time.getMonthName(month);
    return (name == time.getMonthName(time.totalMonths) ? "next " : "") + name;
}

}  // namespace nc
