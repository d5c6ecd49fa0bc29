/*
 * Checks writing a file in one step, reading it back under rules, and moving a damaged file out of
 * the way. The tests look at the folder as well as at the file: a write, whether it succeeds or
 * fails, may leave no extra entry behind, and a read that fails must leave the caller's string as
 * it was. The reading rules are tried on links, FIFOs, devices, folders and files that are too
 * large.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/atomic_file.hpp"
#include "scene_fixture.hpp"

namespace nc::platform {
namespace {

namespace fs = std::filesystem;
using test::contentOf;

// Counts the direct entries of the folder only; what lies in a subfolder is not included.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFile, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    test::TempFolder folder;
    const auto file = folder.path() / "Zawty_1.sav";
    std::string error;
    // The writes go from 10000 bytes to 14 and then to none, so any rest of an earlier content
    // would show. The 14 include a nul, which must be stored like any other byte.
    ASSERT_TRUE(writeFileAtomically(file, std::string(10000, 'x'), error)) << error;
    ASSERT_TRUE(writeFileAtomically(file, std::string("short\0with nul", 14), error)) << error;
    EXPECT_EQ(contentOf(file), std::string("short\0with nul", 14));
    ASSERT_TRUE(writeFileAtomically(file, "", error)) << error;
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(entriesIn(folder.path()), 1u);

    std::string content;
    ASSERT_TRUE(readWholeFile(file, content, error));
    EXPECT_EQ(content, "");
}

TEST(AtomicFile, FailedWriteLeavesTheOldStateAndNoTemporaryFile) {
    test::TempFolder folder;
    std::string error;
    // The parent folder does not exist and is not made on the way: the write fails and the error
    // names the path.
    EXPECT_FALSE(writeFileAtomically(folder.path() / "missing" / "f", "data", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // A folder in the way cannot be replaced: it stays, and the temporary file goes.
    const auto inTheWay = folder.path() / "save.sav";
    fs::create_directory(inTheWay);
    // The file inside makes the folder non-empty, and it also shows afterwards that the folder was
    // left alone.
    std::ofstream(inTheWay / "inside") << "kept";
    error.clear();
    EXPECT_FALSE(writeFileAtomically(inTheWay, "data", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contentOf(inTheWay / "inside"), "kept");
    // The one entry is the folder save.sav itself.
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(AtomicFile, ReadingRefusesWhatIsNotAReadableFile) {
    test::TempFolder folder;
    // A value to recognise later: it must survive both failed reads.
    std::string content = "old";
    std::string error;
    EXPECT_FALSE(readWholeFile(folder.path() / "none", content, error));
    EXPECT_NE(error.find("none"), std::string::npos);
    error.clear();
    EXPECT_FALSE(readWholeFile(folder.path(), content, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(content, "old");
}

TEST(AtomicFile, TheGameReadsOnlyRegularFilesOfItsOwnSizeAndNeverWaitsOnOne) {
    test::TempFolder folder;
    const auto& f = folder.path();
    std::ofstream(f / "plain") << "ok";
    fs::create_symlink(f / "plain", f / "link");
    // Opening a FIFO for reading normally waits until a writer appears, and none ever does here,
    // so a reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
    std::ofstream(f / "huge");
    // One byte over the limit, the smallest size that has to be refused.
    fs::resize_file(f / "huge", dataFileLimit + 1);
    struct Case {
        fs::path file;
        ReadRules rules;
        const char* reason;  // empty: read
    };
    // The link is followed under the default rules and refused under dataFileRules, while FIFOs
    // and devices are refused under the default rules too. The last row sets a limit of 1 byte
    // against the 2 bytes of "ok".
    const Case cases[] = {
        {f / "plain", dataFileRules, ""},
        {f / "link", ReadRules{}, ""},
        {f / "link", dataFileRules, "is a link"},
        {f / "fifo", dataFileRules, "is a FIFO"},
        {f / "fifo", ReadRules{}, "is a FIFO"},
        {"/dev/zero", ReadRules{}, "is a device"},
        {f, dataFileRules, "is a folder"},
        {f / "huge", dataFileRules, "more than 16777216 bytes"},
        {f / "plain", ReadRules{1, true}, "more than 1 bytes"},
    };
    for (const auto& c : cases) {
        std::string content = "old";
        std::string error;
        const bool read = readWholeFile(c.file, content, error, c.rules);
        EXPECT_EQ(read, *c.reason == '\0') << c.file << ": " << error;
        // For the rows that must be read, the reason is empty and is found in any text, so this
        // line tests only the refusals.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
        EXPECT_EQ(content, read ? "ok" : "old") << c.file;
    }
}

TEST(AtomicFile, KeepAsideTakesTheFirstFreeName) {
    test::TempFolder folder;
    const auto file = folder.path() / "settings.json";
    const auto bad = [&](const std::string& suffix) {
        return fs::path(folder.path() / ("settings.json" + suffix));
    };
    // An empty path is the answer when there is no file to move.
    EXPECT_EQ(keepAside(file), fs::path());  // nothing to move

    std::ofstream(file) << "one";
    EXPECT_EQ(keepAside(file), bad(".bad"));
    // The file is written anew before each call because keepAside moves it away. The suffixes run
    // .bad, .bad2, .bad3, with no .bad1.
    std::ofstream(file) << "two";
    EXPECT_EQ(keepAside(file), bad(".bad2"));
    // A dangling link is a name in use too.
    fs::create_symlink(folder.path() / "nowhere", bad(".bad3"));
    // A test for existence that follows links would call .bad3 free, as its target is missing. The
    // name has to be passed over and the link left in place.
    std::ofstream(file) << "three";
    EXPECT_EQ(keepAside(file), bad(".bad4"));

    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(contentOf(bad(".bad")), "one");
    EXPECT_EQ(contentOf(bad(".bad2")), "two");
    EXPECT_TRUE(fs::is_symlink(bad(".bad3")));
    EXPECT_EQ(contentOf(bad(".bad4")), "three");
}

}  // namespace
}  // namespace nc::platform
