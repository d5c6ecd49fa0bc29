/*
 * Checks how a city map image becomes a square grid of tiles and how those tiles then get heights
 * from the terrain. Small images are painted in code, x across and z down, and go straight to
 * readGridImg or through cityMap to gridSetup. Results are read back from the shared
 * ConstructionScript and from the scene's log. A refused map has to leave an empty grid of size 0,
 * whatever was loaded before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "city/city_scene.hpp"
#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "records/zone_codes.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

platform::Image mapImage(int width, int height, Color32 fill = wet0Col) {
    platform::Image img(width, height);
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < height; ++z) {
            img.setPixel(x, z, fill);
        }
    }
    return img;
}

class GridTest : public test::SceneTest {
  protected:
    ConstructionScript& cs() { return *ConstructionScript::r; }
    const std::vector<std::string>& lines() { return scene->log().lines(); }
    bool logged(const std::string& line) {
        return std::find(lines().begin(), lines().end(), line) != lines().end();
    }
    bool loggedStart(const std::string& start) {
        return std::any_of(lines().begin(), lines().end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    const Tile& tile(int x, int z) { return cs().tileGrid.at(x).at(z); }
};

TEST_F(GridTest, NoGridUntilAMapIsRead) {
    // The size starts at 100 while there are no tiles, so the empty tileGrid is what tells that no
    // map has been read.
    EXPECT_EQ(cs().gridSize, 100);
    EXPECT_TRUE(cs().tileGrid.empty());
    EXPECT_EQ(cs().tileAt(0, 0), nullptr);
}

TEST_F(GridTest, BlackPixelInTheFirstRowEndsTheMap) {
    auto img = mapImage(128, 128);
    // The first black pixel in row 0, at x = 100, sets the width and the depth alike: 100 x 100
    // tiles out of a 128 x 128 image.
    for (int x = 100; x < 128; ++x) {
        img.setPixel(x, 0, nothingCol);
    }
    img.setPixel(110, 5, {61, 0, 0, 255});  // beyond the map: never read
    img.setPixel(5, 110, {61, 0, 0, 255});
    ASSERT_TRUE(cs().readGridImg(img));
    EXPECT_EQ(cs().gridSize, 100);
    ASSERT_EQ(cs().tileGrid.size(), 100u);
    for (const auto& column : cs().tileGrid) {
        ASSERT_EQ(column.size(), 100u);
    }
    EXPECT_FALSE(loggedStart("unidentified color"));
    EXPECT_TRUE(logged("10000 usable land tiles"));
}

TEST_F(GridTest, WithoutABlackPixelTheMapIsAsWideAsTheImage) {
    // The width counts for both directions, so the last three of the 15 rows go unused.
    ASSERT_TRUE(cs().readGridImg(mapImage(12, 15)));
    EXPECT_EQ(cs().gridSize, 12);
    EXPECT_EQ(cs().tileGrid.size(), 12u);
    EXPECT_EQ(cs().tileGrid[11].size(), 12u);
}

TEST_F(GridTest, ImagesThatCannotHoldTheirMapAreRefused) {
    auto blackFirst = mapImage(10, 10);
    blackFirst.setPixel(0, 0, nothingCol);
    auto shortOfRows = mapImage(20, 20);
    shortOfRows.setPixel(15, 0, nothingCol);
    platform::Image truncated(8, 8);
    truncated.rgba.resize(10);
    const struct {
        platform::Image img;
        std::string why;
    } cases[] = {
        {mapImage(12, 8), "its first row declares 12 tiles but it is only 8 pixels tall"},
        {platform::Image(), "it is empty"},
        {blackFirst, "its first pixel is black, so the map has no tiles"},
        {mapImage(300, 300), "it is 300 tiles wide, more than the 256 a city can hold"},
        {truncated, "its pixels do not match its size"},
    };
    for (const auto& c : cases) {
        // A good map is loaded first so that the refusal has a grid to wipe, and the log is
        // cleared so that the message found must come from this case.
        ASSERT_TRUE(cs().readGridImg(mapImage(6, 6)));
        scene->log().clear();
        EXPECT_FALSE(cs().readGridImg(c.img)) << c.why;
        EXPECT_TRUE(logged("The city map cannot be read: " + c.why)) << c.why;
        EXPECT_TRUE(cs().tileGrid.empty()) << "the previous city's grid must not survive";
        EXPECT_EQ(cs().gridSize, 0);
        EXPECT_EQ(cs().tileAt(0, 0), nullptr);
    }
    // A map with fewer columns than the image but enough rows is fine.
    EXPECT_TRUE(cs().readGridImg(shortOfRows));
    EXPECT_EQ(cs().gridSize, 15);
}

TEST_F(GridTest, RedChannelDecidesEachTile) {
    auto img = mapImage(8, 8);
    img.setPixel(1, 0, wet1Col);
    img.setPixel(2, 0, {160, 0, 255, 255});  // moist whatever its green and blue
    img.setPixel(3, 0, wet2Col);
    img.setPixel(4, 0, waterCol);
    img.setPixel(5, 0, blockCol);
    img.setPixel(6, 0, stoneCol);
    img.setPixel(7, 0, copperCol);
    img.setPixel(3, 4, {61, 50, 200, 255});  // near water, but no map colour
    img.setPixel(2, 6, {255, 255, 255, 255});
    ASSERT_TRUE(cs().readGridImg(img));

    // Being blocked by the ground and being clear of buildings are separate: water and block tiles
    // are alwaysBlocked yet still clear. A block tile has the same resource as dry land, none, so
    // the flag alone tells the two apart.
    const struct {
        int x;
        std::uint8_t resource;
        bool blocked;
    } cases[] = {{0, ground::none, false},  {1, ground::moist, false}, {2, ground::moist, false},
                 {3, ground::wet, false},   {4, ground::water, true},  {5, ground::none, true},
                 {6, ground::stone, false}, {7, ground::copper, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(tile(c.x, 0).resource, c.resource) << c.x;
        EXPECT_EQ(tile(c.x, 0).alwaysBlocked, c.blocked) << c.x;
        EXPECT_TRUE(tile(c.x, 0).clear) << c.x;
    }
    EXPECT_EQ(tile(3, 4), Tile{});
    EXPECT_EQ(tile(2, 6), Tile{});
    // Logged in x-then-z order, then the count: 64 tiles less water, block and the two strays.
    std::vector<std::string> expected = {"unidentified color in pixel x2 z6",
                                         "unidentified color in pixel x3 z4",
                                         "60 usable land tiles"};
    // Without three lines, end() - 3 below would point before the start of the log.
    ASSERT_GE(lines().size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines().end() - 3, lines().end()), expected);
}

TEST_F(GridTest, TileAtIsNullOutsideTheGrid) {
    ASSERT_TRUE(cs().readGridImg(mapImage(5, 5)));
    // Comparing addresses shows that tileAt hands out the grid's own tile, not a copy.
    EXPECT_EQ(cs().tileAt(4, 4), &cs().tileGrid[4][4]);
    EXPECT_EQ(cs().tileAt(5, 0), nullptr);
    EXPECT_EQ(cs().tileAt(0, 5), nullptr);
    EXPECT_EQ(cs().tileAt(-1, 2), nullptr);
}

// A 4 x 4 terrain: a low terrace at 0.5 up to x = 1 rising to 1.2347 from x = 2.
CityScene terrace() {
    CityScene scene;
    scene.terrainSize = 4;
    // Four tiles need five corners each way, so 25 heights are stored, x running fastest. Swapping
    // the loops would make the ground rise along z instead of x.
    for (int z = 0; z <= 4; ++z) {
        for (int x = 0; x <= 4; ++x) {
            scene.cornerHeights.push_back(x <= 1 ? 0.5f : 1.2347f);
        }
    }
    return scene;
}

TEST_F(GridTest, HeightsComeFromTheTerrainJustBelowTheSurface) {
    auto img = mapImage(6, 6);
    img.setPixel(2, 2, waterCol);
    img.setPixel(3, 1, blockCol);
    cs().cityMap = img;
    ASSERT_TRUE(cs().gridSetup(terrace()));

    // The values fit a sample at the tile's centre, 0.01 below the ground, rounded to three
    // decimals: 1.2347 - 0.01 = 1.2247 gives 1.225, and halfway up the slope 0.86735 - 0.01 =
    // 0.85735 gives 0.857.
    EXPECT_FLOAT_EQ(tile(0, 0).height, 0.49f);
    EXPECT_FLOAT_EQ(tile(1, 3).height, 0.857f);  // the slope between the levels
    EXPECT_FLOAT_EQ(tile(2, 0).height, 1.225f);
    EXPECT_FLOAT_EQ(tile(3, 3).height, 1.225f);
    EXPECT_EQ(tile(2, 2).height, 0);  // water
    EXPECT_EQ(tile(2, 2).resource, ground::water);
    EXPECT_EQ(tile(3, 1).height, 0);  // blocked
    EXPECT_EQ(tile(3, 1).resource, ground::none);
    // The map has 6 tiles a side but the terrain ends at 4, so the centre of tile 4, at 4.5,
    // already lies outside.
    EXPECT_EQ(tile(4, 0).height, 0);  // beyond the terrain: the ray misses
    EXPECT_EQ(tile(0, 5).height, 0);
}

TEST_F(GridTest, SetupWithoutAUsableMapLeavesNoGrid) {
    cs().cityMap = mapImage(6, 3);
    EXPECT_FALSE(cs().gridSetup(terrace()));
    EXPECT_TRUE(cs().tileGrid.empty());
    EXPECT_EQ(cs().gridSize, 0);
}

}  // namespace
}  // namespace nc
