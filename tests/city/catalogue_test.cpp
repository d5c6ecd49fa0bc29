/*
 * Pins the building catalogue of a started scene to literal tables, so that a changed value shows
 * up as a mismatch under the name of its type. The tests read bldTypes through
 * ConstructionScript::r, where the number of a type is also its index. Two tests then change state
 * in place and call defineBuildingTypes again, which has to rebuild the whole list and take the
 * upgrade costs from their current fields. The tables leave out width and depth, which are
 * compared only between two builds of the catalogue, through allFields.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "city/catalogue.hpp"
#include "city/construction_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

using CatalogueTest = test::SceneTest;

// Ties the fields into a tuple of references, so that two buildings can be compared with one ==.
// Nothing is copied, so the building must outlive the tuple. A field that is not listed here goes
// unnoticed by the rebuild test, so a new field of Building belongs in this list.
auto allFields(const Building& b) {
    return std::tie(b.type, b.bldName, b.constTime, b.constMoney, b.constClay, b.constBrick,
                    b.constStone, b.constSculptures, b.width, b.depth, b.height, b.roadVal,
                    b.coastal, b.ringRoad, b.outputType, b.outputAmount, b.outputStorageLimit,
                    b.manualProd, b.inputAmountA, b.inputAmountB, b.inputTypeA, b.inputTypeB,
                    b.outputCooldown, b.inputCooldown, b.authorityIncr, b.workerSupply,
                    b.workerDemand, b.storageIncr, b.zoneType, b.zoneSize, b.zoneReq);
}

TEST_F(CatalogueTest, HoldsTheThirtyFiveTypesInOrder) {
    // Each name of a type number against the catalogue row it stands for, in catalogue order.
    const std::pair<int, const char*> named[] = {
        {bld::hut, "Hut"},
        {bld::abode, "Abode"},
        {bld::residence, "Residence"},
        {bld::market, "Market"},
        {bld::civicCenter, "Civic center"},
        {bld::palm, "Palm"},
        {bld::grainFarm, "Grain farm"},
        {bld::flaxFarm, "Flax farm"},
        {bld::park, "Park"},
        {bld::monument, "Monument"},
        {bld::warehouse, "Warehouse"},
        {bld::smallPyramid, "Small pyramid"},
        {bld::palace, "Palace"},
        {bld::clayPit, "Clay pit"},
        {bld::stoneQuarry, "Stone quarry"},
        {bld::brickyard, "Brickyard"},
        {bld::fishery, "Fishery"},
        {bld::potter, "Potter"},
        {bld::sculptor, "Sculptor"},
        {bld::copperMine, "Copper mine"},
        {bld::tradeStation, "Trade station"},
        {bld::well, "Well"},
        {bld::temple, "Temple"},
        {bld::barracks, "Barracks"},
        {bld::archeryRange, "Archery range"},
        {bld::square, "Square"},
        {bld::civicCenterLevel2, "Civic center"},
        {bld::civicCenterLevel3, "Civic center"},
        {bld::tree, "Tree"},
        {bld::obelisk, "Obelisk"},
        {bld::workshop, "Workshop"},
        {bld::road, "Road"},
        {bld::constructionCamp, "Construction camp"},
        {bld::mansion, "Mansion"},
        {bld::expeditionBase, "Expedition base"},
    };
    const auto& types = ConstructionScript::r->bldTypes;
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(types.size(), std::size(named));
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto& [number, name] = named[i];
        // The constant, the position in the catalogue and the stored type must be the same number,
        // since other code indexes bldTypes with the constants. The name alone would not do: three
        // rows are called "Civic center".
        EXPECT_EQ(static_cast<std::size_t>(number), i) << name;
        EXPECT_EQ(types[i].type, i);
        EXPECT_EQ(types[i].bldName, name) << "type " << i;
        EXPECT_EQ(types[i].inputCooldown, 0) << "type " << i;
    }
}

// One expected row of building costs and siting rules. The rows are filled by position, so the
// order of these fields is the order of the columns, and swapping two of the int fields would
// still compile.
struct ConstructionRow {
    int type;
    int constTime, money, clay, brick, stone, sculptures;
    float height;
    int roadVal;
    bool coastal, ringRoad;
    int zoneReq;
};

TEST_F(CatalogueTest, ConstructionColumnsMatchTheTable) {
    // A selection of types that covers the different kinds of value: free of materials (square,
    // road), sculptures (small pyramid, palace, temple), a paved ring, the coast (fishery), and
    // each of the ground codes from wet to copper. For example, the temple takes 10 time, 40
    // money, 20 bricks, 25 stone and 3 sculptures.
    const ConstructionRow rows[] = {
        {bld::hut, 2, 5, 4, 0, 0, 0, 0.55f, 10, false, false, ground::none},
        {bld::residence, 4, 15, 0, 4, 2, 0, 0.8f, 10, false, false, ground::none},
        {bld::civicCenter, 6, 25, 0, 10, 10, 0, 0.8f, 1, false, true, ground::none},
        {bld::grainFarm, 3, 10, 8, 0, 0, 0, 0.4f, 10, false, false, ground::wet},
        {bld::park, 3, 12, 0, 4, 0, 0, 0.55f, 10, false, false, ground::moist},
        {bld::smallPyramid, 12, 50, 0, 20, 30, 3, 2, 1, false, true, ground::none},
        {bld::palace, 18, 50, 0, 20, 20, 2, 1, 1, false, true, ground::none},
        {bld::stoneQuarry, 3, 10, 6, 0, 0, 0, 0.55f, 0, false, false, ground::stone},
        {bld::fishery, 2, 6, 4, 0, 0, 0, 0.55f, 10, true, false, ground::water},
        {bld::copperMine, 3, 10, 6, 0, 0, 0, 0.55f, 0, false, false, ground::copper},
        {bld::well, 3, 5, 0, 2, 2, 0, 0.8f, 10, false, false, ground::moist},
        {bld::temple, 10, 40, 0, 20, 25, 3, 0.8f, 1, false, true, ground::none},
        {bld::square, 0, 6, 0, 0, 0, 0, 0.5f, 1, false, false, ground::none},
        {bld::road, 0, 4, 0, 0, 0, 0, 0.5f, 1, false, false, ground::none},
        {bld::mansion, 5, 18, 0, 7, 4, 0, 0.8f, 10, false, false, ground::none},
        {bld::expeditionBase, 6, 10, 8, 4, 0, 0, 0.8f, 10, false, false, ground::none},
    };
    for (const auto& row : rows) {
        // at() throws for a number outside the catalogue, which fails the test instead of reading
        // past the end.
        const auto& b = ConstructionScript::r->bldTypes.at(row.type);
        SCOPED_TRACE(b.bldName);
        EXPECT_EQ(b.constTime, row.constTime);
        EXPECT_EQ(b.constMoney, row.money);
        EXPECT_EQ(b.constClay, row.clay);
        EXPECT_EQ(b.constBrick, row.brick);
        EXPECT_EQ(b.constStone, row.stone);
        EXPECT_EQ(b.constSculptures, row.sculptures);
        // Heights such as 0.55 have no exact float form, so this comparison allows a few units in
        // the last place.
        EXPECT_FLOAT_EQ(b.height, row.height);
        EXPECT_EQ(b.roadVal, row.roadVal);
        EXPECT_EQ(b.coastal, row.coastal);
        EXPECT_EQ(b.ringRoad, row.ringRoad);
        EXPECT_EQ(b.zoneReq, row.zoneReq);
    }
}

// One expected row of what a type makes, uses and adds to the city. Inputs come as pairs of amount
// and type, A before B, and a type with a single input uses A. Filled by position, like
// ConstructionRow.
struct FunctionRow {
    int type;
    std::string output;
    int amount, storageLimit, cooldown;
    bool manual;
    int inputA;
    std::string typeA;
    int inputB;
    std::string typeB;
    int authority, supply, demand, storage;
    std::string zone;
    int zoneSize;
};

TEST_F(CatalogueTest, FunctionColumnsMatchTheTable) {
    // Read the brickyard as an example: 5 bricks for 6 clay, a storage limit of 10, a cooldown of
    // 7, started by hand, with a demand for one worker. In these rows manual production and inputs
    // go together. Authority can be negative, as with the hut's -2, so its field has to stay
    // signed.
    const FunctionRow rows[] = {
        {bld::hut, "gold", 1, 5, 12, false, 0, "", 0, "", -2, 1, 0, 0, "", 0},
        {bld::market, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 0, zone::market, 5},
        {bld::civicCenter, "", 0, 0, 0, false, 0, "", 0, "", 12, 0, 0, 0, zone::fancy, 2},
        {bld::flaxFarm, "linnen", 4, 20, 12, false, 0, "", 0, "", 0, 0, 1, 0, "", 0},
        {bld::warehouse, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 20, "", 0},
        {bld::brickyard, "brick", 5, 10, 7, true, 6, "clay", 0, "", 0, 0, 1, 0, "", 0},
        {bld::sculptor, "sculpture", 1, 20, 10, true, 2, "stone", 1, "copper", 0, 0, 1, 0, "", 0},
        {bld::tradeStation, "", 0, 0, 12, false, 0, "", 0, "", 0, 0, 1, 0, "", 0},
        {bld::well, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 0, zone::well, 3},
        {bld::barracks, "axeman", 1, 1, 12, true, 2, "copper", 10, "gold", 0, 0, 0, 0, "", 0},
        {bld::archeryRange, "archer", 1, 1, 12, true, 15, "gold", 0, "", 0, 0, 0, 0, "", 0},
        {bld::civicCenterLevel3, "", 0, 0, 0, false, 0, "", 0, "", 20, 0, 0, 0, zone::fancy, 2},
        {bld::obelisk, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 0, zone::fancy, 2},
        {bld::workshop, "gold", 12, 36, 12, false, 0, "", 0, "", 0, 0, 1, 0, "", 0},
        {bld::constructionCamp, "greatProjProgress", 1, 20, 8, true, 1, "brick", 1, "stone", 0, 0,
         1, 0, "", 0},
        {bld::mansion, "gold", 7, 20, 12, false, 0, "", 0, "", 8, 1, 0, 0, "", 0},
    };
    for (const auto& row : rows) {
        const auto& b = ConstructionScript::r->bldTypes.at(row.type);
        // The number is added to the name because the levels of the civic center share theirs.
        SCOPED_TRACE(b.bldName + " " + std::to_string(row.type));
        EXPECT_EQ(b.outputType, row.output);
        EXPECT_EQ(b.outputAmount, row.amount);
        EXPECT_EQ(b.outputStorageLimit, row.storageLimit);
        EXPECT_EQ(b.outputCooldown, row.cooldown);
        EXPECT_EQ(b.manualProd, row.manual);
        EXPECT_EQ(b.inputAmountA, row.inputA);
        EXPECT_EQ(b.inputTypeA, row.typeA);
        EXPECT_EQ(b.inputAmountB, row.inputB);
        EXPECT_EQ(b.inputTypeB, row.typeB);
        EXPECT_EQ(b.authorityIncr, row.authority);
        EXPECT_EQ(b.workerSupply, row.supply);
        EXPECT_EQ(b.workerDemand, row.demand);
        EXPECT_EQ(b.storageIncr, row.storage);
        EXPECT_EQ(b.zoneType, row.zone);
        EXPECT_EQ(b.zoneSize, row.zoneSize);
    }
}

TEST_F(CatalogueTest, UpperCivicCenterLevelsCostTheFirstPlusUpgradeSteps) {
    auto* cs = ConstructionScript::r;
    // A reference to the list itself and not to its elements, so it shows the new entries after
    // defineBuildingTypes has refilled the list.
    const auto& types = cs->bldTypes;
    const auto costs = [&types](int type) {
        const Building& t = types[static_cast<std::size_t>(type)];
        // The braces turn the stored numbers into int, so that the tuples have the same type as
        // the expected ones, and they refuse to compile if a field could lose digits on the way.
        return std::make_tuple(int{t.constMoney}, int{t.constBrick}, int{t.constStone});
    };
    // The first level costs 25 money, 10 bricks and 10 stone, and a step adds 15 money and 10
    // stone. Level 2 is then 25 + 15 = 40 and 10 + 10 = 20, and level 3 takes a second step to 55
    // and 30. Bricks stay at 10.
    EXPECT_EQ(costs(bld::civicCenterLevel2), std::make_tuple(40, 10, 20));
    EXPECT_EQ(costs(bld::civicCenterLevel3), std::make_tuple(55, 10, 30));

    cs->palaceUpgradeCostsMoney = 20;
    cs->palaceUpgradeCostsstone = 5;
    // The new step costs count from this rebuild on: 25 + 20 = 45 and 10 + 5 = 15 for level 2, and
    // 65 and 20 for level 3. They start again from the first level, not from the earlier totals.
    cs->defineBuildingTypes();
    EXPECT_EQ(costs(bld::civicCenterLevel2), std::make_tuple(45, 10, 15));
    EXPECT_EQ(costs(bld::civicCenterLevel3), std::make_tuple(65, 10, 20));
    for (int level : bld::civicCenterLevels) {
        EXPECT_EQ(types[level].bldName, "Civic center");
        EXPECT_EQ(types[level].constClay, 0);
        EXPECT_EQ(types[level].constSculptures, 0);
    }
}

TEST_F(CatalogueTest, RebuildingUndoesEveryChangeMadeInPlace) {
    auto* cs = ConstructionScript::r;
    // A full copy taken before the changes. A reference would follow them and make the comparison
    // below meaningless.
    const auto fresh = cs->bldTypes;
    for (int household : bld::households) {
        cs->bldTypes[household].outputAmount += 1;
    }
    cs->bldTypes[bld::brickyard].outputCooldown = 4;
    cs->bldTypes[bld::constructionCamp].inputTypeA = "sculpture";
    // The width is measured from the building model, so getting it back shows that a rebuild
    // repeats the measuring as well as the table.
    cs->bldTypes[bld::market].width = 9;
    // Removes the last type, so that the rebuild must also restore the length of the list and not
    // merely overwrite its entries.
    cs->bldTypes.pop_back();

    cs->defineBuildingTypes();
    // Fatal, since the loop reads both lists up to the old length.
    ASSERT_EQ(cs->bldTypes.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(allFields(cs->bldTypes[i]), allFields(fresh[i])) << "type " << i;
    }
}

TEST_F(CatalogueTest, StartStepLeavesEmptyListsAndCounters) {
    const auto* cs = ConstructionScript::r;
    EXPECT_EQ(cs->buildingObjs.size(), 35u);
    // One counter per type, all zero. The parentheses matter: with braces this would be a list of
    // the two numbers 35 and 0.
    EXPECT_EQ(cs->nrOfBlds, std::vector<std::int16_t>(35, 0));
    EXPECT_EQ(cs->nrOfBldsCompl, std::vector<std::int16_t>(35, 0));
    EXPECT_TRUE(cs->placedLbs.empty());
    EXPECT_TRUE(cs->workerPrioList.empty());
    // The step costs that the costs of the upper civic center levels are built from at the start.
    EXPECT_EQ(cs->palaceUpgradeCostsMoney, 15);
    EXPECT_EQ(cs->palaceUpgradeCostsstone, 10);
}

}  // namespace
}  // namespace nc
