#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/construction_script.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

using CityEntryTest = test::SceneTest;

TEST_F(CityEntryTest, EveryCityMapBecomesAWholeGridWithoutAnUnidentifiedColour) {
    for (const char* city : {"Zawty", "Abdju", "Lahun", "Qoseir", "Djanet", "Abu", "Men-nefer",
                             "Kher Neter", "Waset"}) {
        scene->log().clear();
        ASSERT_TRUE(ConstructionScript::r->enterCity(city)) << city;
        EXPECT_EQ(ConstructionScript::r->gridSize, 100) << city;
        EXPECT_EQ(ConstructionScript::r->cityScene.city, city);
        ASSERT_EQ(scene->log().lines().size(), 1u) << city;
        EXPECT_NE(scene->log().lines().back().find(" usable land tiles"), std::string::npos);
    }
}

// Entering the same city again (loading one of its saves) gives the grid its files make, whatever
// was built on it since, and logs what reading them logs.
TEST_F(CityEntryTest, TheSameCityEnteredAgainIsTheCityItsFilesMake) {
    auto& cs = *ConstructionScript::r;
    ASSERT_TRUE(cs.enterCity("Abdju"));
    const auto readGrid = cs.tileGrid;
    const std::string readLine = scene->log().lines().back();
    ASSERT_NE(readLine.find(" usable land tiles"), std::string::npos);

    Tile& built = *cs.tileAt(30, 30);
    built.clear = false;
    built.building = true;
    built.marketAccess = 3;
    cs.cityScene.city = "changed";
    scene->log().clear();
    ASSERT_TRUE(cs.enterCity("Abdju"));
    EXPECT_EQ(cs.tileGrid, readGrid);
    EXPECT_EQ(cs.gridSize, 100);
    EXPECT_EQ(cs.cityScene.city, "Abdju");
    EXPECT_EQ(scene->log().lines(), std::vector<std::string>{readLine});

    ASSERT_TRUE(cs.enterCity("Zawty"));
    EXPECT_EQ(cs.cityScene.city, "Zawty");
    EXPECT_NE(cs.tileGrid, readGrid);
}

TEST_F(CityEntryTest, AnUnknownCityIsRefusedAndLeavesNoGrid) {
    ASSERT_TRUE(ConstructionScript::r->enterCity("Zawty"));
    EXPECT_FALSE(ConstructionScript::r->enterCity("Atlantis"));
    EXPECT_EQ(ConstructionScript::r->gridSize, 0);
    EXPECT_EQ(ConstructionScript::r->tileAt(0, 0), nullptr);
    EXPECT_NE(scene->log().lines().back().find("The city Atlantis cannot be entered"),
              std::string::npos);
}

// A save's buildings are checked against the side of their city's grid: the entered city's as
// entered, any other's from its map.
TEST_F(CityEntryTest, TheGridSideOfACityIsKnownWithOrWithoutEnteringIt) {
    auto& cs = *ConstructionScript::r;
    ASSERT_TRUE(cs.enterCity("Abdju"));
    std::string why;
    EXPECT_EQ(cs.mapGridSize("Abdju", why), 100);
    EXPECT_EQ(cs.mapGridSize("Zawty", why), 100);
    EXPECT_EQ(why, "");
    EXPECT_EQ(cs.mapGridSize("Atlantis", why), 0);
    EXPECT_NE(why, "");
}

}  // namespace
}  // namespace nc
