// A month's departures and returns on a city built through the build path: the month's one
// worker assignment after them all leaves the same workers in the same places, and the same
// pop-ups in the same order, as an assignment after each departure and return.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "built_city.hpp"
#include "city/construction_lifecycle.hpp"
#include "economy/monthly_update.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

struct BuildingState {
    std::string id;
    bool active;
    bool employed;
    int abandon;
    int unhappy;
    int unhappyTime;
    bool operator==(const BuildingState&) const = default;
};

struct PopState {
    std::string id;
    bool collectShown;
    bool alertShown;
    bool operator==(const PopState&) const = default;
};

struct CityState {
    std::vector<BuildingState> buildings;
    std::vector<PopState> pops;
    std::vector<int> store;  // workers, jobs, authority, storage
    bool operator==(const CityState&) const = default;
};

CityState stateOfCity() {
    CityState state;
    for (const LbRef& lb : ConstructionScript::r->placedLbs) {
        state.buildings.push_back(
            {lb->id, lb->active, lb->employed, lb->abandon, lb->unhappy, lb->unhappyTime});
    }
    for (const BldPop& pop : UIScript::r->activeBldPops) {
        state.pops.push_back({pop.building->id, pop.collectShown, pop.alertShown});
    }
    const Items& items = InventoryScript::r->items;
    state.store = {items.workerSupply, items.workerDemand, items.authority,
                   items.stockpileCapacity};
    return state;
}

std::vector<LbRef> households() {
    std::vector<LbRef> found;
    for (const LbRef& lb : ConstructionScript::r->placedLbs) {
        if (lb->type == bench::kind::hut) {
            found.push_back(lb);
        }
    }
    return found;
}

// Every `leaveEvery`-th household has had nothing for five months and leaves; every
// `returnEvery`-th other one (0: none) left two months ago and comes back.
void prepareMonth(int leaveEvery, int returnEvery) {
    auto& cs = *ConstructionScript::r;
    const auto all = households();
    for (std::size_t i = 0; i < all.size(); ++i) {
        LocalBuilding& lb = *all[i];
        if (i % static_cast<std::size_t>(leaveEvery) == 0) {
            lb.foodStock = 0;
            lb.unhappyTime = 5;
        } else if (returnEvery != 0 && i % static_cast<std::size_t>(returnEvery) == 1) {
            cs.onOffBld(lb, false);
            lb.abandon = 1;
        }
    }
    cs.assignWorkers();
}

struct WaveCase {
    const char* what;
    int extraHouseholds;  // placed after the city, beyond its jobs: idle workers
    int leaveEvery;
    int returnEvery;
};

void PrintTo(const WaveCase& wave, std::ostream* os) {
    *os << wave.what;
}

class HouseholdWaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(HouseholdWaveTest, OneAssignmentAfterTheWaveEndsAsOneAfterEachChange) {
    const WaveCase& wave = GetParam();
    test::TempFolder folder;
    Scene scene(test::sceneOptions(folder.path(), nullptr, true));
    bench::buildCity(100);
    auto& cs = *ConstructionScript::r;
    // Households in reach of a well and a market, so that only work is what they lack.
    for (int placed = 0, at = 0; placed < wave.extraHouseholds; ++at) {
        LocalBuilding spot;
        spot.xPos = static_cast<std::uint8_t>(at % cs.gridSize);
        spot.zPos = static_cast<std::uint8_t>(at / cs.gridSize);
        spot.width = spot.depth = 2;
        if (bench::groundFits(bench::kind::hut, spot.xPos, spot.zPos) &&
            cs.checkAccess(spot, "well") && cs.checkAccess(spot, "market")) {
            bench::placeThroughBuildPath(bench::kind::hut, spot.xPos, spot.zPos);
            ++placed;
        }
    }
    cs.finishAllConst();
    bench::rollMonth();  // completed
    bench::rollMonth();  // and stocked from the market
    const auto kept = bench::keepCity("before-the-wave");

    const auto settled = [&](bool stepByStep) {
        bench::loadCity(kept);
        prepareMonth(wave.leaveEvery, wave.returnEvery);
        if (stepByStep) {
            for (const LbRef& lb : cs.placedLbs) {
                if (isHousehold(lb->type) && lb->constCompleted) {
                    settleHousehold(*lb);
                }
            }
        } else {
            cs.settleHouseholds();
        }
        cs.updateBldPops();
        return stateOfCity();
    };
    const CityState oneByOne = settled(true);
    const CityState once = settled(false);
    int left = 0;
    for (const BuildingState& b : once.buildings) {
        left += b.abandon == 1 ? 1 : 0;
    }
    EXPECT_GT(left, 5) << "the wave must be one";
    EXPECT_EQ(once, oneByOne) << wave.what;
}

INSTANTIATE_TEST_SUITE_P(Waves, HouseholdWaveTest,
                         ::testing::Values(WaveCase{"every household employed, one in three leaves",
                                                    0, 3, 0},
                                           WaveCase{"departures and returns in one month", 0, 2, 4},
                                           WaveCase{"idle workers before the wave", 4, 3, 0}));

}  // namespace
}  // namespace nc
