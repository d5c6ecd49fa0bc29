#pragma once

#include <cstdint>

#include "records/goods.hpp"
#include "records/local_building.hpp"

namespace nc {

// A restock covers this many months of one good and takes one unit from the city's stockpile.
constexpr std::uint8_t restockMonths = 12;

// Food serves every household, linen all but the hut, pottery the residence and the mansion.
bool usesGood(int type, const Good& good);

// The month's judgement of one finished household: an occupied one may be abandoned, an
// abandoned one re-occupied.
void settleHousehold(LocalBuilding& lb);

}  // namespace nc
