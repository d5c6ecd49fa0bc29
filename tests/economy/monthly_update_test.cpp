/*
 * Rolls the months over a small city set up by hand and checks what becomes of its households,
 * producers and pop-ups. A test stands finished buildings, overwrites the fields it is about,
 * advances the clock with months(), then reads back the building records, the stockpiles and the
 * pop-up list. A few tests call checkHappiness, changeStockpile or updateBldPops directly, to see
 * one rule without the rest of the roll. Set-up order matters, because values written before a
 * building is completed can be changed by its completion and by the worker assignment that
 * follows. Tables whose cases need a fresh city call SetUp() again inside the loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "economy/economy_fixture.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

// A market reaching tiles 1..9 both ways and a well reaching 2..8; a second well reaches x 9..15,
// z 2..8, outside the market.
class MonthlyUpdateTest : public test::EconomyTest {
  protected:
    // The second well exists for the contrast it allows: a house at (12, 2) has water but no
    // market, so a test can blame a missing delivery on the market alone.
    void serviced() {
        stand(bld::market, 2, 2);
        stand(bld::well, 5, 5);
        stand(bld::well, 12, 5);
    }
    // A household whose people have just left.
    LbRef abandoned(int type, int x, int z) {
        // The house is completed first and then switched off, so its worker is gone from the
        // supply by the time the test rolls a month. An abandon of 0 means lived in; from 1
        // upwards it counts the months the house has stood empty, so 1 is the state right after a
        // departure.
        auto lb = stand(type, x, z);
        cs().onOffBld(*lb, false);
        lb->abandon = 1;
        return lb;
    }
    // Pop-ups are matched by the address of the building record, so the argument has to be the
    // placed record itself and not a copy. A building without a pop-up counts as not collectable.
    bool collectOn(const LocalBuilding& lb) {
        for (const auto& pop : UIScript::r->activeBldPops) {
            if (pop.building == &lb) {
                return pop.collectShown;
            }
        }
        return false;
    }
    int month() { return TimeScript::r->totalMonths; }
};

// Both huts eat their last unit in the roll. The served one then trades one unit of the city's
// food for a full larder of 12, which is why the store goes from 10 to 9. The other stays at 0,
// and the missing food alone makes its unhappy 2.
TEST_F(MonthlyUpdateTest, AHouseholdRestocksOnlyWithMarketAccess) {
    serviced();
    items().foodStockpile = 10;
    const auto served = stand(bld::hut, 6, 6);
    const auto unserved = stand(bld::hut, 12, 2);  // a well, but no market
    served->foodStock = unserved->foodStock = 1;
    months(1);
    EXPECT_EQ(served->foodStock, 12);
    EXPECT_EQ(served->unhappy, 0);
    EXPECT_EQ(unserved->foodStock, 0);
    EXPECT_EQ(unserved->unhappy, 2);
    EXPECT_EQ(items().foodStockpile, 9);
}

// One unit from the city store fills a household's stock of that good to 12, whatever the type of
// house. From 150 units in all, a hut therefore leaves 149, an abode 148, and a residence or a
// mansion 147.
TEST_F(MonthlyUpdateTest, EachHouseholdTypeUsesItsOwnGoods) {
    const struct {
        int type;
        std::vector<int> stocks;  // food, linen, pottery
    } cases[] = {{bld::hut, {12, 0, 0}},
                 {bld::abode, {12, 12, 0}},
                 {bld::residence, {12, 12, 12}},
                 {bld::mansion, {12, 12, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        serviced();
        supplyEverything();
        const auto house = stand(c.type, 6, 6);
        months(1);
        EXPECT_EQ((std::vector<int>{house->foodStock, house->linnenStock, house->potteryStock}),
                  c.stocks);
        EXPECT_EQ(items().foodStockpile + items().linnenStockpile + items().potteryStockpile,
                  150 - (c.stocks[1] ? 1 : 0) - (c.stocks[2] ? 1 : 0) - 1);
    }
}

// The market is in reach here, but the fixture's city holds no food, so access alone does not
// help. The store must end at 0 and not go below it.
TEST_F(MonthlyUpdateTest, StocksRunOutWhenTheCityHasNone) {
    serviced();
    const auto hut = stand(bld::hut, 6, 6);
    hut->foodStock = 1;
    months(1);
    EXPECT_EQ(hut->foodStock, 0);
    EXPECT_EQ(hut->unhappy, 2);
    EXPECT_EQ(items().foodStockpile, 0);
}

// One hut comes before the market in placedLbs and the other after it, while the market itself is
// completed by the very roll under test. Both being stocked shows that construction is finished
// before households are supplied; a single pass doing both per building would miss the first hut.
// Two deliveries take the food from 10 to 8.
TEST_F(MonthlyUpdateTest, ANewMarketServesHouseholdsOnBothSidesOfItInTheList) {
    stand(bld::well, 5, 5);
    items().foodStockpile = 10;
    const auto before = stand(bld::hut, 2, 6);
    site(bld::market, 2, 2, 1);
    const auto after = stand(bld::hut, 6, 6);
    months(1);
    EXPECT_EQ(before->foodStock, 12);
    EXPECT_EQ(after->foodStock, 12);
    EXPECT_EQ(items().foodStockpile, 8);
}

// An unstaffed producer has its due month pushed back by one at each roll, so the time left stays
// the same. Starting at month 24 the farm is due at 28; three idle rolls move that to 31, workers
// return at 27, and the harvest comes at 31 with the next one due at 43.
TEST_F(MonthlyUpdateTest, AProducerWithoutWorkersKeepsItsRemainingTime) {
    items().workerSupply = 1;
    const auto farm = stand(bld::grainFarm, 10, 10);
    ASSERT_TRUE(farm->active);
    farm->nextProduction = month() + 4;
    // The supply is written straight into the items, as no household stands here to provide it.
    // assignWorkers() then has to run for the farm's active flag to follow the new number.
    items().workerSupply = 0;
    cs().assignWorkers();
    ASSERT_FALSE(farm->active);
    months(3);
    items().workerSupply = 1;
    cs().assignWorkers();
    ASSERT_TRUE(farm->active);
    const int staffedAgain = month();
    months(3);
    EXPECT_EQ(farm->storedProduce, 0);
    months(1);
    EXPECT_EQ(month(), staffedAgain + 4);
    EXPECT_EQ(farm->storedProduce, 6);
    EXPECT_EQ(farm->nextProduction, month() + 12);
    EXPECT_TRUE(collectOn(*farm));
}

// Holding a timer means adding a month to it, which would overflow a signed int at its maximum.
// The hold has to stop there, or the due month would no longer be a valid future month.
TEST_F(MonthlyUpdateTest, AHeldTimerAtTheEndOfTheNumbersStaysThere) {
    const auto farm = stand(bld::grainFarm, 10, 10);
    cs().onOffBld(*farm, false);
    farm->nextProduction = std::numeric_limits<int>::max();
    months(2);
    EXPECT_EQ(farm->nextProduction, std::numeric_limits<int>::max());
    EXPECT_EQ(farm->storedProduce, 0);
}

// The two kinds of producer treat a full store differently. The clay pit loses the output and
// starts its next 12 months, going from start + 1 to start + 13. The brickyard has been paid for
// its run, so the run stays queued and its due month slips by one at each roll, from start + 1 to
// start + 3.
TEST_F(MonthlyUpdateTest, AFullStoreDiscardsAutomaticOutputButHoldsAQueuedRun) {
    items().workerSupply = 2;
    const auto clayPit = stand(bld::clayPit, 10, 10);
    const auto brickyard = stand(bld::brickyard, 13, 10);
    clayPit->storedProduce = 20;
    clayPit->nextProduction = month() + 1;
    brickyard->storedProduce = 10;
    brickyard->productionQue = 2;
    brickyard->nextProduction = month() + 1;
    const int start = month();

    months(2);
    EXPECT_EQ(clayPit->storedProduce, 20);
    EXPECT_EQ(clayPit->nextProduction, start + 13);
    EXPECT_EQ(brickyard->storedProduce, 10);
    EXPECT_EQ(brickyard->productionQue, 2);
    EXPECT_EQ(brickyard->nextProduction, start + 3);

    // With room again, the held run is delivered at the next roll, month start + 3. The second run
    // starts its 7 months from there and not from the month first planned, hence start + 10.
    brickyard->storedProduce = 0;  // collected
    months(1);
    EXPECT_EQ(brickyard->storedProduce, 5);
    EXPECT_EQ(brickyard->productionQue, 1);
    EXPECT_EQ(brickyard->nextProduction, start + 10);
}

// A finished queue leaves nextProduction at 1, a month long past on this clock. The twelve further
// rolls show that a due month in the past yields nothing once the queue is empty.
TEST_F(MonthlyUpdateTest, TheLastQueuedRunLeavesTheProducerIdle) {
    items().workerSupply = 1;
    const auto brickyard = stand(bld::brickyard, 10, 10);
    brickyard->productionQue = 1;
    brickyard->nextProduction = month() + 1;
    months(1);
    EXPECT_EQ(brickyard->productionQue, 0);
    EXPECT_EQ(brickyard->nextProduction, 1);
    EXPECT_EQ(brickyard->storedProduce, 5);
    months(12);
    EXPECT_EQ(brickyard->storedProduce, 5);
}

// A hut's tax is 1, or 3 when the collector's extra two are added. The outcome varies from hut to
// hut, so the test collects the amounts of eleven huts and wants both values and no third one.
TEST_F(MonthlyUpdateTest, TheTaxCollectorSometimesAddsTwoWithinTheStore) {
    cs().hiredAdvisors[1] = 4;
    std::vector<LbRef> huts;
    for (int i = 0; i < 12; ++i) {
        huts.push_back(stand(bld::hut, 1 + (i % 6) * 3, 1 + (i / 6) * 3));
        huts.back()->nextProduction = month() + 1;
    }
    // With 4 already stored, the hut ends at 5 either way: 4 + 1 fits exactly, and 4 + 3 is cut to
    // the limit. This makes the check independent of whether the extra two were granted.
    huts[0]->storedProduce = 4;
    months(1);
    EXPECT_EQ(huts[0]->storedProduce, 5);
    std::set<int> amounts;
    for (std::size_t i = 1; i < huts.size(); ++i) {
        amounts.insert(huts[i]->storedProduce);
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 3}));
}

// tradeCity is an index into the campaign's cities, so the list is resized to 3 before the station
// refers to entry 2. The station's yearly output is the partner's trade volume, and nothing is
// stored that a player could collect.
TEST_F(MonthlyUpdateTest, ATradeStationRenewsItsPartnersTradeVolume) {
    auto& cities = GlobalScript::r->currentCampaign.cities;
    cities.resize(3);
    items().workerSupply = 1;
    const auto station = stand(bld::tradeStation, 10, 10);
    station->tradeCity = 2;
    station->nextProduction = month() + 1;
    months(1);
    EXPECT_EQ(cities[2].remainingTradeVol, 12);
    EXPECT_EQ(station->storedProduce, 0);
    EXPECT_FALSE(collectOn(*station));
    EXPECT_EQ(station->nextProduction, month() + 12);
}

// Goods and services are all in place, so idleness is the one thing that drives unhappyTime up. It
// reaches 5 with the people still there, and the sixth roll makes them leave.
TEST_F(MonthlyUpdateTest, AnUnemployedHouseholdLeavesAfterSixMonths) {
    serviced();
    supplyEverything();
    const auto abode = stand(bld::abode, 6, 6);
    for (int i = 1; i <= 5; ++i) {
        months(1);
        ASSERT_EQ(abode->unhappyTime, i);
    }
    ASSERT_FALSE(abode->employed);
    EXPECT_TRUE(alertOn(*abode));
    // Produce and a collect pop-up are planted by hand just before the departure, so that their
    // removal can be seen.
    abode->storedProduce = 3;
    UIScript::r->newCollectPop(*abode);
    const int authority = items().authority;

    months(1);
    EXPECT_FALSE(abode->active);
    EXPECT_EQ(abode->abandon, 1);
    EXPECT_EQ(abode->unhappyTime, 0);
    EXPECT_EQ(abode->storedProduce, 0);
    EXPECT_FALSE(collectOn(*abode));
    EXPECT_FALSE(alertOn(*abode));
    EXPECT_EQ(items().workerSupply, 0);
    EXPECT_EQ(items().authority, authority - 2);
    // The abode was placed last, and bldRenderers runs parallel to placedLbs, so back() is the
    // abode's own entry.
    EXPECT_EQ(cs().bldRenderers.back(), BldMaterial::inactive);

    // Abandoned, its stocks stand still; without jobs nobody moves back in.
    const auto food = abode->foodStock;
    months(3);
    EXPECT_EQ(abode->foodStock, food);
    EXPECT_EQ(abode->abandon, 4);
}

// Want keeps being counted while departures are held back, up to the ceiling of 10, so the
// household goes at the first roll that allows it. For the young episode nothing has to be opened:
// with a start at month 24 the hut still stays at 35, eleven months in, and leaves at 36.
TEST_F(MonthlyUpdateTest, NoHouseholdIsAbandonedInAYoungEpisodeOrTheTutorial) {
    const struct {
        const char* name;
        std::function<void()> hold;
        std::function<void()> open;
    } cases[] = {
        {"young episode",
         [] { GlobalScript::r->currentEpisode().epStartMonth = TimeScript::r->totalMonths; },
         [] {}},
        {"tutorial", [] { TutorialScript::r->tutorialActive = true; },
         [] { TutorialScript::r->tutorialActive = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const auto hut = stand(bld::hut, 6, 6);  // no well, no food
        c.hold();
        months(11);
        EXPECT_TRUE(hut->active);
        EXPECT_EQ(hut->unhappyTime, 10);
        c.open();
        months(1);
        EXPECT_EQ(hut->abandon, 1);
    }
}

// A return needs more jobs than workers, and each need of that type of house has to be within
// reach or in store. The returning household is stocked in the same roll, so its food is 12 and
// the city's is one lower. Authority regains the 2 points a departure costs, plus what the house
// type itself adds.
TEST_F(MonthlyUpdateTest, AnAbandonedHouseIsReoccupiedOnlyWhenItsNeedsCanBeMet) {
    const struct {
        const char* name;
        int type;
        bool job;
        bool fancy;
        int linen;
        bool reoccupied;
    } cases[] = {
        {"all met", bld::abode, true, false, 5, true},
        {"as many workers as jobs", bld::abode, false, false, 5, false},
        {"no linen for an abode", bld::abode, true, false, 0, false},
        {"a hut needs no linen", bld::hut, true, false, 0, true},
        {"a mansion without fancy access", bld::mansion, true, false, 5, false},
        {"a mansion with fancy access", bld::mansion, true, true, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        serviced();
        supplyEverything();
        items().linnenStockpile = static_cast<std::int16_t>(c.linen);
        if (c.fancy) {
            stand(bld::monument, 9, 9);
        }
        const auto job = c.job ? stand(bld::brickyard, 15, 15) : nullptr;
        const auto house = abandoned(c.type, 6, 6);
        const int authority = items().authority;
        const int food = items().foodStockpile;

        months(1);
        EXPECT_EQ(house->active, c.reoccupied);
        EXPECT_EQ(house->abandon, c.reoccupied ? 0 : 2);
        if (c.reoccupied) {
            EXPECT_EQ(items().workerSupply, 1);
            EXPECT_TRUE(job->active);
            EXPECT_EQ(house->foodStock, 12);
            EXPECT_EQ(items().foodStockpile, food - 1);
            EXPECT_EQ(items().authority, authority + 2 + bldType(c.type).authorityIncr);
        }
    }
}

// The brickyard has a single job, so the first return must be counted before the second house is
// judged. Judging both against the supply at the start of the month would let two households in
// for one job.
TEST_F(MonthlyUpdateTest, EachReoccupationTakesUpAJob) {
    serviced();
    supplyEverything();
    stand(bld::brickyard, 15, 15);
    const auto first = abandoned(bld::abode, 6, 6);
    const auto second = abandoned(bld::abode, 2, 6);
    months(1);
    EXPECT_TRUE(first->active);
    EXPECT_FALSE(second->active);
    EXPECT_EQ(second->abandon, 2);
}

// The unmet needs add up with different weights: 3 for the well, 2 for food, and 1 each for linen,
// pottery, fancy access and finance. A mansion lacking all of them comes to 3 + 2 + 1 + 1 + 1 + 1
// = 9.
TEST_F(MonthlyUpdateTest, HappinessCountsEveryUnmetNeed) {
    const struct {
        const char* name;
        int type;
        bool well;
        bool fancy;
        std::vector<int> stocks;  // food, linen, pottery
        bool finance;
        int unhappy;
    } cases[] = {
        {"a content hut", bld::hut, true, false, {1, 0, 0}, false, 0},
        {"no well, no food", bld::hut, false, false, {0, 0, 0}, false, 5},
        {"an abode without linen", bld::abode, true, false, {1, 0, 0}, false, 1},
        {"a residence without pottery", bld::residence, true, true, {1, 1, 0}, false, 1},
        {"a residence out of fancy reach", bld::residence, true, false, {1, 1, 1}, false, 1},
        {"a mansion lacking all", bld::mansion, false, false, {0, 0, 0}, true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalBuilding lb;
        lb.type = static_cast<std::uint8_t>(c.type);
        lb.xPos = lb.zPos = 10;
        lb.width = lb.depth = 2;
        // The house covers tiles (10, 10) to (11, 11), and access is set on just one of them, away
        // from its origin. One covered tile with access is enough for the whole house.
        tile(11, 11).wellAccess = c.well ? 1 : 0;
        tile(10, 11).fancyAccess = c.fancy ? 1 : 0;
        lb.foodStock = static_cast<std::uint8_t>(c.stocks[0]);
        lb.linnenStock = static_cast<std::uint8_t>(c.stocks[1]);
        lb.potteryStock = static_cast<std::uint8_t>(c.stocks[2]);
        lb.financeUnhappy = c.finance;
        lb.unhappyTime = 3;
        cs().checkHappiness(lb, false, false);
        EXPECT_EQ(lb.unhappy, c.unhappy);
        // With false as its second argument checkHappiness works out unhappy but leaves the month
        // count alone, so it can be called between rolls without ageing a household's trouble.
        EXPECT_EQ(lb.unhappyTime, 3);
    }
}

// Being content and employed resets the count at once, from 7 to 0. Either want or idleness alone
// adds one month, and both together do not push it beyond 10.
TEST_F(MonthlyUpdateTest, UnhappyTimeCountsWantAndIdlenessUpToTen) {
    const struct {
        bool content;
        bool employed;
        int before;
        int after;
    } cases[] = {
        {true, true, 7, 0}, {true, false, 7, 8}, {false, true, 7, 8}, {false, false, 10, 10}};
    for (const auto& c : cases) {
        LocalBuilding lb;
        lb.xPos = lb.zPos = 10;
        lb.width = lb.depth = 2;
        tile(10, 10).wellAccess = c.content ? 1 : 0;
        lb.foodStock = 1;
        lb.employed = c.employed;
        lb.unhappyTime = static_cast<std::uint8_t>(c.before);
        cs().checkHappiness(lb, true, false);
        EXPECT_EQ(lb.unhappyTime, c.after);
    }
}

// Goods reaching an empty store are handed out at once, in the order the houses were placed. Two
// units of linen serve a and b and leave c without; the hut does not use linen, and the outside
// abode has no market.
TEST_F(MonthlyUpdateTest, GoodsArrivingInAnEmptyStoreServeTheHouseholdsThatLackThem) {
    serviced();
    const auto hut = stand(bld::hut, 2, 6);  // lives without linen
    const auto a = stand(bld::abode, 6, 6);
    const auto outside = stand(bld::abode, 15, 15);
    const auto b = stand(bld::abode, 6, 2);
    const auto c = stand(bld::abode, 4, 7);
    for (const auto& lb : {a, outside, b, c}) {
        lb->foodStock = 12;
    }
    cs().checkHappiness(*a, false, false);
    ASSERT_EQ(a->unhappy, 1);

    InventoryScript::r->changeStockpile("linnen", 2, true);
    EXPECT_EQ(hut->linnenStock, 0);
    EXPECT_EQ(a->linnenStock, 12);
    EXPECT_EQ(a->unhappy, 0);
    EXPECT_EQ(outside->linnenStock, 0);
    EXPECT_EQ(b->linnenStock, 12);
    EXPECT_EQ(c->linnenStock, 0);
    EXPECT_EQ(items().linnenStockpile, 0);

    InventoryScript::r->changeStockpile("linnen", 3, true);
    EXPECT_EQ(c->linnenStock, 12);
    EXPECT_EQ(items().linnenStockpile, 2);
    // Emptying c's stock shows what triggers the hand-out: the store still holds 2, so one more
    // unit raises it to 3 and c has to wait.
    c->linnenStock = 0;
    InventoryScript::r->changeStockpile("linnen", 1, true);  // the store was not empty
    EXPECT_EQ(c->linnenStock, 0);
    EXPECT_EQ(items().linnenStockpile, 3);
}

// updateBldPops judges the fields as it finds them, so every case starts from a content, employed
// building and changes just what it is about.
TEST_F(MonthlyUpdateTest, AlertsMarkHouseholdsInTroubleAndIdleBarracks) {
    const struct {
        const char* name;
        int type;
        std::function<void(LocalBuilding&)> set;
        bool alert;
    } cases[] = {
        {"content and employed", bld::abode, [](LocalBuilding&) {}, false},
        {"unhappy", bld::abode, [](LocalBuilding& lb) { lb.unhappy = 2; }, true},
        {"unemployed", bld::abode, [](LocalBuilding& lb) { lb.employed = false; }, true},
        {"abandoned", bld::abode,
         [](LocalBuilding& lb) {
             lb.unhappy = 2;
             lb.abandon = 3;
         },
         false},
        {"moving in", bld::abode,
         [](LocalBuilding& lb) {
             lb.unhappy = 2;
             lb.constructionCompletionMonth = TimeScript::r->totalMonths;
         },
         false},
        {"an idle barracks", bld::barracks, [](LocalBuilding&) {}, true},
        {"training", bld::barracks, [](LocalBuilding& lb) { lb.productionQue = 1; }, false},
        {"a soldier waiting", bld::archeryRange, [](LocalBuilding& lb) { lb.storedProduce = 1; },
         false},
        {"a workshop never alerts", bld::workshop,
         [](LocalBuilding& lb) {
             lb.unhappy = 2;
             lb.employed = false;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const auto lb = stand(c.type, 6, 6);
        // stand() completes the building in the current month, which counts as moving in and
        // suppresses the alert. Setting the month back by one lifts that for the other cases.
        lb->constructionCompletionMonth = month() - 1;
        lb->unhappy = 0;
        lb->employed = true;
        c.set(*lb);
        cs().updateBldPops();
        EXPECT_EQ(alertOn(*lb), c.alert);
    }
}

}  // namespace
}  // namespace nc
