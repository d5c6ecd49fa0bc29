/*
 * Weighs armies against each other and changes a city's opinion and garrison. Army strength and
 * opinion together give the chance that a city grants a demand; diplomacy rolls against the raw
 * chance and shows the player a whole percentage. Changed values are limited before they are
 * stored, and the city panel is redrawn when the changed city is the one it shows.
 */
#include <algorithm>

#include "core/inventory_script.hpp"
#include "records/rounding.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// One axeman weighs as much as one and a half archers: 4 axemen and 3 archers give 9.
float strength(int axemen, int archers) {
    return 1.5f * static_cast<float>(axemen) + static_cast<float>(archers);
}

}  // namespace

float WorldScript::getMilStr(int c) const {
    // Every campaign puts the player's first city at 0, whichever city the player governs now.
    if (c == 0) {
        const Items& store = InventoryScript::r->items;
        return strength(store.axemen, store.archers);
    }
    const auto& list = cities();
    if (c < 0 || static_cast<std::size_t>(c) >= list.size()) {
        return 0;  // no such city, no army
    }
    const City& city = list[static_cast<std::size_t>(c)];
    return strength(city.axemen, city.archers);
}

void WorldScript::changeOpinion(std::uint8_t c, std::int8_t amount) {
    auto& list = cities();
    if (c >= list.size()) {
        return;
    }
    City& city = list[c];
    // The sum is computed as int, so it cannot wrap before the clamp: 9 plus 5 is 14 and is stored
    // as 10.
    city.opinion = static_cast<std::int8_t>(std::clamp(city.opinion + amount, -10, 10));
    if (c == currentCityIndex) {
        updateCityPanel(c);
    }
}

void WorldScript::changeMilStr(std::uint8_t c, std::int8_t axeAmount, std::int8_t archAmount,
                               std::int8_t defAmout) {
    auto& list = cities();
    if (c >= list.size()) {
        return;
    }
    City& city = list[c];
    // The floor comes first, so a maximum below it still has the last word.
    const auto limited = [](int value, int floor, int most) {
        return static_cast<std::int8_t>(std::min(std::max(value, floor), most));
    };
    // A loss larger than the garrison stops at the floor: 3 axemen minus 5 leaves 0, while 2
    // defenses minus 5 leaves 1.
    city.axemen = limited(city.axemen + axeAmount, 0, city.maxAxemen);
    city.archers = limited(city.archers + archAmount, 0, city.maxArchers);
    city.defenses = limited(city.defenses + defAmout, 1, city.maxDefenses);
    if (c == currentCityIndex) {
        updateCityPanel(c);
    }
}

float WorldScript::getDemandChance(const City& city) const {
    // Strengths 10 and 8 with opinion 2 give 0.2 + 0.15 + 0.2 = 0.55, and type 2 or 4 lowers that
    // to 0.05. The sum may leave the range 0 to 1.
    float chance = 0.1f * (getMilStr(0) - getMilStr(city.index)) + 0.15f +
                   0.1f * static_cast<float>(city.opinion);
    if (city.type == 1) {
        chance += 0.1f;
    } else if (city.type == 2 || city.type == 4) {
        chance -= 0.5f;
    }
    if (city.canTrade) {
        chance += 0.1f;
    }
    return chance;
}

int WorldScript::demandChancePercentage(const City& city) const {
    return std::clamp(roundHalfEven(getDemandChance(city) * 100.0), 0, 100);
}

}  // namespace nc
