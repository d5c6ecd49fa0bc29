#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "records/building.hpp"
#include "records/goods.hpp"
#include "records/local_building.hpp"

namespace nc {

// A restock covers this many months of one good and takes one unit from the city's stockpile.
constexpr std::uint8_t restockMonths = 12;

// Food serves every household, linen all but the hut, pottery the residence and the mansion.
bool usesGood(int type, const Good& good);

// Where a household's restock takes its goods from: the city's store, or a forecast's own count
// of it, which the store never sees.
struct Pantry {
    std::function<bool(const Good&)> has;
    std::function<void(const Good&)> take;
};

// The city's store as a pantry: taking from it changes the stockpile.
Pantry cityPantry();

// A household's month of supplies: each stock it holds runs down by one, and with market access
// each empty one it uses is refilled from the pantry.
void useSupplies(LocalBuilding& lb, Pantry& pantry);

// Whether the production month of a trade station renews a partner city's trade volume.
bool renewsTrade(const LocalBuilding& lb);

// Whether the store of `lb` holds all it may, so that a queued run waits for a collection.
bool storeFull(const LocalBuilding& lb, const Building& type);

// The month roll's production timer of a finished building: held back where the rules hold it,
// then whether it falls due in `month`.
bool productionDue(LocalBuilding& lb, const Building& type, int month);

// What a household lacks, heaviest in its unhappiness first. Work weighs nothing in the score
// but keeps the months of discontent counting.
enum class Need : std::uint8_t { well, food, linnen, pottery, fancy, finances, work };
// A list of needs of fixed room, so that the month's pass over the households allocates nothing.
struct Needs {
    std::array<Need, 7> list{};  // room for every need
    std::size_t count = 0;

    void add(Need need) { list[count++] = need; }
    bool empty() const { return count == 0; }
    Need front() const { return list[0]; }
    const Need* begin() const { return list.data(); }
    const Need* end() const { return list.data() + count; }
};
Needs unmetNeeds(const LocalBuilding& lb);

// Whether an occupied household whose months of discontent are counted in `lb` leaves at the
// roll into `month`.
bool leavesAt(const LocalBuilding& lb, int month);

// Why new people would not move into an abandoned house at the next try; `none` when they would.
// `good` names the missing good of `noGood`.
struct ReoccupyBar {
    enum Kind : std::uint8_t { none, noJobs, noWell, noMarket, noGood, noFancy } kind = none;
    const Good* good = nullptr;
};
ReoccupyBar reoccupyBar(const LocalBuilding& lb);

// The month's judgement of one finished household: an occupied one may be abandoned, an
// abandoned one re-occupied.
void settleHousehold(LocalBuilding& lb);

}  // namespace nc
