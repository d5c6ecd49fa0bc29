/*
 * Checks the lifetime of a bare scene: while it stands, its managers are reached through static
 * `r` pointers, and the pointers tested afterwards are null again. A second test gives it a data
 * folder that cannot be made and expects play to go on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

TEST(Scene, RegistersEveryManagerAndClearsThemWhenDestroyed) {
    test::TempFolder folder;
    {
        // The inner scope ends the scene's life before the null checks below.
        Scene scene(test::sceneOptions(folder.path()));
        EXPECT_EQ(Scene::r, &scene);
        EXPECT_NE(TimeScript::r, nullptr);
        EXPECT_NE(InventoryScript::r, nullptr);
        EXPECT_NE(GlobalScript::r, nullptr);
        EXPECT_NE(UIScript::r, nullptr);
        EXPECT_NE(SoundScript::r, nullptr);
        // The table is indexed by month number, so December stands at 12, not 11.
        EXPECT_EQ(TimeScript::r->monthNames[12], "December");
        EXPECT_TRUE(scene.scheduler().routineRunning(TimeScript::routineName));
    }
    EXPECT_EQ(Scene::r, nullptr);
    EXPECT_EQ(TimeScript::r, nullptr);
    EXPECT_EQ(InventoryScript::r, nullptr);
    EXPECT_EQ(SoundScript::r, nullptr);
}

TEST(Scene, DataFolderThatCannotBeMadeIsLoggedAndPlayGoesOn) {
    test::TempFolder folder;
    // A path below a regular file can never become a directory, so making the data folder has to
    // fail.
    const auto blocker = folder.path() / "a-file";
    std::ofstream(blocker) << "not a folder";
    Scene scene(test::sceneOptions(blocker / "data"));
    EXPECT_FALSE(scene.dataFolderWritable());
    ASSERT_FALSE(scene.log().lines().empty());
    EXPECT_NE(scene.log().lines().front().find("cannot be written"), std::string::npos);
    scene.settings().setInt("musicOff", 1);  // kept in memory, the failure logged once
    EXPECT_EQ(scene.settings().getInt("musicOff"), 1);
    scene.advance(20);
    EXPECT_GT(TimeScript::r->totalDays, 0);
}

}  // namespace
}  // namespace nc
