/*
 * Plays the monthly rules ahead for up to forecastMonths on copies, so neither the city's record
 * nor the store is changed. One function looks for the next month of output, the other follows a
 * household's supplies and mood until it leaves or the forecast ends.
 */
#include "economy/building_forecast.hpp"

#include <array>

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"

namespace nc {

std::optional<int> nextOutputMonth(const LocalBuilding& lb, const Building& type, int now) {
    LocalBuilding copy = lb;
    // The current month is left out: with now at 10, months 11 to 34 are tried.
    for (int month = now + 1; month <= now + forecastMonths; ++month) {
        if (productionDue(copy, type, month)) {
            return month;
        }
    }
    return std::nullopt;
}

HouseholdForecast forecastHousehold(const LocalBuilding& lb, int now) {
    // The house alone draws on the store, which holds what it holds now.
    std::array<int, householdGoods.size()> left{};
    for (std::size_t i = 0; i < householdGoods.size(); ++i) {
        left[i] = InventoryScript::r->checkItem(householdGoods[i]->name);
    }
    // Goods are matched by address, so the pantry may be asked only for the objects that
    // householdGoods points to.
    const auto slot = [](const Good& good) {
        std::size_t i = 0;
        while (householdGoods[i] != &good) {
            ++i;
        }
        return i;
    };
    Pantry pantry{[&](const Good& good) { return left[slot(good)] >= 1; },
                  [&](const Good& good) { --left[slot(good)]; }};

    HouseholdForecast forecast;
    LocalBuilding copy = lb;
    for (int month = now + 1; month <= now + forecastMonths; ++month) {
        useSupplies(copy, pantry);
        ConstructionScript::r->checkHappiness(copy, true, false);
        if (const auto wants = unmetNeeds(copy); !forecast.firstWant && !wants.empty()) {
            forecast.firstWant = wants.front();
        }
        // The month of leaving can still set firstWant above, but never contentAgain, as the loop
        // ends first.
        if (leavesAt(copy, month)) {
            forecast.leaves = month;
            break;
        }
        if (copy.unhappyTime == 0 && !forecast.contentAgain) {
            forecast.contentAgain = month;
        }
    }
    return forecast;
}

}  // namespace nc
