#pragma once

#include <cstdint>

#include "records/building.hpp"
#include "records/local_building.hpp"

namespace nc {

// Why a run cannot be added to the queue of `lb` now; `none` when it can. The city lacks input A
// or B of the type for one run when it is short of it.
enum class QueueBar : std::uint8_t {
    none,
    notStaffed,
    shortOfA,
    shortOfB,
    full,
    unitWaiting,
    noGreatProject
};
QueueBar queueBar(const LocalBuilding& lb, const Building& type);

}  // namespace nc
