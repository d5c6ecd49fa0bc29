/*
 * Checks how a limited supply of workers is shared out among workplaces and which households are
 * left without work. Workplaces queue in workerPrioList, and assignWorkers staffs them from the
 * front and records the result in each building's active flag. Households carry an employed flag
 * that must agree with the number of idle workers. Putting up a building already triggers the
 * assignment, so tests that write supply, demand or flags directly call assignWorkers themselves.
 * Moving a worker by hand is a swap of two places in the queue, paid for with authority.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "economy/economy_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using WorkforceTest = test::EconomyTest;

// Flags come back in the order of the argument, not of the priority list, so expectations can name
// buildings in any order.
std::vector<bool> activeFlags(const std::vector<LbRef>& lbs) {
    std::vector<bool> flags;
    for (const auto& lb : lbs) {
        flags.push_back(lb->active);
    }
    return flags;
}

TEST_F(WorkforceTest, WorkplacesAreStaffedInPriorityOrderAndAWorkerCanBeMoved) {
    const auto brickyard = stand(bld::brickyard, 10, 2);
    const auto potter = stand(bld::potter, 13, 2);
    const auto clayPit = stand(bld::clayPit, 16, 2);
    const auto fishery = stand(bld::fishery, 10, 6);
    EXPECT_EQ(activeFlags({brickyard, potter, clayPit, fishery}),
              (std::vector{false, false, false, false}));
    // Each hut brings one worker. Three workers for four single-worker workplaces leave the last
    // in line, the fishery, without staff.
    for (const int x : {2, 5, 8}) {
        stand(bld::hut, x, 14);
    }
    ASSERT_EQ(items().workerSupply, 3);
    ASSERT_EQ(items().workerDemand, 4);
    EXPECT_EQ(activeFlags({brickyard, potter, clayPit, fishery}),
              (std::vector{true, true, true, false}));
    // Renderers follow the order of building, so the fishery, put up fourth, is number 3.
    EXPECT_EQ(cs().bldRenderers[3], BldMaterial::inactive);

    cs().currentLb = fishery;
    const int authority = items().authority;
    cs().takeWorkerPanel.shown = true;
    // The fishery takes the clay pit's place in the queue and the clay pit takes the fishery's.
    // With three workers the first three places are staffed, so the two trade states, at a cost of
    // 1 authority.
    cs().moveWorker(bld::clayPit);
    EXPECT_EQ(cs().workerPrioList[2], fishery);
    EXPECT_EQ(cs().workerPrioList[3], clayPit);
    EXPECT_EQ(activeFlags({brickyard, potter, clayPit, fishery}),
              (std::vector{true, true, false, true}));
    EXPECT_EQ(items().authority, authority - 1);
    EXPECT_FALSE(cs().takeWorkerPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playClosePanel");
    EXPECT_EQ(cs().bldRenderers[2], BldMaterial::inactive);
    EXPECT_EQ(cs().bldRenderers[3], BldMaterial::normal);
}

TEST_F(WorkforceTest, StaffingIsFirstFitAndSkipsBuildingSites) {
    const auto sitePit = site(bld::clayPit, 16, 2, 3);  // active by default, but no workplace yet
    const auto brickyard = stand(bld::brickyard, 10, 2);
    const auto potter = stand(bld::potter, 13, 2);
    const auto fishery = stand(bld::fishery, 10, 6);
    cs().bldTypes[bld::brickyard].workerDemand = 3;  // too big for the two workers there are
    // The brickyard needs 3 of the 2 workers and is passed over rather than ending the round, so
    // the potter and the fishery behind it get one each. The site's default active flag must be
    // neither cleared nor counted as a job.
    items().workerSupply = 2;
    cs().assignWorkers();
    EXPECT_TRUE(sitePit->active);
    EXPECT_EQ(activeFlags({brickyard, potter, fishery}), (std::vector{false, true, true}));
}

// Each of the five households supplies one worker, so three jobs leave two unemployed. Those
// already without work keep that state first, from the earliest on: of {0, 2, 4} the first two
// stay and 4 is hired. With nobody unemployed before, the newest two, 3 and 4, lose their jobs.
TEST_F(WorkforceTest, IdleWorkersLeaveAsManyHouseholdsUnemployed) {
    const struct {
        const char* name;
        int workplaces;
        std::set<int> unemployedBefore;
        std::set<int> unemployedAfter;
    } cases[] = {
        {"the unemployed stay so", 3, {1, 3}, {1, 3}},
        {"the newest lose their work", 3, {}, {3, 4}},
        {"the first idle workers are the earliest unemployed", 3, {0, 2, 4}, {0, 2}},
        {"as many jobs as workers", 5, {0, 4}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh city per case
        for (int i = 0; i < c.workplaces; ++i) {
            stand(bld::brickyard, 2 + 3 * i, 2);
        }
        std::vector<LbRef> houses;
        for (int i = 0; i < 5; ++i) {
            houses.push_back(stand(bld::abode, 2 + 3 * i, 10));
        }
        // Written only after every building stands, because each stand assigns workers and would
        // overwrite the flags.
        for (int i = 0; i < 5; ++i) {
            houses[static_cast<std::size_t>(i)]->employed = !c.unemployedBefore.contains(i);
        }
        cs().assignWorkers();
        std::set<int> unemployed;
        for (int i = 0; i < 5; ++i) {
            if (!houses[static_cast<std::size_t>(i)]->employed) {
                unemployed.insert(i);
            }
        }
        EXPECT_EQ(unemployed, c.unemployedAfter);
    }
}

TEST_F(WorkforceTest, AnAbandonedHouseholdSuppliesNoWorkerAndKeepsItsFlag) {
    stand(bld::brickyard, 2, 2);
    const auto abandoned = stand(bld::abode, 2, 10);
    const auto occupied = stand(bld::abode, 5, 10);
    // Switching a house off takes its worker out of the supply, leaving one worker for one job.
    cs().onOffBld(*abandoned, false);
    // Set by hand so that a later change would show: the assignment must leave an abandoned
    // house's flag alone and employ the occupied one.
    abandoned->employed = false;
    EXPECT_EQ(items().workerSupply, 1);
    cs().assignWorkers();
    EXPECT_FALSE(abandoned->employed);
    EXPECT_TRUE(occupied->employed);
    EXPECT_EQ(cs().bldRenderers[1], BldMaterial::inactive);
}

TEST_F(WorkforceTest, TheTakeWorkerPanelOffersTypesWithAWorkingBuilding) {
    stand(bld::brickyard, 2, 2);
    stand(bld::clayPit, 5, 2);
    site(bld::fishery, 8, 2, 2);  // a site offers nobody
    stand(bld::abode, 2, 10);     // one worker: the brickyard has it
    auto& panel = cs().takeWorkerPanel;

    items().authority = 0;
    cs().openTakeWorkerPanel();
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(UIScript::r->infoBoxView.text, "Not enough authority!");
    EXPECT_EQ(UIScript::r->infoBoxView.xAdj, -120);
    EXPECT_EQ(UIScript::r->infoBoxView.yAdj, -60);

    // The clay pit stands but has no worker to give, so the brickyard alone is offered.
    items().authority = 5;
    cs().openTakeWorkerPanel();
    ASSERT_TRUE(panel.shown);
    std::vector<std::string> offered;
    for (const auto& entry : panel.entries) {
        if (entry.shown) {
            offered.push_back(entry.bldName);
        }
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Brickyard"}));
    // The panel keeps all its entries and hides those it does not offer, so tests filter on shown
    // instead of counting entries.
    EXPECT_EQ(panel.entries.size(), 12u);

    // A second call closes the open panel.
    cs().openTakeWorkerPanel();
    EXPECT_FALSE(panel.shown);
}

TEST_F(WorkforceTest, MovingAWorkerWithoutADonorChangesNothing) {
    const auto brickyard = stand(bld::brickyard, 2, 2);
    const auto clayPit = stand(bld::clayPit, 5, 2);
    stand(bld::abode, 2, 10);
    const int authority = items().authority;
    // The list is copied so that it can be compared after all three refused moves; a refusal must
    // not cost authority either.
    const auto order = cs().workerPrioList;

    cs().currentLb = clayPit;
    cs().moveWorker(bld::clayPit);    // its own type: it cannot give itself a worker
    cs().moveWorker(bld::grainFarm);  // none stands
    cs().currentLb = nullptr;
    cs().moveWorker(bld::brickyard);
    EXPECT_EQ(cs().workerPrioList, order);
    EXPECT_EQ(items().authority, authority);
    EXPECT_TRUE(brickyard->active);
    EXPECT_FALSE(clayPit->active);
}

TEST_F(WorkforceTest, PrioritiesAreSwappedByIdAndReplacedOnLoad) {
    const auto a = stand(bld::brickyard, 2, 2);
    const auto b = stand(bld::clayPit, 5, 2);
    const auto c = stand(bld::potter, 8, 2);
    cs().rePrioritize(*a, *c);
    EXPECT_EQ(cs().workerPrioList, (std::vector<LbRef>{c, b, a}));
    // A building whose id is not in the list has no place to swap, so the order must stay as it
    // is.
    LocalBuilding stranger;
    stranger.id = "19 19";
    cs().rePrioritize(*a, stranger);
    EXPECT_EQ(cs().workerPrioList, (std::vector<LbRef>{c, b, a}));

    // The given list replaces the old order entirely. The single worker that arrives next then
    // goes to b, now first in line, although a was built before it.
    cs().insertWorkerPrio({b, a, c});
    EXPECT_EQ(cs().workerPrioList, (std::vector<LbRef>{b, a, c}));
    stand(bld::abode, 2, 10);
    EXPECT_EQ(activeFlags({a, b, c}), (std::vector{false, true, false}));
}

}  // namespace
}  // namespace nc
