/*
 * Checks the store of integer and text settings kept in a JSON file. Values are written through as
 * they change, so the tests open a second SettingsStore on the same path to see what really
 * reached the disk. A file that cannot be read as settings is moved aside and the store starts
 * empty. A file that cannot be written leaves the values in memory, and a run of such failures is
 * logged once. The fixture gives each test its own folder and log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/settings_store.hpp"
#include "scene_fixture.hpp"

namespace nc::platform {
namespace {

namespace fs = std::filesystem;
using test::contentOf;

// Binary mode keeps the bytes exactly as given, since they are compared later, and the unnamed
// stream closes before the function returns.
void writeFile(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    fs::path file() const { return folder.path() / SettingsStore::fileName; }
    test::TempFolder folder;
    Log log;
};

TEST_F(SettingsStoreTest, KeysCanBeSetReadAndDeleted) {
    SettingsStore store(file(), log);
    EXPECT_FALSE(store.hasKey("musicOff"));
    EXPECT_EQ(store.getInt("musicOff", 9), 9);
    store.setInt("musicOff", 1);
    store.setString("recentSave", "Zawty_1.sav");
    EXPECT_TRUE(store.hasKey("musicOff"));
    EXPECT_EQ(store.getInt("musicOff"), 1);
    EXPECT_EQ(store.getString("recentSave"), "Zawty_1.sav");
    // A key of the other kind reads as the fallback.
    EXPECT_EQ(store.getString("musicOff", "none"), "none");
    EXPECT_EQ(store.getInt("recentSave", -7), -7);
    // Setting a key again may change its kind; the number is replaced, not kept beside the text.
    store.setString("musicOff", "now a text");
    EXPECT_EQ(store.getString("musicOff"), "now a text");
    store.deleteKey("musicOff");
    EXPECT_FALSE(store.hasKey("musicOff"));
    EXPECT_TRUE(store.hasKey("recentSave"));
    store.deleteAll();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(SettingsStore(file(), log).damaged());
}

TEST_F(SettingsStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
    {
        // The inner block ends this store before the next one opens, so the values below can come
        // from the file alone.
        SettingsStore store(file(), log);
        store.setInt("low", INT_MIN);
        store.setInt("high", INT_MAX);
        // Quotes, a backslash, a newline and a tab all need escaping in JSON, in the key as much
        // as in the value.
        store.setString("odd \"key\"\n", "Mer\u00e9t's \\ \"tomb\"\t");
        store.setString("empty", "");
        store.setInt("gone", 3);
        store.deleteKey("gone");
    }
    SettingsStore again(file(), log);
    // The deleted key is not counted, but the one with an empty text is: an empty value is still a
    // value.
    EXPECT_EQ(again.entries().size(), 4u);
    EXPECT_EQ(again.getInt("low"), INT_MIN);
    EXPECT_EQ(again.getInt("high"), INT_MAX);
    EXPECT_EQ(again.getString("odd \"key\"\n"), "Mer\u00e9t's \\ \"tomb\"\t");
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_FALSE(again.hasKey("gone"));
    again.deleteAll();
    EXPECT_TRUE(SettingsStore(file(), log).entries().empty());
    // The += works on a copy of the path and gives settings.json.tmp, which must not be left
    // behind after a write.
    EXPECT_FALSE(fs::exists(fs::path(file()) += ".tmp"));
    EXPECT_TRUE(log.lines().empty());
}

// The base fixture already derives from Test, so just the parameter interface is added.
class SettingsStoreBadFile : public SettingsStoreTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(SettingsStoreBadFile, GivesAnEmptyStoreAndKeepsTheFileAside) {
    writeFile(file(), GetParam());
    {
        SettingsStore store(file(), log);
        EXPECT_TRUE(store.entries().empty());
        EXPECT_TRUE(store.damaged());
        EXPECT_EQ(store.keptAside(), folder.path() / "settings.json.bad");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("settings.json.bad"), std::string::npos) << log.lines()[0];
        store.setInt("tutorialStep", 4);  // the store goes on with a good file of its own
    }
    const auto aside = folder.path() / "settings.json.bad";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(contentOf(aside), GetParam());
    EXPECT_EQ(SettingsStore(file(), log).getInt("tutorialStep"), 4);

    // A second bad file goes under another name and leaves the first one alone.
    writeFile(file(), "second " + GetParam());
    SettingsStore second(file(), log);
    EXPECT_TRUE(second.entries().empty());
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(contentOf(aside), GetParam());
    EXPECT_EQ(contentOf(folder.path() / "settings.json.bad2"), "second " + GetParam());
}

// The rows cover text that does not parse, a root that is not an object, extra content after the
// object, and values that are neither text nor an int. 3000000000 is above INT_MAX, 2147483647. In
// the last row one bad value is enough to refuse the good key next to it.
INSTANTIATE_TEST_SUITE_P(Contents, SettingsStoreBadFile,
                         ::testing::Values("not json at all", "{\"musicOff\": 1, \"uiOff\"",
                                           "[1, 2]", "\"text\"", "", "{\"a\": 1} {}",
                                           "{\"a\": 1.5}", "{\"a\": true}", "{\"a\": null}",
                                           "{\"a\": [1]}", "{\"a\": {\"b\": 1}}",
                                           "{\"a\": 3000000000}", "{\"ok\": 1, \"bad\": -0.0}"));

TEST_F(SettingsStoreTest, FileThatCannotBeWrittenKeepsValuesInMemoryAndLogsOnce) {
    // An ordinary file stands where the parent folder should be, so every write below it fails.
    const auto blocker = folder.path() / "not-a-folder";
    writeFile(blocker, "x");
    SettingsStore store(blocker / SettingsStore::fileName, log);
    store.setInt("musicOff", 1);
    store.setString("recentSave", "a.sav");
    store.deleteKey("musicOff");
    store.deleteAll();
    store.setInt("uiOff", 1);
    EXPECT_FALSE(store.lastWriteSucceeded());
    EXPECT_EQ(store.getInt("uiOff"), 1);
    // Five changes failed, yet there is one line in the log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot be saved"), std::string::npos);

    // Once writing works again the values reach the file, and a new failure is told again.
    fs::remove(blocker);
    fs::create_directory(blocker);
    store.setInt("musicOff", 0);
    EXPECT_TRUE(store.lastWriteSucceeded());
    // This value was set while writing failed; one later change to another key brings it to the
    // file, so a write has to hold all entries.
    EXPECT_EQ(SettingsStore(blocker / SettingsStore::fileName, log).getInt("uiOff"), 1);
    fs::remove_all(blocker);
    writeFile(blocker, "x");
    store.setInt("musicOff", 1);
    store.setInt("musicOff", 2);
    // The successful write in between ended the first run of failures, so the new run adds one
    // line, again for its first failure alone.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace nc::platform
