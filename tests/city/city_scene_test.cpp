/*
 * Checks how a city scene is read from a JSON document and how it is refused when the document is
 * bad. The fixture writes a document into a temporary folder and loads it back through
 * platform::Assets, so the loader reads a real file. One good document is the common base: the
 * first test compares its fields with the loaded scene, the second changes one piece of its text
 * per case and looks for the matching reason in the error text. The last test covers a file that
 * does not exist and text that breaks off.
 */
#include "city/city_scene.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/atomic_file.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// A whole scene of a 2-tile terrain; the cases below break one thing each.
const std::string goodScene = R"({
  "city": "Testville",
  "startView": [1, 0.5, 1.5],
  "startAngle": -45,
  "sites": [{"kind": "stone", "name": "Quarry", "position": [0.5, 0.5, 0.5]},
            {"kind": "greatProject", "name": "Temple", "position": [1.5, 0.5, 1.5]}],
  "greatProjectBlocks": [{"position": [1.5, 0.5, 1.5], "size": [1, 0.3, 1]}],
  "shipRoutes": [[[0, 0, 2], [2, 0, 2]]],
  "terrainSize": 2,
  "cornerHeights": [0.5, 0.5, 0.5, 0.5, 1.5, 0.5, 0, 0, 0]
})";

class CitySceneLoad : public ::testing::Test {
  protected:
    // Writes the document under the fixed name Testville and asks for that city, so a document
    // naming another city must be refused. The reason for a refusal is left in the error member
    // for the caller to inspect. The write is checked with EXPECT, since a fatal ASSERT cannot be
    // used in a function that returns a value.
    bool load(const std::string& document, CityScene& scene) {
        std::string why;
        EXPECT_TRUE(platform::writeFileAtomically(folder.path() / "cities" / "Testville.json",
                                                  document, why))
            << why;
        return loadCityScene(platform::Assets(folder.path()), "Testville", scene, error);
    }
    void SetUp() override { std::filesystem::create_directories(folder.path() / "cities"); }

    test::TempFolder folder;
    std::string error;
};

TEST_F(CitySceneLoad, ReadsEveryField) {
    CityScene scene;
    ASSERT_TRUE(load(goodScene, scene)) << error;
    EXPECT_EQ(scene.city, "Testville");
    EXPECT_EQ(scene.terrainSize, 2);
    // A terrain of 2 tiles a side has 3 corners a side, hence 9 heights; index 4 is the middle
    // corner, 1 * 3 + 1.
    ASSERT_EQ(scene.cornerHeights.size(), 9u);
    EXPECT_FLOAT_EQ(scene.cornerHeights[4], 1.5f);
    ASSERT_EQ(scene.sites.size(), 2u);
    EXPECT_EQ(scene.sites[0].kind, "stone");
    EXPECT_EQ(scene.sites[0].name, "Quarry");
    EXPECT_EQ(scene.sites[1].position, (Vec3{1.5f, 0.5f, 1.5f}));
    ASSERT_EQ(scene.greatProjectBlocks.size(), 1u);
    EXPECT_EQ(scene.greatProjectBlocks[0].size, (Vec3{1, 0.3f, 1}));
    ASSERT_EQ(scene.shipRoutes.size(), 1u);
    EXPECT_EQ(scene.shipRoutes[0][1], (Vec3{2, 0, 2}));
    EXPECT_EQ(scene.startView, (Vec3{1, 0.5f, 1.5f}));
    EXPECT_FLOAT_EQ(scene.startAngle, -45);
    // The corners are the terrain the ray meets: the middle corner is the raised one.
    EXPECT_FLOAT_EQ(*scene.castDown(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(*scene.castDown(0.5f, 1.5f), 0.5f);
}

TEST_F(CitySceneLoad, RefusesMalformedScenesAndKeepsTheOldOne) {
    struct Case {
        std::string replace;
        std::string with;
        std::string reason;
    };
    // Each row gives the text to replace, its replacement and a part of the expected reason.
    // Dropping one 0 leaves 8 heights where 9 are needed. The height 1e300 is valid JSON but too
    // large for a float, so it is reported as not finite. Coordinate 2 on a 2-tile terrain is
    // still accepted in the good scene, while 7 and -1 lie off it.
    const Case cases[] = {
        {R"("city": "Testville")", R"("city": "Elsewhere")", "scene of \"Elsewhere\""},
        {R"("city": "Testville",)", "", "\"city\" is missing"},
        {R"("terrainSize": 2)", R"("terrainSize": 2.5)", "\"terrainSize\" is not a whole"},
        {R"("terrainSize": 2)", R"("terrainSize": 0)", "\"terrainSize\" is not a whole"},
        {"0, 0, 0]", "0, 0]", "not a list of 9 heights"},
        {"0, 0, 0]", "0, 0, \"low\"]", "\"cornerHeights\"[8] is not a finite number"},
        {"0, 0, 0]", "0, 0, 1e300]", "\"cornerHeights\"[8] is not a finite number"},
        {R"("kind": "stone")", R"("kind": "gold")", "sites[0]: \"kind\" is not one of"},
        {R"("name": "Quarry", )", "", "sites[0]: \"name\" is missing"},
        {"[0.5, 0.5, 0.5]", "[0.5, 0.5]", "sites[0]: \"position\" is not three finite"},
        {"[0.5, 0.5, 0.5]", "[0.5, 0.5, 7]", "sites[0] lies off the terrain"},
        {R"("size": [1, 0.3, 1])", R"("size": [1, 0, 1])", "\"size\" is not positive"},
        {R"(, "size": [1, 0.3, 1])", "", "greatProjectBlocks[0]: \"size\" is missing"},
        {"[[0, 0, 2], [2, 0, 2]]", "[[0, 0, 2]]", "shipRoutes[0] is not a list of two points"},
        {"[2, 0, 2]]", "[2, 0, -1]]", "shipRoutes[0][1] lies off the terrain"},
        {R"("shipRoutes": [[[0, 0, 2], [2, 0, 2]]],)", "", "\"shipRoutes\" is missing"},
        {R"("startView": [1, 0.5, 1.5],)", "", "\"startView\" is missing"},
        {R"("startAngle": -45)", R"("startAngle": "west")", "\"startAngle\" is not a finite"},
        {goodScene, "[1, 2]", "the document is not an object"},
    };
    for (const auto& c : cases) {
        std::string document = goodScene;
        const auto at = document.find(c.replace);
        // Guards the table itself: if the good scene is edited and a row's text no longer occurs
        // in it, the case stops here instead of testing an unchanged document.
        ASSERT_NE(at, std::string::npos) << c.replace;
        document.replace(at, c.replace.size(), c.with);
        CityScene scene;
        // A marker from before the load; a refused document must leave the caller's scene
        // untouched, even when the error comes late in the document.
        scene.city = "kept";
        EXPECT_FALSE(load(document, scene)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("cities/Testville"), std::string::npos) << error;
        EXPECT_EQ(scene.city, "kept") << c.reason;
    }
}

TEST_F(CitySceneLoad, RefusesAMissingOrBrokenDocument) {
    CityScene scene;
    // No file of this name was written, which must give a different reason from the broken JSON
    // below.
    EXPECT_FALSE(loadCityScene(platform::Assets(folder.path()), "Nowhere", scene, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(load("{\"city\": ", scene));
    EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
}

}  // namespace
}  // namespace nc
