/*
 * Checks how walkers and ships are made, moved and taken away, by calling newWalker, loadShips and
 * tick directly or by advancing the scene's clock. Roads must be laid before newWalker, which
 * otherwise adds nothing. A road lives in two places, the tile's hasRoad flag and
 * cs().roadContainer, and a test that takes roads away has to change both.
 */
#include "presentation/walker_script.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/city_fixture.hpp"

namespace nc {
namespace {

// Walkers on hand-laid roads of a 20-tile dry city.
class WalkerScriptTest : public test::CityTest {
  protected:
    WalkerScript& ws() { return *WalkerScript::r; }

    // With `on` false just the flag is cleared: the entry in roadContainer stays until the caller
    // erases it.
    void road(int x, int z, bool on = true) {
        tile(x, z).hasRoad = on;
        if (on) {
            cs().roadContainer.push_back({{x + 0.5f, 1, z + 0.5f}, false, 0});
        }
    }
    // Both ends are included and entries are appended in order of x, so roadRow(2, 8, 3) adds
    // seven.
    void roadRow(int x0, int x1, int z) {
        for (int x = x0; x <= x1; ++x) {
            road(x, z);
        }
    }
    // A bare record that is not placed in the city. Houses share the id "h" unless given another,
    // and the id is what removeWalker goes by.
    LocalBuilding house(int accessX, int accessZ, const std::string& id = "h") {
        LocalBuilding lb;
        lb.id = id;
        lb.accessX = static_cast<std::uint8_t>(accessX);
        lb.accessZ = static_cast<std::uint8_t>(accessZ);
        lb.yPos = 1;
        return lb;
    }
};

TEST_F(WalkerScriptTest, ASpawnNeedsARoadAtTheAccessTileAndARoadNextToIt) {
    ws().newWalker(house(5, 5));
    EXPECT_TRUE(ws().walkers.empty());
    road(5, 5);
    ws().newWalker(house(5, 5));
    EXPECT_TRUE(ws().walkers.empty());  // a lone piece of road leads nowhere
    // With a single neighbour there is one way to go, so dest and dir are certain.
    road(6, 5);
    ws().newWalker(house(5, 5));
    ASSERT_EQ(ws().walkers.size(), 1u);
    EXPECT_EQ(ws().walkers[0].dest, (Vec3{6, 1, 5}));
    EXPECT_EQ(ws().walkers[0].dir, (WalkerScript::V2{1, 0}));
}

TEST_F(WalkerScriptTest, TenWalkersAtMostAndAFreedPlaceIsTakenAgain) {
    roadRow(0, 19, 3);
    for (int i = 0; i < 11; ++i) {
        ws().newWalker(house(i, 3, "h" + std::to_string(i)));
    }
    ASSERT_EQ(ws().walkers.size(), 10u);
    EXPECT_EQ(ws().walkers[0].variant, 0);
    EXPECT_EQ(ws().walkers[3].variant, 0);  // the figures are used in turn
    // The walker of h4 started at x = 4, not 0: the id alone picks it.
    ws().removeWalker(house(0, 3, "h4"));
    EXPECT_EQ(ws().walkers.size(), 9u);
    for (const auto& w : ws().walkers) {
        EXPECT_NE(w.bldId, "h4");
    }
    ws().newWalker(house(12, 3, "h12"));
    EXPECT_EQ(ws().walkers.back().bldId, "h12");
}

TEST_F(WalkerScriptTest, RemoveWalkerTakesOnlyTheFirstMatch) {
    roadRow(0, 9, 3);
    ws().newWalker(house(2, 3, "same"));
    ws().newWalker(house(6, 3, "same"));
    ws().removeWalker(house(0, 0, "same"));
    ASSERT_EQ(ws().walkers.size(), 1u);
    EXPECT_EQ(ws().walkers[0].position.x, 6);
}

TEST_F(WalkerScriptTest, MoveIndexShiftsTheOptionsBetween) {
    // The entry at 3 goes to 0 and those before it move up one, so {1, 0} passes from 0 to 1 and
    // {-1, 0} from 2 to 3.
    ws().moveIndex(3, 0);
    EXPECT_EQ(ws().options[0], (WalkerScript::V2{0, -1}));
    EXPECT_EQ(ws().options[1], (WalkerScript::V2{1, 0}));
    EXPECT_EQ(ws().options[3], (WalkerScript::V2{-1, 0}));
    ws().moveIndex(0, 2);
    EXPECT_EQ(ws().options[2], (WalkerScript::V2{0, -1}));
    EXPECT_EQ(ws().options[0], (WalkerScript::V2{1, 0}));
}

TEST_F(WalkerScriptTest, AWalkerKeepsToTheRoadAndTurnsBackOnlyAtTheEnd) {
    roadRow(2, 8, 3);
    ws().newWalker(house(5, 3));
    ASSERT_EQ(ws().walkers.size(), 1u);
    for (int i = 0; i < 2000; ++i) {
        ws().tick();
        ASSERT_EQ(ws().walkers.size(), 1u);
        const auto& w = ws().walkers[0];
        EXPECT_EQ(w.dest.z, 3);
        EXPECT_GE(w.dest.x, 2);
        EXPECT_LE(w.dest.x, 8);
    }
}

TEST_F(WalkerScriptTest, ALostRoadSendsTheWalkerToAnotherPieceOrAway) {
    roadRow(2, 8, 3);
    roadRow(2, 8, 12);
    ws().newWalker(house(5, 3));
    ASSERT_EQ(ws().walkers.size(), 1u);
    for (int x = 2; x <= 8; ++x) {
        tile(x, 3).hasRoad = false;
    }
    // Row 3 was laid first, so its seven entries lead the container and just those of row 12
    // remain.
    cs().roadContainer.erase(cs().roadContainer.begin(), cs().roadContainer.begin() + 7);
    for (int i = 0; i < 100; ++i) {
        ws().tick();
    }
    ASSERT_EQ(ws().walkers.size(), 1u);
    EXPECT_EQ(ws().walkers[0].dest.z, 12);

    for (int x = 2; x <= 8; ++x) {
        tile(x, 12).hasRoad = false;
    }
    cs().roadContainer.clear();
    for (int i = 0; i < 100; ++i) {
        ws().tick();
    }
    EXPECT_TRUE(ws().walkers.empty());
}

TEST_F(WalkerScriptTest, TheTickerRunsTwentyTimesASecondAndStopsWhilePaused) {
    roadRow(2, 8, 3);
    ws().newWalker(house(5, 3));
    // A copy, since a reference would follow the walker and always compare equal.
    const Vec3 start = ws().walkers[0].position;
    TimeScript::r->play = false;
    scene->advance(1);
    EXPECT_EQ(ws().walkers[0].position, start);
    TimeScript::r->play = true;
    scene->advance(0.05);  // frames of 0.05 s, one run of the ticker each
    const Vec3 before = ws().walkers[0].position;
    scene->advance(0.05);
    EXPECT_FLOAT_EQ(ws().frameTime, 0.05f);
    const auto& w = ws().walkers[0];
    // The walker may set off either way along x, and on a straight row the sum of both absolute
    // shifts is the distance covered.
    const float moved = std::abs(w.position.x - before.x) + std::abs(w.position.z - before.z);
    EXPECT_NEAR(moved, 1.2f * 0.05f, 1e-4);
}

TEST_F(WalkerScriptTest, AShipSailsItsRouteOnceAndWaitsHiddenAtItsStart) {
    cs().cityScene.shipRoutes = {{{0, 0, 0}, {0, 0, 1}}, {{5, 0, 5}}};
    ws().loadShips();
    ASSERT_EQ(ws().ships.size(), 1u);  // a route without a waypoint has no ship
    Ship& ship = ws().ships[0];
    EXPECT_FALSE(ship.shown);
    EXPECT_EQ(ship.forward, (Vec3{0, 0, -1}));  // the models are built facing backward
    ship.active = ship.shown = true;
    // Calling tick directly bypasses the scene's clock, so the step is set by hand. Each run
    // covers 0.36 of the 1.0 to the waypoint: 0.36, 0.72, then 1.08.
    ws().frameTime = 0.1f;
    for (int i = 0; i < 2; ++i) {
        ws().tick();
        EXPECT_TRUE(ship.active);
    }
    ws().tick();  // 1.2 x 3 x 0.1 a run: the third run reaches the waypoint
    EXPECT_FALSE(ship.active);
    EXPECT_FALSE(ship.shown);
    EXPECT_EQ(ship.position, (Vec3{0, 0, 0}));
    // Node 0 is the start, so 1 makes the ship ready to sail the same route again.
    EXPECT_EQ(ship.nextNode, 1);

    // This empties the ships as well, so the reference `ship` must not be used from here on.
    ws().removeAllWalkers();
    EXPECT_TRUE(ws().ships.empty());
}

}  // namespace
}  // namespace nc
