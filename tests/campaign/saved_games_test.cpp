/*
 * Checks which saved game is picked up at the start and from the campaign and sandbox pages when
 * the settings are damaged, stale or misleading. The tests play a campaign, alter the settings or
 * the save files, restart and see which campaign and day come back. Day 0 stands for a checkpoint,
 * a later day for a running save. File times matter as well, since the newest save plays when the
 * settings name none that can be used. The last test covers the file names by themselves, without
 * a scene.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "campaign/flow_fixture.hpp"
#include "campaign/saved_games.hpp"

namespace nc::test {
namespace {

namespace fs = std::filesystem;

class SavedGamesTest : public FlowTest {
  protected:
    void TearDown() override {
        FlowTest::TearDown();
        std::error_code ec;
        fs::remove_all(elsewhere(), ec);
    }

    // A folder beside the data folder.
    fs::path elsewhere() const { return folder.path().string() + "-elsewhere"; }

    // The campaign started through its page, a hut placed and `days` played, then saved.
    void play(const std::string& campName, int days) {
        startCampaign(campName);
        global().closeEpisodePanel();
        items().treasury = 900;
        // A failed placing leaves only this helper, before anything is played or saved; the
        // calling test carries on.
        ASSERT_TRUE(place(0, 44, 28));
        for (int day = 0; day < days; ++day) {
            TimeScript::r->dayTick();
        }
        global().save(GlobalScript::currentSave);
    }

    // Continues a campaign through its page, as the player does.
    void continueCampaign(const std::string& campName) {
        // The order is fixed: the page is opened, the campaign selected, and only then continued,
        // as continueCamp takes no name and goes by the selection.
        global().openCampSelection();
        global().selectCamp(campName);
        ASSERT_TRUE(global().campSelection.continueButton.shown) << campName;
        global().continueCamp();
    }

    // Marks a file as written an hour from now, so that it counts as the newest.
    void makeNewest(const fs::path& file) {
        // A whole hour keeps the file ahead of saves written moments apart in the same test, even
        // where file times are coarse.
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(1));
    }
};

TEST_F(SavedGamesTest, ADamagedSettingsFileContinuesTheMostRecentCityAndOverwritesNone) {
    play("Abdju campaign", 60);
    // Zawty is played and saved after Abdju, so its running save is the newest file and the one
    // expected once the settings are lost.
    continueCampaign("Zawty campaign");
    for (int day = 0; day < 30; ++day) {
        TimeScript::r->dayTick();
    }
    global().save(GlobalScript::currentSave);
    const int zawtyDays = TimeScript::r->totalDays;
    const std::string abdju = contentOf(saveFile("Abdju", GlobalScript::currentSave));
    const std::string abdjuCheckpoint =
        contentOf(saveFile("Abdju", GlobalScript::episodeCheckpoint));
    const std::string zawty = contentOf(saveFile("Zawty", GlobalScript::currentSave));
    // The scene goes first, so that nothing it still writes can replace the damaged text.
    scene.reset();
    // The text names Zawty's save but breaks off after the comma, so it cannot be parsed. The
    // stream is a temporary and closes at the end of the statement, before the restart reads the
    // file.
    std::ofstream(folder.path() / "settings.json") << "{\"recentSave\": \"Zawty_0.sav\", ";

    restart();
    EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
    EXPECT_EQ(TimeScript::r->totalDays, zawtyDays);
    EXPECT_TRUE(hasMessage("Settings damaged"));
    EXPECT_TRUE(fs::exists(folder.path() / "settings.json.bad"));
    EXPECT_EQ(contentOf(saveFile("Zawty", GlobalScript::currentSave)), zawty);

    // Abdju is still offered to go on, and starting it anew asks first.
    global().openCampSelection();
    global().selectCamp("Abdju campaign");
    EXPECT_TRUE(global().campSelection.continueButton.shown);
    // Pressing start only opens the question. The campaign and both Abdju files must stay the same
    // until it is answered.
    global().startCampButton();
    EXPECT_TRUE(global().campSelection.confirmPanelShown);
    EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
    EXPECT_EQ(contentOf(saveFile("Abdju", GlobalScript::currentSave)), abdju);
    EXPECT_EQ(contentOf(saveFile("Abdju", GlobalScript::episodeCheckpoint)), abdjuCheckpoint);
    global().cancelRestart();
    EXPECT_FALSE(global().campSelection.confirmPanelShown);

    // Cancelling keeps Abdju selected, so it can be continued without selecting it again.
    global().continueCamp();
    EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
    EXPECT_EQ(TimeScript::r->totalDays, 60);
    EXPECT_EQ(cs().placedLbs.size(), 1u);
}

TEST_F(SavedGamesTest, AStoredPathIsReadByItsFileNameSoAFolderFirstUsedRelativelyContinues) {
    // The first run is given the data folder relative to where it starts.
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is put back below before the other
    // restarts.
    fs::current_path(folder.path().parent_path());
    // Without this, make_unique would build the new scene before the assignment destroys the old
    // one, and two would be alive at once behind the shared r pointers.
    scene.reset();
    scene = std::make_unique<Scene>(sceneOptions(folder.path().filename(), audio, true));
    play("Abdju campaign", 45);
    scene.reset();
    fs::current_path(before);

    // Older versions stored the save as a path, however the folder was given.
    const std::string stored[] = {
        "Abdju_0.sav",
        folder.path().filename().string() + "/Abdju_0.sav",
        "mydata/Abdju_0.sav",
        (elsewhere() / "Abdju_0.sav").string(),
    };
    for (const auto& value : stored) {
        SCOPED_TRACE(value);
        restart();
        settings().setString(GlobalScript::recentSaveKey, value);
        // Making another campaign's file the newest gives the check its force: if the stored value
        // were ignored, Zawty would play.
        makeNewest(saveFile("Zawty", GlobalScript::episodeCheckpoint));
        restart();
        EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
        EXPECT_EQ(TimeScript::r->totalDays, 45);
    }
}

TEST_F(SavedGamesTest, AStoredNameOfNoSaveInTheFolderFallsToTheNewestSave) {
    play("Abdju campaign", 45);
    const std::string abdju = contentOf(saveFile("Abdju", GlobalScript::currentSave));
    // One value has the form of a save name but no file behind it, another names a file that is
    // there but is no save. Neither may stop the start.
    for (const char* value : {"Gone_0.sav", "settings.json", ""}) {
        SCOPED_TRACE(value);
        settings().setString(GlobalScript::recentSaveKey, value);
        makeNewest(saveFile("Zawty", GlobalScript::episodeCheckpoint));
        restart();
        EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
        EXPECT_EQ(contentOf(saveFile("Abdju", GlobalScript::currentSave)), abdju);
    }
}

TEST_F(SavedGamesTest, ARunningSaveThatIsNoRegularFileFallsBackToTheCheckpoint) {
    const std::function<void(const fs::path&)> replacements[] = {
        [this](const fs::path& file) {
            fs::create_directories(elsewhere());
            fs::copy_file(file, elsewhere() / "Abdju_0.sav");
            fs::remove(file);
            // The link leads to a good copy of the save, so it can only be refused for being a
            // link. If it were followed, day 45 would play.
            fs::create_symlink(elsewhere() / "Abdju_0.sav", file);
        },
        [](const fs::path& file) {
            fs::remove(file);
            // Opening a FIFO for reading normally waits for a writer, and none comes here, so a
            // plain read would hang the test.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        },
        [](const fs::path& file) {
            fs::remove(file);
            fs::create_directory(file);
        },
        [](const fs::path& file) {
            // Bigger than any save: refused before it is read.
            fs::resize_file(file, 64ull * 1024 * 1024);
        },
    };
    int n = 0;
    for (const auto& replace : replacements) {
        SCOPED_TRACE(n++);
        // Each replacement starts from an empty folder, as the .bad entry left by the one before
        // would meet the check at the end.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        restart();
        play("Abdju campaign", 45);
        const auto running = saveFile("Abdju", GlobalScript::currentSave);
        replace(running);

        restart();
        EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
        EXPECT_EQ(TimeScript::r->totalDays, 0);
        EXPECT_TRUE(hasMessage("Saved game damaged"));
        // The file set aside may itself be a link. symlink_status looks at the entry and not at
        // what it leads to.
        EXPECT_TRUE(fs::exists(fs::symlink_status(running.string() + ".bad")));
    }
    // The link's target, outside the data folder, is neither read nor touched.
    EXPECT_FALSE(fs::exists(elsewhere() / "Abdju_0.sav.bad"));
}

TEST_F(SavedGamesTest, ASettingsFileThatIsAFifoDoesNotHoldUpTheStart) {
    play("Abdju campaign", 45);
    scene.reset();
    // The old file has to go first, since mkfifo fails on a name that is taken.
    fs::remove(folder.path() / "settings.json");
    ASSERT_EQ(::mkfifo((folder.path() / "settings.json").c_str(), 0600), 0);
    restart();
    // With no settings to read, Abdju comes up as the newest save in the folder.
    EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
    EXPECT_TRUE(hasMessage("Settings damaged"));
}

TEST_F(SavedGamesTest, RemovingASaveFileStaysInsideTheDataFolder) {
    play("Abdju campaign", 10);
    fs::create_directories(elsewhere());
    const fs::path victim = elsewhere() / "victim_0.sav";
    std::ofstream(victim) << "mine";
    // Joined to the data folder with _0.sav added, this leads to the victim. So does the absolute
    // path in the loop, because joining a path with an absolute one drops the left side.
    const std::string relative = "../" + elsewhere().filename().string() + "/victim";
    for (const std::string& city : {relative, (elsewhere() / "victim").string()}) {
        global().removeSaveFile(city, 0);
        EXPECT_EQ(contentOf(victim), "mine") << city;
    }
    // Version 0 is the running save and version 1 the checkpoint, so only the first file may go.
    global().removeSaveFile("Abdju", 0);
    EXPECT_FALSE(fs::exists(saveFile("Abdju", GlobalScript::currentSave)));
    EXPECT_TRUE(fs::exists(saveFile("Abdju", GlobalScript::episodeCheckpoint)));
}

TEST_F(SavedGamesTest, StartingASandboxThatHasASaveAsksFirst) {
    global().openSandboxMenu();
    global().selectSandboxCity("Abdju");
    EXPECT_FALSE(global().isRestart);
    global().startSandboxCity(true);
    ASSERT_EQ(global().currentCampaign.campName, "Abdju sandbox");
    global().save(GlobalScript::currentSave);
    // Emptying the settings leaves the file in the folder as the only trace of the sandbox, so the
    // offer to continue must come from there.
    settings().deleteAll();

    global().openSandboxMenu();
    global().selectSandboxCity("Abdju");
    EXPECT_TRUE(global().sandboxMenu.continueButton.shown);
    global().startSandboxCity(true);
    EXPECT_TRUE(global().sandboxMenu.confirmPanelShown);
    global().cancelRestart();
    EXPECT_FALSE(global().sandboxMenu.confirmPanelShown);
}

TEST(SaveNames, CityAndVersionAreReadFromTheFileName) {
    struct Case {
        const char* name;
        bool parsed;
        const char* city;
        int version;
        const char* checkpoint;
    };
    // The number follows the last underscore, so Kher_Neter_12.sav gives the city Kher_Neter and
    // version 12. A checkpoint has the odd number of its pair: 0 and 1 give 1, 2 gives 3, 12 gives
    // 13. Names without a city, without plain digits or with another ending are refused.
    const Case cases[] = {
        {"Abdju_0.sav", true, "Abdju", 0, "Abdju_1.sav"},
        {"Abdju_1.sav", true, "Abdju", 1, "Abdju_1.sav"},
        {"Abu sandbox_2.sav", true, "Abu sandbox", 2, "Abu sandbox_3.sav"},
        {"Kher_Neter_12.sav", true, "Kher_Neter", 12, "Kher_Neter_13.sav"},
        {"Abdju_0.sav.bad", false, "", 0, ""},
        {"Abdju_.sav", false, "", 0, ""},
        {"_0.sav", false, "", 0, ""},
        {"Abdju_-1.sav", false, "", 0, ""},
        {"Abdju_x.sav", false, "", 0, ""},
        {"Abdju.sav", false, "", 0, ""},
        {".sav", false, "", 0, ""},
        {"settings.json", false, "", 0, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSaveName(c.name);
        ASSERT_EQ(parsed.has_value(), c.parsed) << c.name;
        // A refused name also passes the check above, with an empty result that must not be
        // dereferenced.
        if (parsed) {
            EXPECT_EQ(parsed->city, c.city) << c.name;
            EXPECT_EQ(parsed->version, c.version) << c.name;
            EXPECT_EQ(checkpointOf(*parsed), c.checkpoint) << c.name;
        }
    }
}

}  // namespace
}  // namespace nc::test
