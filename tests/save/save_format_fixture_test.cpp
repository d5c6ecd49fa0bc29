#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/flow_fixture.hpp"
#include "campaign/save_load.hpp"
#include "platform/atomic_file.hpp"
#include "save/save_document_holds.hpp"
#include "save/save_file_document.hpp"

namespace nc::test {
namespace {

// A save that players of an older version have, and what the game must find in it.
struct Fixture {
    const char* file;
    int totalDays;
    std::size_t buildings;
    std::size_t finished;
    int treasury;
};

const std::vector<Fixture> fixtures = {
    {"save_format_1.sav", 111, 34, 23, 733},
};

std::string fixtureText(const std::string& file) {
    std::string text;
    std::string error;
    EXPECT_TRUE(
        platform::readWholeFile(std::filesystem::path(NILECREST_TEST_DATA_DIR) / file, text, error))
        << error;
    return text;
}

class SaveFormatFixtureInGame : public FlowTest {};

// Read and written again, a fixture comes out with all it said: nothing lost, nothing changed.
TEST(SaveFormatFixture, EveryPastFormatReadsAndWritesBackWhatItSaid) {
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string text = fixtureText(fixture.file);
        SaveData save;
        std::string error;
        ASSERT_TRUE(readSaveDocument(text, save, error)) << error;
        EXPECT_EQ(save.totalDays, fixture.totalDays);
        EXPECT_EQ(save.placedLbs.size(), fixture.buildings);
        EXPECT_EQ(std::count_if(save.placedLbs.begin(), save.placedLbs.end(),
                                [](const LbRef& lb) { return lb->constCompleted; }),
                  fixture.finished);
        EXPECT_EQ(save.items.treasury, fixture.treasury);
        EXPECT_EQ(save.campaign.campName, "Abdju campaign");

        std::string written;
        ASSERT_TRUE(writeSaveDocument(save, written, error)) << error;
        EXPECT_TRUE(documentHolds(written, text));
    }
}

// The fixture of the format this game writes is what it writes: read and written again, it comes
// out byte for byte, checksum and all. A new format without its fixture fails here.
TEST(SaveFormatFixture, TodaysFormatHasAFixtureThatWritesBackByteForByte) {
    const std::string text =
        fixtureText("save_format_" + std::to_string(saveFormatVersion) + ".sav");
    SaveData save;
    std::string error;
    ASSERT_TRUE(readSaveDocument(text, save, error)) << error;
    std::string written;
    ASSERT_TRUE(writeSaveDocument(save, written, error)) << error;
    EXPECT_TRUE(written == text);
}

// The game starts from a fixture as from its own save, and saves it again as it was.
TEST_F(SaveFormatFixtureInGame, TheGameContinuesFromEveryPastFormat) {
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string text = fixtureText(fixture.file);
        const auto file = saveFile("Abdju", GlobalScript::currentSave);
        std::string error;
        ASSERT_TRUE(platform::writeFileAtomically(file, text, error)) << error;
        settings().setString(GlobalScript::recentSaveKey, file.string());
        restart();

        EXPECT_EQ(scene->log().lines().back(),
                  "Loaded '" + file.filename().string() + "' successfully");
        EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
        EXPECT_EQ(TimeScript::r->totalDays, fixture.totalDays);
        EXPECT_EQ(cs().placedLbs.size(), fixture.buildings);
        EXPECT_EQ(items().treasury, fixture.treasury);
        std::string written;
        ASSERT_TRUE(writeSaveDocument(currentSaveData(), written, error)) << error;
        EXPECT_TRUE(documentHolds(written, text));
    }
}

}  // namespace
}  // namespace nc::test
