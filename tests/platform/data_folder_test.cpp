/*
 * Checks how the data folder is chosen, how it is prepared on disk, and which paths and file names
 * count as belonging to it. The environment tests hold ScopedEnv guards around defaultDataFolder,
 * because environment variables are shared by the whole process and must be put back before the
 * next test. The preparation and path tests build real files, folders and symlinks under a
 * TempFolder. Two tables of cases feed the parameterised tests, one run per row.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/data_folder.hpp"
#include "scene_fixture.hpp"

namespace nc::platform {
namespace {

namespace fs = std::filesystem;

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv {
  public:
    // The old value is copied into a string before setenv or unsetenv runs, since the pointer from
    // getenv may not survive a change to the environment. A null value unsets the variable, while
    // "" leaves it set but empty; the cases below need both.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    // Empty when the variable did not exist, so the destructor unsets it again instead of leaving
    // it behind as an empty string.
    std::optional<std::string> old_;
};

// In the first three fields null means unset and "" means set to nothing.
struct EnvCase {
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
};

class DefaultDataFolder : public ::testing::TestWithParam<EnvCase> {};

TEST_P(DefaultDataFolder, FollowsTheEnvironment) {
    const auto c = GetParam();
    // The three guards live until the end of the test body, so the call below sees all three
    // values together.
    ScopedEnv dataDir("NILECREST_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultDataFolder(), fs::path(c.expected));
}

// The rows fix the order of choice: the program's own variable is taken as it stands, then
// XDG_DATA_HOME with "nilecrest" added, then HOME with ".local/share/nilecrest" added. An empty
// variable is passed over like an unset one.
INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultDataFolder,
    ::testing::Values(EnvCase{"/games/nc", "/xdg", "/home/p", "/games/nc"},
                      EnvCase{"", "/xdg", "/home/p", "/xdg/nilecrest"},
                      EnvCase{nullptr, "/xdg", "/home/p", "/xdg/nilecrest"},
                      EnvCase{nullptr, "", "/home/p", "/home/p/.local/share/nilecrest"},
                      EnvCase{"", nullptr, "/home/p", "/home/p/.local/share/nilecrest"},
                      // A relative XDG folder is not a valid one and is passed over.
                      EnvCase{nullptr, "rel/xdg", "/home/p", "/home/p/.local/share/nilecrest"}));

TEST(DefaultDataFolder, WithNothingSetIsStillAnAbsoluteFolder) {
    ScopedEnv dataDir("NILECREST_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", "");
    ScopedEnv home("HOME", "");
    const auto folder = defaultDataFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "nilecrest-data");
}

TEST(PrepareDataFolder, MakesAFreshFolderAndRefusesOneUnderAFile) {
    test::TempFolder temp;
    std::string error;
    // None of the three levels exists yet, so the parents have to be created too.
    const auto fresh = temp.path() / "a" / "b" / "nilecrest";
    ASSERT_TRUE(prepareDataFolder(fresh, error)) << error;
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_TRUE(fs::is_empty(fresh));
    // Preparing a folder that is already there must succeed as well, as happens on every later
    // start.
    EXPECT_TRUE(prepareDataFolder(fresh, error)) << error;

    const auto file = temp.path() / "file";
    // The unnamed stream closes at the end of this statement, so the file is on disk before the
    // next call.
    std::ofstream(file) << "x";
    // Cleared so that a non-empty text afterwards can come from the next call alone.
    error.clear();
    EXPECT_FALSE(prepareDataFolder(file / "nilecrest", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(prepareDataFolder(file, error));
    EXPECT_FALSE(error.empty());
}

TEST(PrepareDataFolder, RemovesTheHalfWrittenFilesOfAKilledSave) {
    test::TempFolder temp;
    const auto& folder = temp.path();
    std::ofstream(folder / "Abdju_0.sav") << "whole";
    std::ofstream(folder / "Abdju_0.sav.tmp") << "half";
    std::ofstream(folder / "settings.json.tmp") << "{";
    // A folder whose name ends in .tmp must survive: the clean-up goes by the kind of entry as
    // well as by its name.
    fs::create_directory(folder / "kept.tmp");
    std::string error;
    ASSERT_TRUE(prepareDataFolder(folder, error)) << error;
    EXPECT_TRUE(fs::exists(folder / "Abdju_0.sav"));
    EXPECT_FALSE(fs::exists(folder / "Abdju_0.sav.tmp"));
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
    EXPECT_TRUE(fs::is_directory(folder / "kept.tmp"));
}

// Both paths are relative to the temp folder, except that an absolute candidate is used unchanged.
struct InsideCase {
    const char* folder;
    const char* candidate;
    bool inside;
};

class InsideFolder : public ::testing::TestWithParam<InsideCase> {};

TEST_P(InsideFolder, JudgesTheResolvedPath) {
    test::TempFolder temp;
    const auto& t = temp.path();
    fs::create_directories(t / "data" / "a");
    fs::create_directories(t / "data2");
    fs::create_directories(t / "elsewhere");
    // The links make spelling and real place differ: data/out/f is really elsewhere/f and so
    // outside, while data/in/f is really data/a/f and so inside.
    fs::create_directory_symlink(t / "elsewhere", t / "data" / "out");
    fs::create_directory_symlink(t / "data" / "a", t / "data" / "in");
    fs::create_directory_symlink(t / "data", t / "linked-data");
    const auto c = GetParam();
    const fs::path candidate(c.candidate);
    // An empty candidate becomes the temp folder itself, which is the parent of "data" and
    // therefore not inside it.
    EXPECT_EQ(insideFolder(t / c.folder, candidate.is_absolute() ? candidate : t / candidate),
              c.inside)
        << c.folder << " / " << c.candidate;
}

// The folder does not count as inside itself, however it is spelled. "data2" begins with the same
// letters as "data", so comparing the paths as plain text would wrongly accept it. In
// data/a/../../x the two steps up lead out to x beside data.
INSTANTIATE_TEST_SUITE_P(
    Paths, InsideFolder,
    ::testing::Values(
        InsideCase{"data", "data/a/b", true}, InsideCase{"data", "data/a", true},
        InsideCase{"data", "data/new.sav", true}, InsideCase{"data", "data/x/../y", true},
        InsideCase{"data", "data/in/f", true}, InsideCase{"data/", "data/a", true},
        InsideCase{"linked-data", "data/a", true}, InsideCase{"data", "linked-data/a", true},
        InsideCase{"data", "data/../x", false}, InsideCase{"data", "data/a/../../x", false},
        InsideCase{"data", "data", false}, InsideCase{"data", "data/", false},
        InsideCase{"data", "data/.", false}, InsideCase{"data", "data/a/..", false},
        InsideCase{"data", "data/out/f", false}, InsideCase{"data", "data/out", false},
        InsideCase{"data", "data2", false}, InsideCase{"data", "data2/f", false},
        InsideCase{"data", "/etc/passwd", false}, InsideCase{"data", "", false},
        // A folder not made yet, named with a trailing separator.
        InsideCase{"fresh/", "fresh/x", true}, InsideCase{"fresh/", "fresh", false}));

TEST(FileInFolder, TakesOnlyAPlainFileName) {
    // Spaces and leading dots are fine: "..victim" is one ordinary name, unlike "..".
    EXPECT_EQ(fileInFolder("/data", "Abdju_0.sav"), fs::path("/data/Abdju_0.sav"));
    EXPECT_EQ(fileInFolder("/data", "Abu sandbox_1.sav"), fs::path("/data/Abu sandbox_1.sav"));
    EXPECT_EQ(fileInFolder("/data", "..victim"), fs::path("/data/..victim"));
    // The explicit length 3 keeps the zero byte inside the last name; without it the string would
    // end at "a", which is a plain name.
    const std::string refused[] = {
        "",        ".",        "..",      "../victim_0.sav",     "/etc/passwd",
        "a/b.sav", "a\\b.sav", "mydata/", std::string("a\0b", 3)};
    for (const auto& name : refused) {
        EXPECT_EQ(fileInFolder("/data", name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace nc::platform
