#pragma once

namespace nc {

// The calendar's last day: a hundred thousand years of thirty-day months, beyond any city and far
// from where day counts overflow. The calendar stops there.
inline constexpr int lastCalendarDay = 360 * 100000;

}  // namespace nc
