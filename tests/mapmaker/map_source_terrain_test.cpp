/*
 * Checks that an edited picture of a map can be written back into the map's text source. The
 * fixture reads one real source, parses it and draws its image, and each test paints on that image
 * and calls repaintedSource. An accepted picture must change only the painted tiles, and a refused
 * one must say why.
 */
#include <gtest/gtest.h>

#include "map_output.hpp"
#include "map_source.hpp"
#include "map_source_terrain.hpp"
#include "platform/atomic_file.hpp"

namespace nc::test {

namespace {

using mapmaker::MapSource;

class RepaintedSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::readWholeFile(
            std::filesystem::path(NILECREST_TEST_ASSETS_DIR) / "map sources" / "Zawty.txt", text,
            error))
            << error;
        // The image is drawn from the map just read, so text, map and image agree until a test
        // paints, and a painted pixel is the only difference.
        std::vector<std::string> errors;
        ASSERT_TRUE(mapmaker::readMapSource(text, map, errors));
        image = mapmaker::mapImage(map);
    }

    std::string text;
    MapSource map;
    platform::Image image;
};

TEST_F(RepaintedSourceTest, ChangesOnlyThePaintedTilesAndKeepsTheProjectGround) {
    image.setPixel(20, 30, {60, 50, 200, 255});  // water on dry land
    std::string out;
    std::vector<std::string> errors;
    ASSERT_TRUE(mapmaker::repaintedSource(text, map, image, out, errors));
    MapSource again;
    ASSERT_TRUE(mapmaker::readMapSource(out, again, errors));
    EXPECT_EQ(again.groundAt(20, 30), mapmaker::Ground::water);
    int changed = 0;
    for (int z = 0; z < map.size; ++z) {
        for (int x = 0; x < map.size; ++x) {
            changed += again.groundAt(x, z) != map.groundAt(x, z) ? 1 : 0;
        }
    }
    EXPECT_EQ(changed, 1);  // the project ground, painted like rocks, is still project ground
    // Equal length fits a change made in place: the new ground takes up as much text as the old.
    EXPECT_EQ(out.size(), text.size());
    EXPECT_EQ(again.sites.size(), map.sites.size());

    // Painted back, the source is the one it was, comments and all.
    image.setPixel(20, 30, {220, 190, 100, 255});
    std::string back;
    // This pass takes the changed text together with the map read from it, since the picture is
    // compared with the map that belongs to the text.
    ASSERT_TRUE(mapmaker::repaintedSource(out, again, image, back, errors));
    EXPECT_EQ(back, text);
}

TEST_F(RepaintedSourceTest, RefusesAPictureItCannotWriteAsTerrain) {
    std::string out;
    std::vector<std::string> errors;
    image.setPixel(7, 9, {0, 0, 0, 255});
    EXPECT_FALSE(mapmaker::repaintedSource(text, map, image, out, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "tile x7 z9 is painted in no map colour");

    // The list is emptied first, so that the entry read below can come only from the second call.
    errors.clear();
    EXPECT_FALSE(mapmaker::repaintedSource(text, map, platform::Image(10, 10), out, errors));
    EXPECT_EQ(errors.at(0), "the picture is 10 x 10, the map 100 tiles a side");
}

}  // namespace

}  // namespace nc::test
