#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "city/catalogue.hpp"
#include "city/construction_script.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

using CatalogueTest = test::SceneTest;

auto allFields(const Building& b) {
    return std::tie(b.type, b.bldName, b.constTime, b.constMoney, b.constClay, b.constBrick,
                    b.constStone, b.constSculptures, b.width, b.depth, b.height, b.roadVal,
                    b.coastal, b.ringRoad, b.outputType, b.outputAmount, b.outputStorageLimit,
                    b.manualProd, b.inputAmountA, b.inputAmountB, b.inputTypeA, b.inputTypeB,
                    b.outputCooldown, b.inputCooldown, b.authorityIncr, b.workerSupply,
                    b.workerDemand, b.storageIncr, b.zoneType, b.zoneSize, b.zoneReq);
}

TEST_F(CatalogueTest, HoldsTheThirtyFiveTypesInOrder) {
    const std::array<const char*, 35> names = {
        "Hut",           "Abode",          "Residence",
        "Market",        "Civic center",   "Palm",
        "Grain farm",    "Flax farm",      "Park",
        "Monument",      "Warehouse",      "Small pyramid",
        "Palace",        "Clay pit",       "Stone quarry",
        "Brickyard",     "Fishery",        "Potter",
        "Sculptor",      "Copper mine",    "Trade station",
        "Well",          "Temple",         "Barracks",
        "Archery range", "Square",         "Civic center",
        "Civic center",  "Tree",           "Obelisk",
        "Workshop",      "Road",           "Construction camp",
        "Mansion",       "Expedition base"};
    const auto& types = ConstructionScript::r->bldTypes;
    ASSERT_EQ(types.size(), 35u);
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].type, i);
        EXPECT_EQ(types[i].bldName, names[i]) << "type " << i;
        EXPECT_EQ(types[i].inputCooldown, 0) << "type " << i;
    }
}

struct ConstructionRow {
    int type;
    int constTime, money, clay, brick, stone, sculptures;
    float height;
    int roadVal;
    bool coastal, ringRoad;
    int zoneReq;
};

TEST_F(CatalogueTest, ConstructionColumnsMatchTheTable) {
    const ConstructionRow rows[] = {
        {0, 2, 5, 4, 0, 0, 0, 0.55f, 10, false, false, 99},
        {2, 4, 15, 0, 4, 2, 0, 0.8f, 10, false, false, 99},
        {4, 6, 25, 0, 10, 10, 0, 0.8f, 1, false, true, 99},
        {6, 3, 10, 8, 0, 0, 0, 0.4f, 10, false, false, 12},
        {8, 3, 12, 0, 4, 0, 0, 0.55f, 10, false, false, 11},
        {11, 12, 50, 0, 20, 30, 3, 2, 1, false, true, 99},
        {12, 18, 50, 0, 20, 20, 2, 1, 1, false, true, 99},
        {14, 3, 10, 6, 0, 0, 0, 0.55f, 0, false, false, 2},
        {16, 2, 6, 4, 0, 0, 0, 0.55f, 10, true, false, 4},
        {19, 3, 10, 6, 0, 0, 0, 0.55f, 0, false, false, 3},
        {21, 3, 5, 0, 2, 2, 0, 0.8f, 10, false, false, 11},
        {22, 10, 40, 0, 20, 25, 3, 0.8f, 1, false, true, 99},
        {25, 0, 6, 0, 0, 0, 0, 0.5f, 1, false, false, 99},
        {31, 0, 4, 0, 0, 0, 0, 0.5f, 1, false, false, 99},
        {33, 5, 18, 0, 7, 4, 0, 0.8f, 10, false, false, 99},
        {34, 6, 10, 8, 4, 0, 0, 0.8f, 10, false, false, 99},
    };
    for (const auto& row : rows) {
        const auto& b = ConstructionScript::r->bldTypes.at(row.type);
        SCOPED_TRACE(b.bldName);
        EXPECT_EQ(b.constTime, row.constTime);
        EXPECT_EQ(b.constMoney, row.money);
        EXPECT_EQ(b.constClay, row.clay);
        EXPECT_EQ(b.constBrick, row.brick);
        EXPECT_EQ(b.constStone, row.stone);
        EXPECT_EQ(b.constSculptures, row.sculptures);
        EXPECT_FLOAT_EQ(b.height, row.height);
        EXPECT_EQ(b.roadVal, row.roadVal);
        EXPECT_EQ(b.coastal, row.coastal);
        EXPECT_EQ(b.ringRoad, row.ringRoad);
        EXPECT_EQ(b.zoneReq, row.zoneReq);
    }
}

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
    const FunctionRow rows[] = {
        {0, "gold", 1, 5, 12, false, 0, "", 0, "", -2, 1, 0, 0, "", 0},
        {3, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 0, "market", 5},
        {4, "", 0, 0, 0, false, 0, "", 0, "", 12, 0, 0, 0, "fancy", 2},
        {7, "linnen", 4, 20, 12, false, 0, "", 0, "", 0, 0, 1, 0, "", 0},
        {10, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 20, "", 0},
        {15, "brick", 5, 10, 7, true, 6, "clay", 0, "", 0, 0, 1, 0, "", 0},
        {18, "sculpture", 1, 20, 10, true, 2, "stone", 1, "copper", 0, 0, 1, 0, "", 0},
        {20, "", 0, 0, 12, false, 0, "", 0, "", 0, 0, 1, 0, "", 0},
        {21, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 0, "well", 3},
        {23, "axeman", 1, 1, 12, true, 2, "copper", 10, "gold", 0, 0, 0, 0, "", 0},
        {24, "archer", 1, 1, 12, true, 15, "gold", 0, "", 0, 0, 0, 0, "", 0},
        {27, "", 0, 0, 0, false, 0, "", 0, "", 20, 0, 0, 0, "fancy", 2},
        {29, "", 0, 0, 0, false, 0, "", 0, "", 0, 0, 0, 0, "fancy", 2},
        {30, "gold", 12, 36, 12, false, 0, "", 0, "", 0, 0, 1, 0, "", 0},
        {32, "greatProjProgress", 1, 20, 8, true, 1, "brick", 1, "stone", 0, 0, 1, 0, "", 0},
        {33, "gold", 7, 20, 12, false, 0, "", 0, "", 8, 1, 0, 0, "", 0},
    };
    for (const auto& row : rows) {
        const auto& b = ConstructionScript::r->bldTypes.at(row.type);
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
    const auto& types = cs->bldTypes;
    EXPECT_EQ(std::tie(types[26].constMoney, types[26].constBrick, types[26].constStone),
              std::make_tuple(40, 10, 20));
    EXPECT_EQ(std::tie(types[27].constMoney, types[27].constBrick, types[27].constStone),
              std::make_tuple(55, 10, 30));

    cs->palaceUpgradeCostsMoney = 20;
    cs->palaceUpgradeCostsstone = 5;
    cs->defineBuildingTypes();
    EXPECT_EQ(std::tie(types[26].constMoney, types[26].constBrick, types[26].constStone),
              std::make_tuple(45, 10, 15));
    EXPECT_EQ(std::tie(types[27].constMoney, types[27].constBrick, types[27].constStone),
              std::make_tuple(65, 10, 20));
    for (int level : {4, 26, 27}) {
        EXPECT_EQ(types[level].bldName, "Civic center");
        EXPECT_EQ(types[level].constClay, 0);
        EXPECT_EQ(types[level].constSculptures, 0);
    }
}

TEST_F(CatalogueTest, RebuildingUndoesEveryChangeMadeInPlace) {
    auto* cs = ConstructionScript::r;
    const auto fresh = cs->bldTypes;
    for (int household : {0, 1, 2, 33}) {
        cs->bldTypes[household].outputAmount += 1;
    }
    cs->bldTypes[15].outputCooldown = 4;
    cs->bldTypes[32].inputTypeA = "sculpture";
    cs->bldTypes[3].width = 9;
    cs->bldTypes.pop_back();

    cs->defineBuildingTypes();
    ASSERT_EQ(cs->bldTypes.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(allFields(cs->bldTypes[i]), allFields(fresh[i])) << "type " << i;
    }
}

TEST_F(CatalogueTest, StartStepLeavesEmptyListsAndCounters) {
    const auto* cs = ConstructionScript::r;
    EXPECT_EQ(cs->buildingObjs.size(), 35u);
    EXPECT_EQ(cs->nrOfBlds, std::vector<std::int16_t>(35, 0));
    EXPECT_EQ(cs->nrOfBldsCompl, std::vector<std::int16_t>(35, 0));
    EXPECT_TRUE(cs->placedLbs.empty());
    EXPECT_TRUE(cs->workerPrioList.empty());
    EXPECT_EQ(cs->palaceUpgradeCostsMoney, 15);
    EXPECT_EQ(cs->palaceUpgradeCostsstone, 10);
}

}  // namespace
}  // namespace nc
