/*
 * Tests the counting of zones on tiles and the questions answered from those counts. changeAccess
 * adds 1 or -1 to one kind's count over a building's footprint and a surrounding band whose width
 * depends on the type: five tiles for a market, three for a well, two for an obelisk. checkAccess
 * then looks for a count under a building's footprint, and updateAccessText turns the answers into
 * text for the building being positioned. Because zones are sums, an addition must be undone by a
 * matching removal.
 */
#include <gtest/gtest.h>

#include <string>

#include "city/zone_fixture.hpp"
#include "presentation/standard_colors.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"

namespace nc {
namespace {

class ZonesTest : public test::ZoneTest {
  protected:
    // The tiles whose count of one kind is n, as a rectangle check: every tile inside has n,
    // every tile of the grid outside has 0.
    void expectBand(std::int8_t Tile::*count, int x0, int x1, int z0, int z1, int n = 1) {
        for (int x = 0; x < cs().gridSize; ++x) {
            for (int z = 0; z < cs().gridSize; ++z) {
                const bool inside = x >= x0 && x <= x1 && z >= z0 && z <= z1;
                // A failed ASSERT leaves only this helper; the calling test goes on.
                ASSERT_EQ(tile(x, z).*count, inside ? n : 0) << "x" << x << " z" << z;
            }
        }
    }
    // The rectangle ends before it begins, so no tile counts as inside and the whole grid must be
    // 0.
    void expectNoZone(std::int8_t Tile::*count) { expectBand(count, 0, -1, 0, -1); }
};

TEST_F(ZonesTest, AMarketCoversItsFootprintAndABandFiveWide) {
    makeMap(30);
    finished(bld::market, 10, 10, 2, 2);
    expectBand(&Tile::marketAccess, 5, 16, 5, 16);
    expectNoZone(&Tile::wellAccess);
    expectNoZone(&Tile::fancyAccess);
}

TEST_F(ZonesTest, BandsStopAtRowZeroAndAtTheFarEdge) {
    makeMap(20);
    finished(bld::well, 2, 3);  // from x = 1, not from -1 or 0
    expectBand(&Tile::wellAccess, 1, 5, 1, 6);
    // On x the band would run 11..22 and on z 12..23; both are cut at 19, the last index of a
    // 20-tile map.
    finished(bld::market, 16, 17, 2, 2);  // reaches gridSize - 1 and no further
    expectBand(&Tile::marketAccess, 11, 19, 12, 19);
}

TEST_F(ZonesTest, KindsGoToTheirOwnCountsAndZonelessTypesAddNothing) {
    makeMap(20);
    finished(bld::obelisk, 8, 8);
    finished(bld::warehouse, 3, 3, 2, 2);
    expectBand(&Tile::fancyAccess, 6, 10, 6, 10);
    expectNoZone(&Tile::marketAccess);
    expectNoZone(&Tile::wellAccess);
}

TEST_F(ZonesTest, BlockedTilesInAZoneAreNeverCounted) {
    // Both water tiles lie in the well's zone 4..10. Tile (7, 9) behind one of them is still
    // counted, so water is skipped without ending the band.
    makeMap(20, {{6, 6}, {7, 8}});
    finished(bld::well, 7, 7);
    EXPECT_EQ(tile(6, 6).wellAccess, 0);
    EXPECT_EQ(tile(7, 8).wellAccess, 0);
    EXPECT_EQ(tile(7, 9).wellAccess, 1);
    cs().changeAccess(*cs().placedLbs.back(), -1);
    EXPECT_EQ(tile(6, 6).wellAccess, 0) << "removal must not push a blocked tile below zero";
}

TEST_F(ZonesTest, OverlappingZonesAddAndRemovingOneLeavesTheOther) {
    makeMap(20);
    const auto a = finished(bld::well, 5, 5);
    const auto b = finished(bld::well, 9, 5);
    // The wells cover x 2..8 and 6..12, so the house at 7 lies in the overlap and x = 3 belongs to
    // the first well alone. The house is never placed, which shows that access is read from the
    // tiles under its footprint.
    const auto house = building(bld::hut, 7, 5, 1, 1);
    EXPECT_EQ(tile(7, 5).wellAccess, 2);
    EXPECT_EQ(tile(3, 5).wellAccess, 1);
    cs().changeAccess(*a, -1);
    EXPECT_EQ(tile(7, 5).wellAccess, 1);
    EXPECT_EQ(tile(3, 5).wellAccess, 0);
    EXPECT_TRUE(cs().checkAccess(*house, zone::well));
    cs().changeAccess(*b, -1);
    expectNoZone(&Tile::wellAccess);
    EXPECT_FALSE(cs().checkAccess(*house, zone::well));
}

TEST_F(ZonesTest, AccessNeedsOneFootprintTileInTheZone) {
    makeMap(30);
    const auto m = finished(bld::market, 10, 10, 2, 2);  // market zone 5..16
    // Both axes must match on the same tile: the residence at (17, 4) covers z 4..5 and so touches
    // the zone's z range, but its x starts one past the end at 16.
    const struct {
        LbRef lb;
        std::string kind;
        bool access;
        const char* why;
    } cases[] = {
        {m, zone::market, true, "a market covers its own footprint"},
        {building(bld::residence, 16, 16, 2, 2), zone::market, true, "one corner tile in the zone"},
        {building(bld::residence, 3, 10, 2, 2), zone::market, false,
         "ends one tile short of the zone"},
        {building(bld::residence, 17, 4, 2, 2), zone::market, false, "diagonally outside"},
        {building(bld::hut, 12, 12, 1, 1), zone::well, false, "in a market zone only"},
        {building(bld::hut, 12, 12, 1, 1), zone::fancy, false, "in a market zone only"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cs().checkAccess(*c.lb, c.kind), c.access) << c.why;
    }
}

TEST_F(ZonesTest, AnUnknownKindIsLoggedAndGivesNoAccess) {
    makeMap(20);
    // Stands in its own market zone, so a refusal below can only come from the kind's name. Names
    // are case-sensitive, as "Market" shows.
    const auto m = finished(bld::market, 5, 5, 2, 2);
    for (const std::string kind : {"water", "", "Market"}) {
        // Cleared per name, so the comparison also proves that exactly one line is logged each
        // time.
        scene->log().clear();
        EXPECT_FALSE(cs().checkAccess(*m, kind)) << kind;
        EXPECT_EQ(scene->log().lines(), std::vector<std::string>{"Error: 'type' not correct"})
            << kind;
    }
}

TEST_F(ZonesTest, AccessTextOfTheGhost) {
    makeMap(30);
    finished(bld::market, 10, 10, 2, 2);
    finished(bld::obelisk, 19, 19);  // fancy zone 17..21
    const std::string yes = std::string(StandardColors::r->goodGreenTxt) + "Yes</color>";
    const std::string no = std::string(StandardColors::r->badRedTxt) + "No</color>";
    // The residence covers 16..17 on both axes and gets its two Yes answers from different
    // corners: (16, 16) is the market zone's last tile and (17, 17) the fancy zone's first.
    const struct {
        int type;
        int x, z;
        std::string text;
    } cases[] = {
        {bld::hut, 12, 12, "Market   " + yes + "\nWell    " + no},
        {bld::abode, 25, 25, "Market   " + no + "\nWell    " + no},
        {bld::residence, 16, 16, "Market   " + yes + "\nWell    " + no + "\nFancy    " + yes},
        {bld::mansion, 3, 3, "Market   " + no + "\nWell    " + no + "\nFancy    " + no},
        {bld::grainFarm, 12, 12, ""},
        {bld::market, 12, 12, ""},
    };
    for (const auto& c : cases) {
        // Sets up by hand the state of a building being positioned: the flag, the record and the
        // type number have to agree.
        cs().constructing = true;
        cs().instLb = building(c.type, c.x, c.z, 2, 2);
        cs().instBldTypeNr = c.type;
        // Old text makes the empty results meaningful: types without access needs must erase it,
        // not just leave it alone.
        cs().accessText.text = "stale";
        cs().updateAccessText();
        EXPECT_EQ(cs().accessText.text, c.text) << c.type;
    }
    cs().constructing = false;
    cs().instLb.reset();
    cs().accessText.text = "stale";
    cs().updateAccessText();
    EXPECT_EQ(cs().accessText.text, "") << "no ghost, no text";
}

}  // namespace
}  // namespace nc
