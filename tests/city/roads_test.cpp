#include <gtest/gtest.h>

#include <vector>

#include "city/city_fixture.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using RoadsTest = test::CityTest;

// Road value of every tile in the rectangle [x0, x1] x [z0, z1], row by row.
std::vector<int> roadVals(int x0, int z0, int x1, int z1) {
    std::vector<int> vals;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            vals.push_back(ConstructionScript::r->tileGrid[x][z].roadVal);
        }
    }
    return vals;
}

TEST_F(RoadsTest, OneHutLaysASimplePathAroundItself) {
    ASSERT_TRUE(place(bld::hut, 5, 5));
    EXPECT_EQ(roadVals(4, 4, 7, 7),
              (std::vector<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(tile(8, 5).roadVal, 0);
    ASSERT_EQ(cs().roadContainer.size(), 12u);
    for (const auto& piece : cs().roadContainer) {
        EXPECT_FALSE(piece.proper);
        EXPECT_FLOAT_EQ(piece.position.y, 0.99f);
    }
    EXPECT_TRUE(tile(4, 4).hasRoad);
    EXPECT_FALSE(tile(5, 5).hasRoad);
    // The pieces turn a quarter further each, in x-then-z order.
    EXPECT_EQ(cs().roadContainer[0], (RoadPieceView{{4.5f, 0.99f, 4.5f}, false, 0}));
    EXPECT_EQ(cs().roadContainer[3].angle, 270);
    EXPECT_EQ(cs().roadContainer[4].angle, 0);
}

TEST_F(RoadsTest, NeighboursAndPavedBuildingsMakeProperRoads) {
    ASSERT_TRUE(place(bld::hut, 5, 5));
    ASSERT_TRUE(place(bld::hut, 8, 5));  // one tile apart: column 7 lies between
    for (int z = 4; z <= 7; ++z) {
        EXPECT_EQ(tile(7, z).roadVal, 20);
    }
    ASSERT_TRUE(place(bld::palm, 5, 8));  // a palm just beyond the first hut's ring
    EXPECT_EQ(tile(5, 7).roadVal, 11);
    int proper = 0;
    for (const auto& piece : cs().roadContainer) {
        proper += piece.proper ? 1 : 0;
    }
    EXPECT_EQ(proper, 4 + 3);
}

TEST_F(RoadsTest, PavedAndQuarryingBuildingsShowNoRoadOfTheirOwn) {
    setMap(test::dryRows(30));
    ASSERT_TRUE(place(bld::civicCenter, 5, 5));  // 5 x 5 with its paved ring
    EXPECT_EQ(tile(4, 4).roadVal, 1);
    EXPECT_EQ(tile(7, 10).roadVal, 1);
    EXPECT_TRUE(cs().roadContainer.empty());
    EXPECT_TRUE(tile(5, 5).hasRoad);  // its own paved border
    EXPECT_FALSE(tile(7, 7).hasRoad);

    auto rows = test::dryRows(30);
    rows[20][20] = 's';
    setMap(rows);
    ASSERT_TRUE(place(bld::stoneQuarry, 20, 20));
    EXPECT_EQ(roadVals(19, 19, 22, 22), std::vector<int>(16, 0));
}

TEST_F(RoadsTest, ATerraceStopsTheRoad) {
    // Corners from column 9 on are 0.1 higher: tile column 8 stands 0.05 above the hut's level.
    setMap(test::dryRows(20), test::terrain(20, 1.0f, 9, 0.1f));
    ASSERT_TRUE(place(bld::hut, 6, 6));  // a hut at x 6..7; its ring reaches column 8
    EXPECT_FLOAT_EQ(tile(8, 6).height, 1.04f);
    EXPECT_EQ(tile(5, 6).roadVal, 10);
    for (int z = 5; z <= 8; ++z) {
        EXPECT_EQ(tile(8, z).roadVal, 0);
        EXPECT_FALSE(tile(8, z).hasRoad);
    }
}

TEST_F(RoadsTest, WaterAndBlockedTilesNeverGetARoad) {
    auto rows = test::dryRows(20);
    rows[4][5] = '~';
    rows[4][6] = '#';
    setMap(rows, test::terrain(20, 0.01f));
    // Water and blocked tiles stand at height 0, level with a building on the lowest ground.
    ASSERT_TRUE(place(bld::hut, 5, 5));
    auto& lb = *cs().placedLbs.back();
    cs().changeRoadVals(lb, false);
    lb.yPos = 0;
    cs().changeRoadVals(lb, true);
    cs().makeRoads();
    EXPECT_EQ(tile(5, 4).roadVal, 10);
    EXPECT_FALSE(tile(5, 4).hasRoad);
    EXPECT_FALSE(tile(6, 4).hasRoad);
    EXPECT_TRUE(tile(4, 4).hasRoad);
}

TEST_F(RoadsTest, SumsWrapAroundAsBytes) {
    ASSERT_TRUE(place(bld::hut, 5, 5));
    const auto& lb = *cs().placedLbs.back();
    for (int i = 1; i < 26; ++i) {
        cs().changeRoadVals(lb, true);
    }
    EXPECT_EQ(tile(4, 4).roadVal, 260 - 256);
    for (int i = 0; i < 26; ++i) {
        cs().changeRoadVals(lb, false);
    }
    EXPECT_EQ(tile(4, 4).roadVal, 0);
}

TEST_F(RoadsTest, RemovingABuildingRestoresTheRoadsExactly) {
    ASSERT_TRUE(place(bld::hut, 5, 5));
    ASSERT_TRUE(place(bld::palm, 1, 1));  // a palm at the map's corner: its ring is cut at 0
    const auto grid = cs().tileGrid;
    const auto roads = cs().roadContainer;

    const auto second = place(bld::hut, 8, 5);
    ASSERT_TRUE(second);
    ASSERT_NE(cs().roadContainer, roads);
    cs().changeRoadVals(*second, false);
    for (int x = 8; x <= 9; ++x) {
        for (int z = 5; z <= 6; ++z) {
            tile(x, z).clear = true;
            tile(x, z).building = false;
        }
    }
    cs().makeRoads();
    EXPECT_EQ(cs().tileGrid, grid);
    EXPECT_EQ(cs().roadContainer, roads);
}

}  // namespace
}  // namespace nc
