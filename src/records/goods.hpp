#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "records/items.hpp"
#include "records/local_building.hpp"

namespace nc {

// Which households live on a good.
enum class HouseholdUse : std::uint8_t { none, everyHousehold, allButHut, fancyLiving };

// One of the goods kept in the city's storage.
struct Good {
    const char* name;  // also the name of its image
    std::int16_t Items::*stockpile;
    std::uint8_t Items::*unitValue;
    int icon;  // N of the rich-text tag <sprite=N>
    HouseholdUse household;
    std::uint8_t LocalBuilding::*householdStock;  // months left in a house; null for other goods
};

// The stored goods in their display order.
inline constexpr std::array<Good, 8> goods{{
    {"food", &Items::foodStockpile, &Items::foodVal, 0, HouseholdUse::everyHousehold,
     &LocalBuilding::foodStock},
    {"linnen", &Items::linnenStockpile, &Items::linnenVal, 1, HouseholdUse::allButHut,
     &LocalBuilding::linnenStock},
    {"pottery", &Items::potteryStockpile, &Items::potteryVal, 2, HouseholdUse::fancyLiving,
     &LocalBuilding::potteryStock},
    {"clay", &Items::clayStockpile, &Items::clayVal, 3, HouseholdUse::none, nullptr},
    {"brick", &Items::brickStockpile, &Items::brickVal, 4, HouseholdUse::none, nullptr},
    {"stone", &Items::stoneStockpile, &Items::stoneVal, 5, HouseholdUse::none, nullptr},
    {"copper", &Items::copperStockpile, &Items::copperVal, 6, HouseholdUse::none, nullptr},
    {"sculpture", &Items::sculptureStockpile, &Items::sculptureVal, 7, HouseholdUse::none, nullptr},
}};

// The goods households live on, in the order they are restocked.
inline constexpr auto householdGoods = [] {
    constexpr auto count = std::ranges::count_if(
        goods, [](const Good& good) { return good.household != HouseholdUse::none; });
    std::array<const Good*, count> used{};
    auto out = used.begin();
    for (const Good& good : goods) {
        if (good.household != HouseholdUse::none) {
            *out++ = &good;
        }
    }
    return used;
}();

// The good of that name, or null.
const Good* findGood(std::string_view name);

}  // namespace nc
