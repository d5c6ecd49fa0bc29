#include <gtest/gtest.h>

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

TEST_F(CityEntryTest, AnUnknownCityIsRefusedAndLeavesNoGrid) {
    ASSERT_TRUE(ConstructionScript::r->enterCity("Zawty"));
    EXPECT_FALSE(ConstructionScript::r->enterCity("Atlantis"));
    EXPECT_EQ(ConstructionScript::r->gridSize, 0);
    EXPECT_EQ(ConstructionScript::r->tileAt(0, 0), nullptr);
    EXPECT_NE(scene->log().lines().back().find("The city Atlantis cannot be entered"),
              std::string::npos);
}

}  // namespace
}  // namespace nc
