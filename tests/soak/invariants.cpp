/*
 * Holds the running game's state against itself: totals, counts and links that the game stores are
 * worked out again from the buildings, tiles, goods and cities, and each disagreement becomes a
 * line of text. `observe` records a baseline, and `brokenInvariants` later takes it together with
 * a licence that says which rules the action between the two may break. The checks share one
 * Findings and go on after a fault, so one call can report several. State is reached through the
 * managers' static `r` pointers, so a scene must stand at both calls.
 */
#include "invariants.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "records/goods.hpp"
#include "save_documents.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc::soak {

namespace {

// Far beyond what any city earns; a treasury past it has overflowed or run away.
constexpr int saneTreasury = 100'000'000;

// The storage that the working buildings give.
int buildingStorage() {
    // Only completed and active buildings count. `observe` and `checkStore` both take this sum off
    // the capacity, so a building that starts or stops giving storage changes both figures alike
    // and leaves the remainder as it was.
    const auto& city = *ConstructionScript::r;
    int storage = 0;
    for (const auto& lb : city.placedLbs) {
        if (lb->constCompleted && lb->active) {
            storage += city.bldTypes[lb->type].storageIncr;
        }
    }
    return storage;
}

// Gathers the faults of all checks in the order in which they are found.
class Findings {
  public:
    // `what` is an ordinary argument, built even when `holds` is true, so whatever a message reads
    // must be valid in both cases. The loops over tiles test first and call `fault` instead.
    void expect(bool holds, const std::string& what) {
        if (!holds) {
            fault(what);
        }
    }
    void fault(const std::string& what) { found_.push_back(what); }
    // Moves the texts out rather than copying them, so it belongs at the end, once every check has
    // run.
    std::vector<std::string> take() { return std::move(found_); }

  private:
    std::vector<std::string> found_;
};

std::string n(int value) {
    return std::to_string(value);
}

// Most of these rules look at the present store alone; the room for goods and the capacity also
// need the baseline and the licence.
void checkStore(const Baseline& before, const ActionLicence& licence, Findings& f) {
    const Items& items = InventoryScript::r->items;
    // `good.stockpile` is a pointer to a member of Items, so one loop reaches the field of each
    // good in the table.
    for (const Good& good : goods) {
        f.expect(items.*good.stockpile >= 0,
                 std::string("the ") + good.name + " stockpile is " + n(items.*good.stockpile));
    }
    // The total is a field of its own beside the goods, so a change to a good that forgets the
    // total shows here.
    f.expect(items.currentStockpile == items.stockpileSum(),
             "the stockpile total is " + n(items.currentStockpile) + ", its goods add up to " +
                 n(items.stockpileSum()));
    // Goods beyond the capacity came with an action that may bring them, or were there before.
    const int allowed = std::max<int>(items.stockpileCapacity, before.store.currentStockpile);
    // With room for 50 and 60 goods held before, up to 60 pass and 61 are a fault: an overfull
    // store may stay as it is or shrink, but not grow without a licence.
    f.expect(licence.overfillsStorage || licence.newGame || items.currentStockpile <= allowed,
             "the store holds " + n(items.currentStockpile) + " goods in room for " +
                 n(items.stockpileCapacity));
    f.expect(std::abs(items.treasury) <= saneTreasury, "the treasury is " + n(items.treasury));
    f.expect(items.axemen >= 0 && items.archers >= 0,
             "the army is " + n(items.axemen) + " axemen and " + n(items.archers) + " archers");
    // A new game begins with a capacity of its own, so the earlier remainder says nothing about
    // it.
    if (!licence.newGame) {
        const int base = items.stockpileCapacity - buildingStorage();
        f.expect(base == before.capacityBase, "the storage capacity " + n(items.stockpileCapacity) +
                                                  " is not what the buildings give beyond " +
                                                  n(before.capacityBase));
    }
}

void checkCalendar(Findings& f) {
    const auto& time = *TimeScript::r;
    // `totalMonths` counts from 0 and `currentMonth` from 1. At 14 months the calendar must read
    // month 14 % 12 + 1 = 3 and year 14 / 12 = 1; on day 10 of that month the day count below must
    // be 30 * 14 + 10 = 430.
    f.expect(time.currentMonth == time.totalMonths % 12 + 1 && time.currentDay <= 30 &&
                 time.totalYears == time.totalMonths / 12 && time.totalDays >= 0,
             "the calendar reads day " + n(time.currentDay) + " of month " + n(time.currentMonth) +
                 " at " + n(time.totalDays) + " days, " + n(time.totalMonths) + " months, " +
                 n(time.totalYears) + " years");
    // Every start, reset and load counts the days of a month 1..30 from the same day 0.
    f.expect(30 * time.totalMonths + time.currentDay == time.totalDays,
             "the calendar's month count moved apart from its day count");
}

// One pass over the placed buildings rebuilds the counts per type, the owner of each tile and the
// worker sums; what follows compares the city's stored figures with them.
void checkBuildings(Findings& f) {
    const auto& city = *ConstructionScript::r;
    const int types = static_cast<int>(city.bldTypes.size());
    std::vector<int> placed(types, 0);
    std::vector<int> completed(types, 0);
    std::set<std::string> ids;
    std::set<const LocalBuilding*> records;
    // One entry per tile, null while no building has claimed it.
    std::vector<std::vector<const LocalBuilding*>> owner(
        city.gridSize, std::vector<const LocalBuilding*>(city.gridSize, nullptr));
    int supply = 0;
    int demand = 0;
    int employedJobs = 0;
    for (const auto& lb : city.placedLbs) {
        const std::string name = "building " + lb->id;
        f.expect(ids.insert(lb->id).second, name + " is placed twice");
        // Recorded before the type is checked, so that a building of unknown type is not also
        // reported as a stranger in the worker priority list.
        records.insert(lb.get());
        // Such a type would index past the catalogue, so the rest is skipped. The building then
        // claims no tiles and enters no counts, and further faults may follow from this one.
        if (lb->type >= types) {
            f.expect(false, name + " has the type " + n(lb->type));
            continue;
        }
        const Building& type = city.bldTypes[lb->type];
        ++placed[lb->type];
        // A completed workplace offers its jobs even while idle, but only active buildings supply
        // workers or employ them.
        if (lb->constCompleted) {
            ++completed[lb->type];
            demand += type.workerDemand;
            if (lb->active) {
                supply += type.workerSupply;
                if (type.workerDemand > 0) {
                    employedJobs += type.workerDemand;
                }
            }
        }
        // A limit of 0 means that the type has no limit to check.
        if (type.outputStorageLimit > 0) {
            f.expect(
                lb->storedProduce <= type.outputStorageLimit,
                name + " stores " + n(lb->storedProduce) + " of its " + n(type.outputStorageLimit));
        }
        // The far edge is exclusive: on a grid of 40, a building at 38 with width 2 covers 38 and
        // 39 and just fits, since 38 + 2 is 40.
        const bool inGrid = lb->xPos + lb->width <= city.gridSize &&
                            lb->zPos + lb->depth <= city.gridSize && lb->width > 0 && lb->depth > 0;
        f.expect(inGrid, name + " stands outside the grid");
        // The loops below index `owner` and `tileGrid` with the footprint, so one that runs past
        // the edge must not reach them.
        if (!inGrid) {
            continue;
        }
        for (int x = lb->xPos; x < lb->xPos + lb->width; ++x) {
            for (int z = lb->zPos; z < lb->zPos + lb->depth; ++z) {
                // The messages are made only for a fault: these checks run for every tile.
                auto& here = owner[x][z];
                if (here != nullptr) {
                    f.fault(name + " overlaps building " + here->id + " at " + n(x) + " " + n(z));
                }
                // The later building takes over the tile, so with three on one tile each is
                // reported against the one before it.
                here = lb.get();
                const Tile& tile = city.tileGrid[x][z];
                // Some buildings pave their own ground: a road under a building is no fault.
                if (!tile.building || tile.clear) {
                    f.fault(name + " stands on tile " + n(x) + " " + n(z) +
                            ", which is not marked as built on");
                }
            }
        }
    }
    for (int x = 0; x < city.gridSize; ++x) {
        for (int z = 0; z < city.gridSize; ++z) {
            const Tile& tile = city.tileGrid[x][z];
            // The other direction of the tile check above: a mark left behind by a building that
            // is gone is found only by going over the whole grid.
            if (!owner[x][z] && tile.building && !tile.clear) {
                f.fault("tile " + n(x) + " " + n(z) +
                        " is marked as built on with no building there");
            }
            // Access is a count of zones, not a flag, so a zone taken away more often than it was
            // added ends below zero.
            if (tile.marketAccess < 0 || tile.wellAccess < 0 || tile.fancyAccess < 0) {
                f.fault("tile " + n(x) + " " + n(z) + " counts fewer than no zones");
            }
        }
    }
    // Only the lengths are compared; that the three lists stand in the same order is not checked.
    f.expect(city.buildingContainer.size() == city.placedLbs.size() &&
                 city.bldRenderers.size() == city.placedLbs.size(),
             n(static_cast<int>(city.placedLbs.size())) + " buildings are placed, " +
                 n(static_cast<int>(city.buildingContainer.size())) + " drawn with " +
                 n(static_cast<int>(city.bldRenderers.size())) + " renderers");
    // Compared by address: a pop-up over a record no longer placed may point at freed memory.
    for (const auto& pop : UIScript::r->activeBldPops) {
        f.expect(std::any_of(city.placedLbs.begin(), city.placedLbs.end(),
                             [&](const LbRef& lb) { return lb.get() == pop.building; }),
                 "a pop-up hangs over a building that is not placed");
    }
    // An empty id stands for a city without a city hall.
    f.expect(city.palaceId.empty() || ids.contains(city.palaceId),
             "the city hall is building " + city.palaceId + ", which is not placed");
    for (int t = 0; t < types; ++t) {
        f.expect(city.nrOfBlds[t] == placed[t], "the count of type " + n(t) + " is " +
                                                    n(city.nrOfBlds[t]) + " for " + n(placed[t]) +
                                                    " placed");
        f.expect(city.nrOfBldsCompl[t] == completed[t],
                 "the completed count of type " + n(t) + " is " + n(city.nrOfBldsCompl[t]) +
                     " for " + n(completed[t]) + " completed");
    }
    // The list may leave placed buildings out; only a record that is not placed, or one listed
    // twice, is a fault.
    std::set<const LocalBuilding*> prioritised;
    for (const auto& lb : city.workerPrioList) {
        f.expect(records.contains(lb.get()),
                 "the worker priority list holds building " + lb->id + ", which is not placed");
        f.expect(prioritised.insert(lb.get()).second,
                 "the worker priority list holds building " + lb->id + " twice");
    }
    const Items& items = InventoryScript::r->items;
    f.expect(items.workerSupply == supply, "the city counts " + n(items.workerSupply) +
                                               " workers, its households give " + n(supply));
    f.expect(items.workerDemand == demand, "the city counts " + n(items.workerDemand) +
                                               " jobs, its workplaces offer " + n(demand));
    // An active workplace counts with its whole demand. With 5 workers, workplaces of 3 and 2 jobs
    // may run together, but a third with 1 job makes 6 and is a fault.
    f.expect(employedJobs <= items.workerSupply, "working buildings employ " + n(employedJobs) +
                                                     " of " + n(items.workerSupply) + " workers");
}

// Marks an unset city or battle type. It also fails the tests against the number of cities, as
// long as there are fewer than 100.
constexpr int none = 99;

// Trade is a link held at both ends: the city refers to its station and the station names its
// city. The first loop follows it from the cities, the second from the stations, so a link cut at
// one end only is found.
void checkCities(Findings& f) {
    const auto& world = *WorldScript::r;
    const auto& cities = world.cities();
    const int now = TimeScript::r->totalMonths;
    std::set<const LocalBuilding*> placed;
    for (const auto& lb : ConstructionScript::r->placedLbs) {
        placed.insert(lb.get());
    }
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City& c = cities[i];
        const std::string name = "city " + n(static_cast<int>(i)) + " (" + c.name + ")";
        // Stations, conflicts, diplomats and expeditions name a city by its place in this list, so
        // the index a city carries must agree with it.
        f.expect(c.index == i, name + " stands at index " + n(c.index));
        f.expect(c.opinion >= -10 && c.opinion <= 10, name + "'s opinion is " + n(c.opinion));
        // A negative maximum of soldiers is taken as 0, while defences may always reach 1, even
        // where the maximum is 0.
        f.expect(c.axemen >= 0 && c.axemen <= std::max<int>(c.maxAxemen, 0) && c.archers >= 0 &&
                     c.archers <= std::max<int>(c.maxArchers, 0) && c.defenses >= 0 &&
                     c.defenses <= std::max<int>(c.maxDefenses, 1),
                 name + " has " + n(c.axemen) + " of " + n(c.maxAxemen) + " axemen, " +
                     n(c.archers) + " of " + n(c.maxArchers) + " archers and " + n(c.defenses) +
                     " of " + n(c.maxDefenses) + " defences");
        // A request runs out at its deadline's month roll.
        f.expect(
            c.requestDeadline == -1 || c.requestDeadline > now,
            name + "'s request ran out in month " + n(c.requestDeadline) + ", now is " + n(now));
        if (c.trading) {
            // The order matters: `c.lb` is tested for null before it is looked up and read.
            f.expect(c.canTrade && c.lb && placed.contains(c.lb.get()) &&
                         c.lb->type == bld::tradeStation && c.lb->tradeCity == i,
                     name + " trades without a station of its own that trades with it");
        } else {
            f.expect(!c.lb, name + " holds a trade station but does not trade");
        }
    }
    for (const auto& lb : ConstructionScript::r->placedLbs) {
        if (lb->type != bld::tradeStation || lb->tradeCity == none) {
            continue;
        }
        // The bounds test comes first because the terms after it index the cities with the same
        // number.
        const bool partner = lb->tradeCity < cities.size() &&
                             cities[lb->tradeCity].lb.get() == lb.get() &&
                             cities[lb->tradeCity].trading && cities[lb->tradeCity].canTrade;
        f.expect(partner, "trade station " + lb->id + " trades with city " + n(lb->tradeCity) +
                              ", which does not trade with it");
    }
    for (const auto& move : world.waitingInterractions) {
        f.expect(move.city < cities.size(), "a diplomat is on its way to city " + n(move.city));
    }
}

void checkConflict(const Baseline& before, const ActionLicence& licence, Findings& f) {
    const auto& world = *WorldScript::r;
    auto& battle = *NewBattleScript::r;
    const std::size_t cities = world.cities().size();
    const int now = TimeScript::r->totalMonths;
    const ConflictData& cd = world.conflictData;
    f.expect(
        cd.enemyCity == none || cd.enemyCity < cities,
        "the conflict's enemy is city " + n(cd.enemyCity) + " of " + n(static_cast<int>(cities)));
    // No battle type needs no enemy, but types up to 6 need a real city. The enemy may be set
    // while the type is still unset.
    f.expect(cd.battleType == none || (cd.battleType <= 6 && cd.enemyCity < cities),
             "a conflict of type " + n(cd.battleType) + " has the enemy city " + n(cd.enemyCity));
    // The battle comes up at the roll of its month and clears the month when it is left.
    f.expect(cd.battleMonth == -1 || cd.battleMonth > now || battle.battleUI.shown,
             "the battle of month " + n(cd.battleMonth) + " is not on screen in month " + n(now));
    // Only types below 4 take the army from home. With no conflict the type is 99, so the army
    // must be home.
    f.expect(cd.armyHome || (cd.battleType < 4 && cd.enemyCity < cities),
             "the army is away in a conflict of type " + n(cd.battleType));
    f.expect(!world.dispatchPanel.shown || cd.enemyCity < cities,
             "the dispatch panel is up without a target");
    f.expect(cd.playerAxemen >= 0 && cd.playerArchers >= 0 && cd.enemyAxemen >= 0 &&
                 cd.enemyArchers >= 0,
             "the conflict counts fewer than no soldiers");
    if (battle.battleUI.shown) {
        // A fallen unit stands only from the blow to its end, the front of the group struck.
        for (const Unit group :
             {Unit::attArch, Unit::attAxe, Unit::defDef, Unit::defArch, Unit::defAxe}) {
            const auto& units = battle.unitsOf(group);
            for (std::size_t i = 0; i < units.size(); ++i) {
                // While the damage shows, hit points of 0 and 8 in the struck group pass, because
                // the fallen unit is in front; 8 and 0 are a fault.
                const bool struck =
                    i == 0 && group == battle.curTarget && battle.battleUI.damageDisplay.shown;
                f.expect(units[i] > 0 || struck, "unit " + n(static_cast<int>(i)) + " of group " +
                                                     n(static_cast<int>(group)) +
                                                     " stands on the battle screen with " +
                                                     n(units[i]) + " hit points");
            }
        }
    }

    const ExpeditionData& ex = world.expeditionData;
    // Comparing the two tests for equality demands that destination and return month are both set
    // or both unset.
    f.expect(
        (ex.destination == none) == (ex.returnMonth == -1),
        "the expedition to city " + n(ex.destination) + " returns in month " + n(ex.returnMonth));
    if (ex.destination != none) {
        // The bounds test guards the index after it. The place must stay undiscovered for as long
        // as the expedition is under way.
        f.expect(ex.destination < cities && world.cities()[ex.destination].undiscovered,
                 "the expedition explores city " + n(ex.destination) +
                     ", which is not an unexplored place");
        // The comparison is strict: in month 12 an expedition due in month 12 must already have
        // been cleared.
        f.expect(ex.returnMonth > now, "the expedition of month " + n(ex.returnMonth) +
                                           " has not returned in month " + n(now));
    }
    // One expedition at most: a second never takes the place of the first. A city begun anew
    // brings the expedition its start had.
    f.expect(licence.newGame || before.expedition.destination == none || ex.destination == none ||
                 ex.destination == before.expedition.destination,
             "an expedition to city " + n(ex.destination) + " replaced the one to city " +
                 n(before.expedition.destination));
}

// Writes the live state as a save and reads it back, so a state that cannot be saved is noticed at
// once. When writing fails there is no document to read, and the check ends with that fault.
void checkSaveDocument(Findings& f) {
    std::string document;
    std::string error;
    if (!liveSaveDocument(document, error)) {
        f.expect(false, "the state cannot be saved: " + error);
        return;
    }
    // An empty text means no fault; any other completes the sentence that the message begins.
    const std::string fault = readBackFault(document);
    f.expect(fault.empty(), "the save document " + fault);
}

}  // namespace

// Keeps copies, so later play does not change them. `store` must be filled before `capacityBase`,
// which is worked out from it: a capacity of 60 with 20 from buildings gives 40.
Baseline observe() {
    Baseline baseline;
    baseline.store = InventoryScript::r->items;
    baseline.capacityBase = baseline.store.stockpileCapacity - buildingStorage();
    baseline.expedition = WorldScript::r->expeditionData;
    return baseline;
}

// Returns an empty list when every rule holds. Only the checks of the store and of the conflict
// compare with `before`; the others judge the present state alone.
std::vector<std::string> brokenInvariants(const Baseline& before, const ActionLicence& licence) {
    Findings f;
    checkStore(before, licence, f);
    checkCalendar(f);
    checkBuildings(f);
    checkCities(f);
    checkConflict(before, licence, f);
    checkSaveDocument(f);
    return f.take();
}

}  // namespace nc::soak
