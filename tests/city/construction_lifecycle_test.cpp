/*
 * Follows a building from site to finished building, and a whole city from saved records back to a
 * running scene. Placing makes a record, a month roll completes the sites that are due, and
 * completion applies the effects on workers, authority, storage and household output. The tests
 * also check that the record, object and tint lists agree by index. State is shared through the
 * scripts' static r pointers, so values that a test compares against are read before the step
 * under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "city/city_fixture.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using LifecycleTest = test::CityTest;

// Reads the outputs in the order of bld::households from the running scene's catalogue. A civic
// center changes these catalogue entries themselves, so a test takes its base values before
// applying one.
std::vector<int> householdOutputs() {
    std::vector<int> out;
    for (const int type : bld::households) {
        out.push_back(ConstructionScript::r->bldTypes[static_cast<std::size_t>(type)].outputAmount);
    }
    return out;
}

TEST_F(LifecycleTest, AHutConfirmedInMonthTenIsCompletedAtTheRollToTwelve) {
    TimeScript::r->totalMonths = 10;
    const auto hut = place(bld::hut, 5, 5);
    ASSERT_TRUE(hut);
    const int authority = items().authority;
    rollMonth();
    // The roll above leads into month 11. The 29 ticks here stay inside it and the thirtieth,
    // below, rolls to month 12, so completion is shown to wait for the roll and not to come a day
    // early.
    for (int day = 0; day < 29; ++day) {
        TimeScript::r->dayTick();
    }
    EXPECT_EQ(TimeScript::r->totalMonths, 11);
    EXPECT_FALSE(hut->constCompleted);
    EXPECT_EQ(items().workerSupply, 0);
    EXPECT_EQ(cs().nrOfBldsCompl[bld::hut], 0);

    TimeScript::r->dayTick();
    ASSERT_EQ(TimeScript::r->totalMonths, 12);
    EXPECT_TRUE(hut->constCompleted);
    EXPECT_TRUE(hut->active);
    EXPECT_EQ(items().workerSupply, 1);
    EXPECT_EQ(items().authority, authority - 2);
    // Twelve months after the completion in month 12.
    EXPECT_EQ(hut->nextProduction, 24);
    EXPECT_EQ(cs().nrOfBldsCompl[bld::hut], 1);
    const auto& obj = cs().buildingContainer[0];
    EXPECT_TRUE(obj.finishedShown);
    EXPECT_TRUE(obj.rising);
    EXPECT_EQ(obj.tapBox, (TapBox{{1, 0.275f, 1}, {1.9f, 0.55f, 1.9f}}));

    // The rise ends: the construction visuals go.
    cs().removeConsModel("5 5");
    EXPECT_FALSE(obj.constructionVisuals);
    EXPECT_FALSE(obj.scaffoldingShown);

    // Completed once only.
    TimeScript::r->totalMonths = 11;
    // Month 12 comes round a second time, the very roll that completed the hut. Applying its
    // effects again would make the supply 2.
    rollMonth();
    EXPECT_EQ(items().workerSupply, 1);
}

TEST_F(LifecycleTest, NextProductionStartsOnlyForProducersThatRunByThemselves) {
    const struct {
        int type;
        int next;
    } cases[] = {
        {bld::clayPit, 12}, {bld::brickyard, 0}, {bld::tradeStation, 12}, {bld::warehouse, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Only the type is set and the building is never placed, so the result depends on the
        // catalogue entry of that type. A next month of 0 means that no run is scheduled.
        LocalBuilding lb;
        lb.type = static_cast<std::uint8_t>(c.type);
        cs().completeConstruction(lb);
        EXPECT_EQ(lb.nextProduction, c.next);
    }
}

TEST_F(LifecycleTest, EffectsAreAppliedAndWithdrawnInFull) {
    LocalBuilding workshop;
    workshop.type = bld::workshop;
    // The second argument separates building and demolishing (true) from switching on and off
    // (false). The workshop's demand moves only with true, so the four calls leave it at 1, 1, 1
    // and 0.
    cs().applyImmidiateBldEffects(workshop, true);
    EXPECT_EQ(items().workerDemand, 1);
    cs().reverseImmidiateBldEffects(workshop, false);  // switched off: the job stays on offer
    EXPECT_FALSE(workshop.active);
    EXPECT_EQ(items().workerDemand, 1);
    cs().applyImmidiateBldEffects(workshop, false);
    EXPECT_EQ(items().workerDemand, 1);
    cs().reverseImmidiateBldEffects(workshop, true);  // demolished
    EXPECT_EQ(items().workerDemand, 0);

    LocalBuilding warehouse;
    warehouse.type = bld::warehouse;
    const int capacity = items().stockpileCapacity;
    cs().applyImmidiateBldEffects(warehouse, true);
    EXPECT_EQ(items().stockpileCapacity, capacity + 20);
    cs().reverseImmidiateBldEffects(warehouse, true);
    EXPECT_EQ(items().stockpileCapacity, capacity);

    LocalBuilding residence;
    residence.type = bld::residence;
    const int authority = items().authority;
    cs().applyImmidiateBldEffects(residence, true);
    EXPECT_EQ(items().workerSupply, 1);
    EXPECT_EQ(items().authority, authority + 4);
    // Unlike a job on offer, a house's worker and its authority are withdrawn even when it is
    // merely switched off: supply goes from 1 to 0 and the 4 points of authority go back.
    cs().reverseImmidiateBldEffects(residence, false);
    EXPECT_EQ(items().workerSupply, 0);
    EXPECT_EQ(items().authority, authority);
}

TEST_F(LifecycleTest, ACivicCenterRaisesEveryHouseholdsOutputOnce) {
    const auto base = householdOutputs();
    LocalBuilding hall;
    hall.type = bld::civicCenter;
    cs().applyImmidiateBldEffects(hall, true);
    EXPECT_EQ(householdOutputs(),
              (std::vector<int>{base[0] + 1, base[1] + 1, base[2] + 1, base[3] + 1}));
    // An upgrade replaces the first level by the second.
    cs().reverseImmidiateBldEffects(hall, true);
    LocalBuilding second;
    second.type = bld::civicCenterLevel2;
    cs().applyImmidiateBldEffects(second, true);
    // One above the base and not two: the levels do not add up, because the first level's raise
    // was withdrawn before the second was applied.
    EXPECT_EQ(householdOutputs()[0], base[0] + 1);
    cs().reverseImmidiateBldEffects(second, true);
    EXPECT_EQ(householdOutputs(), base);
}

TEST_F(LifecycleTest, FinishAllConstCompletesEverySiteAtTheNextMonthRoll) {
    setMap(test::dryRows(40));
    items().treasury = 10000;
    const auto a = place(bld::hut, 3, 3);
    const auto b = place(bld::temple, 10, 10);  // ten months
    const auto c = place(bld::palace, 20, 20);  // eighteen months
    ASSERT_TRUE(a && b && c);
    // This completes nothing by itself. The day tick that follows must leave all three as sites;
    // the month roll after it does the completing, however long each would have taken.
    cs().finishAllConst();
    TimeScript::r->dayTick();
    EXPECT_FALSE(a->constCompleted || b->constCompleted || c->constCompleted);
    rollMonth();
    EXPECT_TRUE(a->constCompleted && b->constCompleted && c->constCompleted);
    EXPECT_EQ(cs().nrOfBldsCompl[bld::hut] + cs().nrOfBldsCompl[bld::temple] +
                  cs().nrOfBldsCompl[bld::palace],
              3);
}

TEST_F(LifecycleTest, TintsFollowTheBuildingsPosition) {
    const auto hut = place(bld::hut, 3, 3);
    ASSERT_TRUE(hut && place(bld::warehouse, 8, 8));
    // Index 1 is the warehouse, the second building placed; bldRenderers uses the same order as
    // placedLbs.
    cs().onOffBldVisuals(*cs().placedLbs[1], false);
    EXPECT_EQ(cs().bldRenderers, (std::vector{BldMaterial::normal, BldMaterial::inactive}));
    // Sites keep their tint; finished ones show whether they work.
    cs().normalizeBldMaterials();
    EXPECT_EQ(cs().bldRenderers[1], BldMaterial::inactive);
    // The hut is still a site, so its completion is set by hand. Finished but not active, it must
    // take the inactive tint at the next normalizing.
    hut->constCompleted = true;
    hut->active = false;
    cs().normalizeBldMaterials();
    EXPECT_EQ(cs().bldRenderers[0], BldMaterial::inactive);
}

// The records of a city whose list changed under the look-up (a load, a demolition) are found
// at their new places; a record the list no longer holds is at none, and its id finds the
// record that holds it now.
TEST_F(LifecycleTest, ABuildingsPlaceFollowsTheListThroughReplacementAndRemoval) {
    // Eighteen huts in three rows of six, three tiles apart so that none touch. The hut with index
    // i stands in column i % 6 and row i / 6.
    for (int i = 0; i < 18; ++i) {
        ASSERT_TRUE(place(bld::hut, 2 + 3 * (i % 6), 2 + 3 * (i / 6))) << i;
    }
    // A copy of the list of references, which keeps the removed record alive and preserves the old
    // order. After index 3 is erased, the records behind it move down by one: 12 to 11 and 17 to
    // 16.
    const std::vector<LbRef> first = cs().placedLbs;
    EXPECT_EQ(cs().placedIndex(*first[12]), 12u);
    cs().placedLbs.erase(cs().placedLbs.begin() + 3);
    EXPECT_EQ(cs().placedIndex(*first[12]), 11u);
    EXPECT_EQ(cs().placedIndex(*first[17]), 16u);
    // A separate object carrying the id of the removed record. Neither the object nor its id is in
    // the list any more, so it has no place.
    const LocalBuilding copy = *first[3];
    EXPECT_FALSE(cs().placedIndex(copy));
    // Replaces every record by an equal copy at another address, as a load would. The old
    // references now match by id alone: first[11] has stood at index 10 since the removal.
    for (auto& lb : cs().placedLbs) {
        lb = std::make_shared<LocalBuilding>(*lb);
    }
    EXPECT_EQ(cs().placedIndex(*cs().placedLbs[10]), 10u);
    EXPECT_EQ(cs().placedIndex(*first[11]), 10u);
}

// What the city holds that rebuilding from records must reproduce.
struct CityState {
    std::vector<std::vector<Tile>> grid;
    std::vector<RoadPieceView> roads;
    std::vector<std::int16_t> counts;
    std::vector<std::int16_t> completed;
    std::vector<std::string> names;
    std::vector<int> outputs;
    std::string palaceId;
    // Compares member by member, so one EXPECT_EQ covers the grid, roads, counts, names, outputs
    // and palace id.
    bool operator==(const CityState&) const = default;
};

CityState stateOf(const ConstructionScript& cs) {
    CityState s{cs.tileGrid, cs.roadContainer, cs.nrOfBlds, cs.nrOfBldsCompl, {}, {}, cs.palaceId};
    for (const auto& obj : cs.buildingContainer) {
        s.names.push_back(obj.name);
    }
    // These come from the running scene through ConstructionScript::r and not from the argument,
    // so stateOf gives a consistent picture only for the scene that is running now.
    s.outputs = householdOutputs();
    return s;
}

TEST_F(LifecycleTest, RebuildingFromRecordsGivesTheSameCity) {
    setMap(test::dryRows(40));
    items().treasury = 10000;
    ASSERT_TRUE(place(bld::civicCenter, 5, 5));  // with its paved ring
    ASSERT_TRUE(place(bld::market, 12, 5));
    ASSERT_TRUE(place(bld::warehouse, 17, 5, 1));  // turned
    ASSERT_TRUE(place(bld::hut, 5, 12));
    ASSERT_TRUE(place(bld::road, 8, 12));
    cs().finishAllConst();
    // Completes what has been placed so far. The hut and abode placed afterwards stay sites, so
    // the records hold both finished and unfinished buildings.
    rollMonth();
    ASSERT_TRUE(place(bld::hut, 12, 12));  // still a site
    ASSERT_TRUE(place(bld::abode, 15, 12));
    ASSERT_EQ(householdOutputs()[0], 2);
    const CityState before = stateOf(cs());
    // Without any roads the comparison after the rebuild would say nothing about them.
    ASSERT_FALSE(before.roads.empty());

    // The saved records, as a load hands them over to a fresh scene.
    std::vector<LbRef> records;
    for (const auto& lb : cs().placedLbs) {
        // Copies, so that the records share nothing with the scene that restart replaces.
        records.push_back(std::make_shared<LocalBuilding>(*lb));
    }
    restart();
    setMap(test::dryRows(40));
    cs().insertBlds(records);
    EXPECT_EQ(stateOf(cs()), before);
    ASSERT_EQ(cs().placedLbs.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The references are compared, not the contents: the scene goes on using the very records
        // it was handed, in their order.
        EXPECT_EQ(cs().placedLbs[i], records[i]);
        EXPECT_EQ(cs().buildingContainer[i].name, records[i]->id);
    }
    EXPECT_EQ(cs().bldRenderers.size(), records.size());
    EXPECT_EQ(cs().palaceLb, records[0]);
    EXPECT_EQ(cs().palaceLevel, 0);
    EXPECT_FALSE(cs().buildingContainer[0].constructionVisuals);
    EXPECT_TRUE(cs().buildingContainer[5].scaffoldingShown);
    EXPECT_EQ(cs().buildingContainer[2].quarterTurns, 1);

    // Loading again into the same scene counts nothing twice.
    setMap(test::dryRows(40));
    // The catalogue still carries the raise from the first load. It is taken back by hand, from 2
    // to 1 for the first household, so that the civic center in the records can raise it to 2
    // again.
    for (const int household : bld::households) {
        cs().bldTypes[static_cast<std::size_t>(household)].outputAmount -= 1;
    }
    cs().insertBlds(records);
    EXPECT_EQ(stateOf(cs()), before);
}

TEST_F(LifecycleTest, AnUnfinishedCivicCenterRaisesOutputsOnlyWhenCompleted) {
    auto hall = std::make_shared<LocalBuilding>();
    hall->type = bld::civicCenterLevel3;
    hall->id = "5 5";
    hall->placed = true;
    hall->xPos = hall->zPos = 5;
    hall->yPos = 1;
    hall->width = hall->depth = 5;
    // Due at the month roll below. The record is handed over unfinished, so insertBlds must hold
    // back the raise in output.
    hall->constructionCompletionMonth = 1;
    const auto base = householdOutputs();
    cs().insertBlds({hall});
    EXPECT_EQ(householdOutputs(), base);
    // Levels count from 0, so the third is 2. It is known while the center is still a site,
    // whereas the outputs wait for completion.
    EXPECT_EQ(cs().palaceLevel, 2);
    rollMonth();
    EXPECT_TRUE(hall->constCompleted);
    EXPECT_EQ(householdOutputs()[3], base[3] + 1);
}

TEST_F(LifecycleTest, LoadingShowsPopUpsAndIdleHouses) {
    const auto record = [](int type, int x, std::uint8_t produce, bool active) {
        auto lb = std::make_shared<LocalBuilding>();
        lb->type = static_cast<std::uint8_t>(type);
        lb->xPos = static_cast<std::uint8_t>(x);
        lb->zPos = 5;
        lb->id = std::to_string(x) + " 5";
        lb->width = lb->depth = 3;
        lb->yPos = 1;
        lb->placed = lb->constCompleted = true;
        lb->storedProduce = produce;
        lb->active = active;
        return lb;
    };
    // The x positions leave the 3-tile buildings clear of each other. Both the barracks and the
    // farm hold produce, but only the farm, whose id is \"5 5\", gets a pop-up. The mansion is
    // finished and idle, which shows in its tint.
    cs().insertBlds({record(bld::barracks, 1, 1, true), record(bld::grainFarm, 5, 4, true),
                     record(bld::mansion, 10, 0, false)});
    ASSERT_EQ(UIScript::r->activeBldPops.size(), 1u);
    EXPECT_EQ(UIScript::r->activeBldPops[0].building->id, "5 5");
    EXPECT_EQ(cs().bldRenderers,
              (std::vector{BldMaterial::normal, BldMaterial::normal, BldMaterial::inactive}));
}

}  // namespace
}  // namespace nc
