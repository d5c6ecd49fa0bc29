#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/local_building.hpp"

namespace nc {

// A restock covers this many months of one good and takes one unit from the city's stockpile.
constexpr std::uint8_t restockMonths = 12;

// The goods a household lives on, in the order they are restocked.
inline const std::array<std::string, 3>& householdGoods() {
    static const std::array<std::string, 3> goods{"food", "linnen", "pottery"};
    return goods;
}

// Food serves every household, linen all but the hut, pottery the residence and the mansion.
bool usesGood(int type, const std::string& good);
// The household's months of the good; null for a string that is none of the three goods.
std::uint8_t* stockOf(LocalBuilding& lb, const std::string& good);

// The month's judgement of one finished household: an occupied one may be abandoned, an
// abandoned one re-occupied.
void settleHousehold(LocalBuilding& lb);

}  // namespace nc
