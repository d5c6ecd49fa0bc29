/*
 * Checks the line that tells what holds a building back or what comes next, then plays the months
 * to see the economy's rules do what it said. A case carries a builder, the expected line and a
 * play; the fixture rebuilds the world, makes the building, reads the line and then plays. That
 * order matters, as the line is a forecast from the state before any month passes. Plays often
 * stop a month short and then go one further, so a forecast that is out by a single month fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/building_forecast.hpp"
#include "economy/economy_fixture.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

// Each case: the building, the line its panel shows, and the months played to see the rules do
// what the line says.
class WhyCases;
// Holds functions rather than a ready building, because run rebuilds the world first and a
// building made earlier would belong to the old one. WhyCases is declared ahead so that the
// signatures can name it.
struct Case {
    const char* name;
    std::function<LbRef(WhyCases&)> make;
    std::string line;
    std::function<void(WhyCases&, const LbRef&)> play;
};

// The month is January (24). A market reaches tiles 1..9 both ways, a well 2..8; a second well
// reaches x 9..15, z 2..8, outside the market; (14, 14) lies beyond all three.
class WhyCases : public test::EconomyTest {
  public:
    void SetUp() override {
        EconomyTest::SetUp();
        stand(bld::market, 2, 2);
        stand(bld::well, 5, 5);
        stand(bld::well, 12, 5);
        supplyEverything();
    }

    void run(const Case& c) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once; running it again for each case keeps one
        // case's months, stores and buildings out of the next.
        SetUp();
        const LbRef lb = c.make(*this);
        EXPECT_EQ(why(lb), c.line);
        c.play(*this, lb);
    }

    // Makes the building current and leaves it so. Plays lean on this: addProdMaterials names no
    // building and queues for the current one.
    const std::string& why(const LbRef& lb) {
        cs().currentLb = lb;
        cs().displayBldPanel();
        EXPECT_TRUE(cs().bldPanel.why.shown);
        return cs().bldPanel.why.text;
    }

    // A hut with a job: a grain farm stands for it.
    LbRef employedHut(int x, int z) {
        // The farm comes first, so that a job is open when the hut is stood; the expectation below
        // reports a household left without work.
        stand(bld::grainFarm, 16, 16);
        const LbRef hut = stand(bld::hut, x, z);
        EXPECT_TRUE(hut->employed);
        return hut;
    }

    LbRef brickyard(int queued, int stored) {
        // Set before the yard stands, so that it is staffed and the line about a lacking worker
        // doesn't take the place of the one under test.
        items().workerSupply = 1;
        const LbRef yard = stand(bld::brickyard, 16, 10);
        yard->productionQue = static_cast<std::uint8_t>(queued);
        yard->storedProduce = static_cast<std::uint8_t>(stored);
        yard->nextProduction = queued > 0 ? TimeScript::r->totalMonths + 2 : 0;
        return yard;
    }

    LbRef clayPit(int stored, int dueIn) {
        items().workerSupply = 1;
        const LbRef pit = stand(bld::clayPit, 16, 10);
        pit->storedProduce = static_cast<std::uint8_t>(stored);
        pit->nextProduction = TimeScript::r->totalMonths + dueIn;
        return pit;
    }

    using EconomyTest::items;
    using EconomyTest::months;
    using EconomyTest::site;
    using EconomyTest::stand;
};

TEST_F(WhyCases, AWorkplaceTellsWhatHoldsItBackAndWhenItsOutputComes) {
    const Case cases[] = {
        {"staffed farm",
         [](WhyCases& t) {
             t.items().workerSupply = 1;
             const LbRef farm = t.stand(bld::grainFarm, 16, 10);
             farm->nextProduction = TimeScript::r->totalMonths + 3;
             return farm;
         },
         "Next: 6 food in 3 months (April)",
         [](WhyCases& t, const LbRef& farm) {
             // January plus 3 is April: nothing after 2 months, the 6 food in the third.
             t.months(2);
             EXPECT_EQ(farm->storedProduce, 0);
             t.months(1);
             EXPECT_EQ(farm->storedProduce, 6);
         }},
        {"no worker", [](WhyCases& t) { return t.stand(bld::grainFarm, 16, 10); },
         "No worker: its work stands still until one comes, then 6 food 12 months later",
         [](WhyCases& t, const LbRef& farm) {
             t.months(forecastMonths);
             EXPECT_EQ(farm->storedProduce, 0);
             t.items().workerSupply = 1;
             // The twelve months count from the worker's arrival, not from the idle time before:
             // 11 give nothing, the twelfth gives 6.
             ConstructionScript::r->assignWorkers();
             t.months(11);
             EXPECT_EQ(farm->storedProduce, 0);
             t.months(1);
             EXPECT_EQ(farm->storedProduce, 6);
         }},
        {"nothing queued", [](WhyCases& t) { return t.brickyard(0, 0); },
         "Nothing queued: a run gives 5 bricks 7 months after it is added",
         [](WhyCases& t, const LbRef& yard) {
             ConstructionScript::r->addProdMaterials();
             t.months(6);
             EXPECT_EQ(yard->storedProduce, 0);
             t.months(1);
             EXPECT_EQ(yard->storedProduce, 5);
         }},
        {"missing goods",
         [](WhyCases& t) {
             // 2 clay against the 6 a run takes: the panel names both numbers, and adding a run is
             // refused with the queue left at 0.
             t.items().clayStockpile = 2;
             return t.brickyard(0, 0);
         },
         "Missing goods: a run takes 6 clay, the city has 2",
         [](WhyCases&, const LbRef& yard) {
             ConstructionScript::r->addProdMaterials();
             EXPECT_EQ(UIScript::r->infoBoxView.text, "Not enough clay!");
             EXPECT_EQ(yard->productionQue, 0);
         }},
        {"queued run, store full", [](WhyCases& t) { return t.brickyard(1, 10); },
         "Store full: collect it to go on, then 5 bricks in 2 months (March)",
         [](WhyCases& t, const LbRef& yard) {
             // The run was due in 2 months, but a full store holds it: after 4 it is still queued.
             // Once collected, the 2 months run from there, with nothing in the first and 5 bricks
             // in the second.
             t.months(4);
             EXPECT_EQ(yard->productionQue, 1);
             yard->storedProduce = 0;  // collected
             t.months(1);
             EXPECT_EQ(yard->storedProduce, 0);
             t.months(1);
             EXPECT_EQ(yard->storedProduce, 5);
         }},
        {"automatic, store full", [](WhyCases& t) { return t.clayPit(20, 2); },
         "Store full: collect it, or the 6 clay due in 2 months (March) are lost",
         [](WhyCases& t, const LbRef& pit) {
             // Unlike a queued run, an automatic harvest doesn't wait. The due month passes with
             // the store at 20, the 6 clay are lost and the next date moves on by 12.
             const int due = pit->nextProduction;
             t.months(2);
             EXPECT_EQ(pit->storedProduce, 20);
             EXPECT_EQ(pit->nextProduction, due + 12);
         }},
        {"store nearly full", [](WhyCases& t) { return t.clayPit(17, 1); },
         "Next: 6 clay next month (February); the store has room for 3",
         [](WhyCases& t, const LbRef& pit) {
             // 17 and 6 would be 23; the store stops at 20, so 3 go in and 3 are lost.
             t.months(1);
             EXPECT_EQ(pit->storedProduce, 20);
         }},
        {"trained unit",
         [](WhyCases& t) {
             t.items().copperStockpile = 10;
             const LbRef barracks = t.stand(bld::barracks, 16, 10);
             barracks->storedProduce = 1;
             return barracks;
         },
         "Its axeman awaits your command: one unit at a time",
         [](WhyCases&, const LbRef& barracks) {
             ConstructionScript::r->addProdMaterials();
             EXPECT_EQ(UIScript::r->infoBoxView.text, "Max 1 unit per building");
             EXPECT_EQ(barracks->productionQue, 0);
         }},
        {"no great project",
         [](WhyCases& t) {
             t.items().workerSupply = 1;
             GlobalScript::r->canBuildGreatProject = false;
             return t.stand(bld::constructionCamp, 16, 10);
         },
         "No great project to work on",
         [](WhyCases&, const LbRef& camp) {
             ConstructionScript::r->addProdMaterials();
             EXPECT_EQ(camp->productionQue, 0);
         }},
        {"trade station without partner",
         [](WhyCases& t) {
             t.items().workerSupply = 1;
             return t.stand(bld::tradeStation, 16, 10);
         },
         "No trade partner: choose a city to trade with", [](WhyCases&, const LbRef&) {}},
        {"trade station with a partner",
         [](WhyCases& t) {
             // tradeCity is an index into the campaign's cities, so entry 0 has to exist before
             // the station points to it.
             GlobalScript::r->currentCampaign.cities.resize(1);
             t.items().workerSupply = 1;
             const LbRef station = t.stand(bld::tradeStation, 16, 10);
             station->tradeCity = 0;
             station->nextProduction = TimeScript::r->totalMonths + 2;
             return station;
         },
         "Next: its partner's trade renews in 2 months (March)",
         [](WhyCases& t, const LbRef&) {
             const auto& partner = GlobalScript::r->currentCampaign.cities[0];
             t.months(1);
             EXPECT_EQ(partner.remainingTradeVol, 0);
             t.months(1);
             EXPECT_EQ(partner.remainingTradeVol, 12);
         }},
    };
    for (const auto& c : cases) {
        run(c);
    }
}

// The play of a household whose people stay until they leave `months` from now.
std::function<void(WhyCases&, const LbRef&)> leavesIn(int months) {
    // Checks both sides of the forecast: still lived in after months - 1, left after one more. For
    // 8 that is 7 months and then the eighth.
    return [months](WhyCases& t, const LbRef& hut) {
        t.months(months - 1);
        EXPECT_TRUE(hut->active);
        t.months(1);
        EXPECT_FALSE(hut->active);
    };
}

TEST_F(WhyCases, AHouseholdTellsItsWantAndTheMonthItLeaves) {
    const Case cases[] = {
        {"content",
         [](WhyCases& t) {
             const LbRef hut = t.employedHut(6, 6);
             hut->foodStock = 12;
             return hut;
         },
         "Content: it lacks nothing",
         [](WhyCases& t, const LbRef& hut) {
             t.months(forecastMonths);
             EXPECT_TRUE(hut->active);
         }},
        {"content until its food runs out",
         [](WhyCases& t) {
             const LbRef hut = t.employedHut(12, 2);  // a well but no market
             // Three months of food and no market to refill it. A household leaves at 6 unhappy
             // months, as the next cases show, so 8 is 2 contented months and 6 unhappy ones.
             hut->foodStock = 3;
             return hut;
         },
         "Content until it has no food: it leaves in 8 months (September)", leavesIn(8)},
        {"no well",
         [](WhyCases& t) {
             const LbRef hut = t.employedHut(14, 14);
             hut->foodStock = 12;
             // Three unhappy months are already counted, so 3 more make the 6 at which it leaves;
             // the case without work starts fresh and takes all 6.
             hut->unhappyTime = 3;
             return hut;
         },
         "Unhappy, no well in reach: it leaves in 3 months (April)", leavesIn(3)},
        {"no work",
         [](WhyCases& t) {
             const LbRef hut = t.stand(bld::hut, 6, 6);
             hut->foodStock = 12;
             return hut;
         },
         "Unhappy, no work: it leaves in 6 months (July)", leavesIn(6)},
        {"a young episode keeps them",
         [](WhyCases& t) {
             // The episode began 2 months ago and the household goes 10 months from now, so 12
             // after that start instead of after the usual 6 unhappy months.
             GlobalScript::r->currentEpisode().epStartMonth = TimeScript::r->totalMonths - 2;
             return t.employedHut(14, 14);
         },
         "Unhappy, no well in reach: it leaves in 10 months (November)", leavesIn(10)},
        {"the market brings food",
         [](WhyCases& t) {
             const LbRef hut = t.employedHut(6, 6);
             hut->foodStock = 0;
             // One month short of leaving. Food from the market arrives within the month and puts
             // the count back to 0, so the household stays through the whole forecast.
             hut->unhappyTime = 5;
             return hut;
         },
         "Unhappy, no food: content again next month (February)",
         [](WhyCases& t, const LbRef& hut) {
             t.months(1);
             EXPECT_EQ(hut->unhappyTime, 0);
             t.months(forecastMonths - 1);
             EXPECT_TRUE(hut->active);
         }},
        {"the tutorial keeps them",
         [](WhyCases& t) {
             TutorialScript::r->tutorialActive = true;
             return t.employedHut(14, 14);
         },
         "Unhappy, no well in reach: it stays while the tutorial runs",
         [](WhyCases& t, const LbRef& hut) {
             t.months(forecastMonths);
             EXPECT_TRUE(hut->active);
         }},
    };
    for (const auto& c : cases) {
        run(c);
    }
}

std::function<void(WhyCases&, const LbRef&)> livedInNextMonth(bool lived) {
    return [lived](WhyCases& t, const LbRef& hut) {
        t.months(1);
        EXPECT_EQ(hut->active, lived);
    };
}

TEST_F(WhyCases, AnAbandonedHouseTellsWhetherNewPeopleComeNextMonth) {
    // Each house stands abandoned, the grain farm beside it offering a job unless the case
    // takes it.
    const auto abandoned = [](WhyCases& t, int x, int z) {
        t.stand(bld::grainFarm, 16, 16);
        const LbRef hut = t.stand(bld::hut, x, z);
        ConstructionScript::r->onOffBld(*hut, false);
        hut->abandon = 1;
        return hut;
    };
    // Some cases hold a reference to the local abandoned, so they must run before this test
    // returns, as the loop below does.
    const Case cases[] = {
        {"every need met", [&](WhyCases& t) { return abandoned(t, 6, 6); },
         "Empty: new people move in next month", livedInNextMonth(true)},
        {"no jobs",
         [&](WhyCases& t) {
             const LbRef hut = abandoned(t, 6, 6);
             // The farm is the only workplace stood here; one worker for it leaves no more jobs
             // than workers, and newcomers want more.
             t.items().workerSupply = 1;
             return hut;
         },
         "Empty: newcomers wait for more jobs than workers", livedInNextMonth(false)},
        {"no market", [&](WhyCases& t) { return abandoned(t, 12, 2); },
         "Empty: newcomers want a market in reach", livedInNextMonth(false)},
        {"no food in store",
         [&](WhyCases& t) {
             const LbRef hut = abandoned(t, 6, 6);
             t.items().foodStockpile = 0;
             return hut;
         },
         "Empty: newcomers want food in the city's store", livedInNextMonth(false)},
    };
    for (const auto& c : cases) {
        run(c);
    }
}

TEST_F(WhyCases, ASiteTellsTheMonthItIsFinished) {
    // The this-> is needed: the new variable site hides the fixture's method of the same name
    // already in its own initializer.
    const LbRef site = this->site(bld::hut, 6, 6, 3);
    EXPECT_EQ(why(site), "Waiting for its builders: finished in 3 months (April)");
    months(2);
    EXPECT_FALSE(site->constCompleted);
    months(1);
    EXPECT_TRUE(site->constCompleted);
}

TEST_F(WhyCases, ABuildingThatNeedsNothingSaysSo) {
    // The front of the list is the market, stood first by SetUp; it works without staff or goods.
    EXPECT_EQ(why(cs().placedLbs.front()),
              "Nothing holds it back: it needs no worker and no goods");
}

TEST_F(WhyCases, TheLineFollowsTheMonthWhileThePanelIsOpen) {
    items().workerSupply = 1;
    const LbRef farm = stand(bld::grainFarm, 16, 10);
    farm->nextProduction = TimeScript::r->totalMonths + 2;
    EXPECT_EQ(why(farm), "Next: 6 food in 2 months (March)");
    // Only the clock moves here and the panel isn't opened again, so the monthly turn has to
    // rewrite the line. The due month stays March while the distance shrinks from 2 months to next
    // month.
    months(1);
    EXPECT_EQ(cs().bldPanel.why.text, "Next: 6 food next month (March)");
}

}  // namespace
}  // namespace nc
