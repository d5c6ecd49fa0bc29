/*
 * Tests how the zone display turns tile access counts and resource codes into drawable pieces,
 * where a piece begins at one tile and runs along z for its length. Tests set tiles directly or
 * through finished buildings, call displayZone, and compare the pieces with an expected list. The
 * zone of a building still being positioned goes through displayZoneLiveUpdate into a second
 * container, so the two can change independently. clearZone empties both, along with the list of
 * tinted buildings and the blink counter. Blinking advances with the scheduler's fixed steps,
 * which the tests drive by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/zone_fixture.hpp"
#include "platform/scheduler.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"

namespace nc {
namespace {

using M = ZoneModel;

class ZoneDisplayTest : public test::ZoneTest {
  protected:
    const std::vector<ZoneTile>& pieces() { return cs().zoneContainer.tiles; }
    const std::vector<ZoneTile>& livePieces() { return cs().zoneContainerB.tiles; }
    // Runs n fixed steps; the first call first moves the clock half a step off the step times.
    void fixedSteps(int n) {
        // Stopping halfway between two step times keeps rounding in the clock from adding or
        // losing a step when whole multiples of fixedStep are added later.
        if (!offStepTimes) {
            scene->advance(platform::Scheduler::fixedStep / 2);
            offStepTimes = true;
        }
        scene->advance(n * platform::Scheduler::fixedStep);
    }
    // GoogleTest builds a new fixture object per test, so this starts false and the half-step
    // shift happens once in each test that uses fixedSteps.
    bool offStepTimes = false;
    // The default y is the 0.06 a display piece floats above its tile, for flat ground at height
    // 0; a tile at 0.5 therefore gives 0.56.
    static ZoneTile piece(int x, int z, int length, M model, float y = 0.06f) {
        return {x, y, z, length, model};
    }
};

TEST_F(ZoneDisplayTest, EachCodeShowsItsKindsWithTheirOwnModels) {
    makeMap(20);
    // The tiles set below lie on a diagonal with gaps, so no two can merge and each gives a piece
    // of length 1. Ascending x is also the order in which the pieces are expected.
    const auto set = [&](int x, int z, bool m, bool w, bool f) {
        tile(x, z).marketAccess = m;
        tile(x, z).wellAccess = w;
        tile(x, z).fancyAccess = f;
    };
    set(1, 1, true, false, false);
    set(3, 3, false, true, false);
    set(5, 5, false, false, true);
    set(7, 7, true, true, false);
    set(9, 9, true, false, true);
    set(11, 11, false, true, true);
    set(13, 13, true, true, true);
    tile(2, 17).resource = ground::stone;
    tile(4, 17).resource = ground::copper;
    tile(9, 9).height = 0.5f;
    tile(13, 13).marketAccess = 3;  // a count above 1 shows the same
    // A marker colour: the two resource displays must leave the tint as they found it, while the
    // zone displays must replace it.
    const Color32 before{1, 2, 3, 4};
    // A display ignores kinds it does not cover. Tile (9, 9) has market and fancy access, so
    // marketAndWell shows it as plain market, and only allKinds gives it the combined model.
    const struct {
        std::uint8_t code;
        std::vector<ZoneTile> shown;
        Color32 tint;
    } cases[] = {
        {zoneDisplay::market,
         {piece(1, 1, 1, M::marketZone), piece(7, 7, 1, M::marketZone),
          piece(9, 9, 1, M::marketZone, 0.56f), piece(13, 13, 1, M::marketZone)},
         cs().marketZoneCol},
        {zoneDisplay::well,
         {piece(3, 3, 1, M::wellZone), piece(7, 7, 1, M::wellZone), piece(11, 11, 1, M::wellZone),
          piece(13, 13, 1, M::wellZone)},
         cs().fireStationZoneCol},
        {zoneDisplay::fancy,
         {piece(5, 5, 1, M::fancyZone), piece(9, 9, 1, M::fancyZone, 0.56f),
          piece(11, 11, 1, M::fancyZone), piece(13, 13, 1, M::fancyZone)},
         cs().fancyZoneCol},
        {zoneDisplay::marketAndWell,
         {piece(1, 1, 1, M::marketZone), piece(3, 3, 1, M::wellZone),
          piece(7, 7, 1, M::marketWellZone), piece(9, 9, 1, M::marketZone, 0.56f),
          piece(11, 11, 1, M::wellZone), piece(13, 13, 1, M::marketWellZone)},
         cs().redColor},
        {zoneDisplay::allKinds,
         {piece(1, 1, 1, M::marketZone), piece(3, 3, 1, M::wellZone), piece(5, 5, 1, M::fancyZone),
          piece(7, 7, 1, M::marketWellZone), piece(9, 9, 1, M::marketFancyZone, 0.56f),
          piece(11, 11, 1, M::wellFancyZone), piece(13, 13, 1, M::marketWellFancyZone)},
         cs().redColor},
        {ground::stone, {piece(2, 17, 1, M::resourceZone)}, before},
        {ground::copper, {piece(4, 17, 1, M::resourceZone)}, before},
    };
    for (const auto& c : cases) {
        // Reset for each case, or a display that set no tint could pass on the colour left by the
        // one before.
        cs().tintedBldMaterial = before;
        cs().displayZone(c.code, false, false);
        EXPECT_TRUE(cs().zoneContainer.shown) << int(c.code);
        EXPECT_EQ(pieces(), c.shown) << int(c.code);
        EXPECT_EQ(cs().tintedBldMaterial, c.tint) << int(c.code);
        EXPECT_TRUE(livePieces().empty());
    }
}

TEST_F(ZoneDisplayTest, RunsAlongZBecomeOnePieceUntilTheTerrainSteps) {
    makeMap(30);
    finished(bld::market, 10, 10, 2, 2);  // zone 5..16 both ways
    cs().displayZone(zoneDisplay::market, false, false);
    ASSERT_EQ(pieces().size(), 12u) << "one piece per column on flat ground";
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(pieces()[i], piece(5 + i, 5, 12, M::marketZone));
    }
    // Holds the index of the last piece, not the count: 12 pieces give 11, and an empty display
    // gives -1.
    EXPECT_EQ(cs().lastZoneTile, 11);

    // Raises column 7 from z = 9 on, which cuts its run 5..16 into 5..8 (length 4) and 9..16
    // (length 8, at 0.25 + 0.06). The columns start at 5, so column 7 is index 2, and the second
    // part follows directly after it.
    for (int z = 9; z < 30; ++z) {
        tile(7, z).height = 0.25f;
    }
    cs().displayZone(zoneDisplay::market, false, false);
    ASSERT_EQ(pieces().size(), 13u);
    EXPECT_EQ(pieces()[2], piece(7, 5, 4, M::marketZone));
    EXPECT_EQ(pieces()[3], piece(7, 9, 8, M::marketZone, 0.31f));
}

TEST_F(ZoneDisplayTest, ADifferentCombinationStartsANewPiece) {
    makeMap(30);
    finished(bld::market, 10, 10, 2, 2);  // market 5..16
    finished(bld::well, 8, 14);           // well x 5..11, z 11..17
    cs().displayZone(zoneDisplay::marketAndWell, false, false);
    // Column 5: market 5..10, market and well 11..16, well 17.
    EXPECT_EQ(pieces()[0], piece(5, 5, 6, M::marketZone));
    EXPECT_EQ(pieces()[1], piece(5, 11, 6, M::marketWellZone));
    EXPECT_EQ(pieces()[2], piece(5, 17, 1, M::wellZone));
    // Columns 5..11 have three pieces like column 5; columns 12..16 lie beyond the well's zone and
    // have one market piece each, 26 in total.
    EXPECT_EQ(pieces().size(), 7u * 3 + 5);
}

TEST_F(ZoneDisplayTest, TheLastRowAndColumnAreNeverShown) {
    makeMap(20);
    finished(bld::market, 16, 16, 2, 2);  // counts reach 19
    cs().displayZone(zoneDisplay::market, false, false);
    // The tiles are counted up to 19 but the display stops at 18, so both the number of columns
    // and the run length are 8.
    ASSERT_EQ(pieces().size(), 8u);  // columns 11..18
    EXPECT_EQ(pieces().back(), piece(18, 11, 8, M::marketZone));
}

TEST_F(ZoneDisplayTest, ServedFinishedBuildingsAreTinted) {
    makeMap(30);
    finished(bld::market, 10, 10, 2, 2);
    finished(bld::well, 25, 25);
    const auto served = finished(bld::hut, 6, 6);
    auto site = finished(bld::hut, 8, 6);
    // The record is shared with placedLbs, so this changes the placed building itself. It stands
    // inside the market zone and is left untinted only because it is unfinished.
    site->constCompleted = false;
    finished(bld::hut, 2, 2);
    cs().displayZone(zoneDisplay::market, false, true);
    // The market is listed too, since its zone covers its own footprint. The order is that of
    // placement, and the hut at (2, 2) is missing because the zone starts at 5.
    EXPECT_EQ(cs().zoneTintedBlds, (std::vector<std::string>{"10 10", "6 6"}));
    cs().displayZone(zoneDisplay::well, false, true);
    EXPECT_EQ(cs().zoneTintedBlds, (std::vector<std::string>{"25 25"}));
    EXPECT_EQ(cs().tintedBldMaterial, cs().fireStationZoneCol);
    cs().displayZone(zoneDisplay::market, false, false);
    EXPECT_TRUE(cs().zoneTintedBlds.empty()) << "only when asked to";
    cs().displayZone(zoneDisplay::marketAndWell, false, true);
    EXPECT_TRUE(cs().zoneTintedBlds.empty()) << "house displays tint nothing";
    cs().displayZone(zoneDisplay::market, false, true);
    cs().clearZone();
    EXPECT_TRUE(cs().zoneTintedBlds.empty());
}

TEST_F(ZoneDisplayTest, TheGhostsOwnZoneFollowsItAboveTheDisplay) {
    makeMap(20, {{3, 3}});
    tile(4, 4).height = 0.5f;
    cs().displayZone(zoneDisplay::well, false, false);
    // This record is neither in placedLbs nor counted on the tiles, so its zone must be worked out
    // from its own position and type.
    const auto ghost = building(bld::well, 2, 2, 1, 1);  // band x and z 1..5
    cs().displayZoneLiveUpdate(*ghost);
    // Higher than the 0.06 of the normal display, so the two layers do not share a height.
    const float up = 0.1f;
    const std::vector<ZoneTile> expected = {
        piece(1, 1, 5, M::wellZone, up), piece(2, 1, 5, M::wellZone, up),
        // the water tile ends a run, it is not bridged
        piece(3, 1, 2, M::wellZone, up), piece(3, 4, 2, M::wellZone, up),
        // a step in the terrain starts a new piece
        piece(4, 1, 3, M::wellZone, up), piece(4, 4, 1, M::wellZone, 0.6f),
        piece(4, 5, 1, M::wellZone, up), piece(5, 1, 5, M::wellZone, up)};
    EXPECT_EQ(livePieces(), expected);
    EXPECT_TRUE(pieces().empty()) << "the display has no wells to show";

    ghost->xPos = 15;
    ghost->zPos = 10;
    // Pieces from the earlier position must be replaced, not added to: eight become seven, one for
    // each column 12..18.
    cs().displayZoneLiveUpdate(*ghost);  // x 12..18: stops one short of the far edge
    ASSERT_EQ(livePieces().size(), 7u);
    EXPECT_EQ(livePieces().front(), piece(12, 7, 7, M::wellZone, up));
    EXPECT_EQ(livePieces().back(), piece(18, 7, 7, M::wellZone, up));

    const struct {
        int type;
        M model;
    } models[] = {{bld::market, M::marketZone}, {bld::obelisk, M::fancyZone}};
    for (const auto& m : models) {
        cs().displayZoneLiveUpdate(*building(m.type, 8, 8, 1, 1));
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(livePieces().empty());
        EXPECT_EQ(livePieces().front().model, m.model);
    }
    cs().displayZoneLiveUpdate(*building(bld::hut, 8, 8, 1, 1));
    EXPECT_TRUE(livePieces().empty()) << "a type without a zone shows none";
}

TEST_F(ZoneDisplayTest, ABlinkingDisplayTogglesEveryTwentyFixedSteps) {
    makeMap(20);
    tile(5, 5).resource = ground::stone;
    // Shifts the clock before the blinking starts, so the half step is not part of the first
    // interval.
    fixedSteps(0);
    cs().displayZone(ground::stone, true, false);
    // 30 is the value the counter restarts from, not the period: the display toggles after 20
    // steps and the counter is back at 30.
    EXPECT_EQ(cs().zoneFlash, 30);
    EXPECT_TRUE(cs().zoneFlashOn);
    const bool expected[] = {false, true, false, true};
    for (const bool shown : expected) {
        // 19 steps and then one more pin the toggle to exactly the twentieth.
        fixedSteps(19);
        EXPECT_NE(cs().zoneContainer.shown, shown) << "not before the twentieth step";
        fixedSteps(1);
        EXPECT_EQ(cs().zoneContainer.shown, shown);
        EXPECT_EQ(cs().zoneFlashOn, shown);
        EXPECT_EQ(cs().zoneFlash, 30);
    }
    // Clears in the middle of an interval, five steps after a toggle.
    fixedSteps(25);
    cs().clearZone();
    EXPECT_EQ(cs().zoneFlash, 0);
    const bool left = cs().zoneContainer.shown;
    // 100 steps would hold five toggles, an odd number, so a display that still blinked would end
    // in the opposite state and be noticed.
    fixedSteps(100);
    EXPECT_EQ(cs().zoneContainer.shown, left) << "a cleared display no longer blinks";

    cs().displayZone(ground::stone, true, false);
    fixedSteps(20);
    // Hidden at this point, so the next display has to switch the container back on itself.
    EXPECT_FALSE(cs().zoneContainer.shown);
    cs().displayZone(zoneDisplay::market, false, false);
    EXPECT_TRUE(cs().zoneContainer.shown) << "a new display is shown";
    fixedSteps(100);
    EXPECT_TRUE(cs().zoneContainer.shown) << "and does not blink unless asked";
    EXPECT_EQ(cs().zoneFlash, 0);
}

TEST_F(ZoneDisplayTest, ClearingEmptiesBothContainers) {
    makeMap(20);
    finished(bld::market, 8, 8, 2, 2);
    cs().displayZone(zoneDisplay::market, true, true);
    cs().displayZoneLiveUpdate(*building(bld::well, 3, 3, 1, 1));
    // These three checks make sure there is something to clear; otherwise the checks after
    // clearZone would prove nothing.
    ASSERT_FALSE(pieces().empty());
    ASSERT_FALSE(livePieces().empty());
    ASSERT_FALSE(cs().zoneTintedBlds.empty());
    cs().clearZone();
    EXPECT_TRUE(pieces().empty());
    EXPECT_TRUE(livePieces().empty());
    EXPECT_TRUE(cs().zoneTintedBlds.empty());
    EXPECT_EQ(cs().lastZoneTile, -1);
    EXPECT_EQ(cs().lastZoneTileLive, -1);
    EXPECT_EQ(cs().zoneFlash, 0);
}

}  // namespace
}  // namespace nc
