#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/flow_fixture.hpp"
#include "campaign/save_load.hpp"
#include "platform/atomic_file.hpp"
#include "save/save_file_document.hpp"

namespace nc::test {
namespace {

using Json = rapidjson::Value;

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

std::string fixtureText(const Fixture& fixture) {
    std::string text;
    std::string error;
    EXPECT_TRUE(platform::readWholeFile(
        std::filesystem::path(NILECREST_TEST_DATA_DIR) / fixture.file, text, error))
        << error;
    return text;
}

bool isTable(const Json& value) {
    return value.IsObject() && value.MemberCount() == 2 && value.HasMember("fields") &&
           value.HasMember("rows");
}

// Whether `whole` says all that `part` says: the same values under the same names, a table's
// columns found by their field names. A later format's document holds its fixture so.
::testing::AssertionResult holds(const Json& whole, const Json& part, const std::string& where) {
    if (isTable(part) && isTable(whole)) {
        const Json& fields = part["fields"];
        const Json& rows = part["rows"];
        const Json& wholeRows = whole["rows"];
        if (rows.Size() != wholeRows.Size()) {
            return ::testing::AssertionFailure() << where << ": another number of rows";
        }
        for (rapidjson::SizeType f = 0; f < fields.Size(); ++f) {
            const std::string name = fields[f].GetString();
            const Json& wholeFields = whole["fields"];
            rapidjson::SizeType at = 0;
            while (at < wholeFields.Size() && wholeFields[at] != fields[f]) {
                ++at;
            }
            if (at == wholeFields.Size()) {
                return ::testing::AssertionFailure() << where << ": no field " << name;
            }
            for (rapidjson::SizeType r = 0; r < rows.Size(); ++r) {
                const auto result = holds(wholeRows[r][at], rows[r][f],
                                          where + "[" + std::to_string(r) + "]." + name);
                if (!result) {
                    return result;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (part.IsObject() && whole.IsObject()) {
        for (const auto& member : part.GetObject()) {
            const std::string name = member.name.GetString();
            const auto found = whole.FindMember(member.name);
            if (found == whole.MemberEnd()) {
                return ::testing::AssertionFailure() << where << ": no field " << name;
            }
            const auto result = holds(found->value, member.value, where + "." + name);
            if (!result) {
                return result;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (part.IsArray() && whole.IsArray() && part.Size() == whole.Size()) {
        for (rapidjson::SizeType i = 0; i < part.Size(); ++i) {
            const auto result = holds(whole[i], part[i], where + "[" + std::to_string(i) + "]");
            if (!result) {
                return result;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (whole == part) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << where << ": another value";
}

::testing::AssertionResult holdsContent(const std::string& document, const std::string& fixture) {
    rapidjson::Document whole;
    rapidjson::Document part;
    whole.Parse(document.data(), document.size());
    part.Parse(fixture.data(), fixture.size());
    return holds(whole["content"], part["content"], "content");
}

class SaveFormatFixtureInGame : public FlowTest {};

// Read and written again, a fixture comes out with all it said: nothing lost, nothing changed.
TEST(SaveFormatFixture, EveryPastFormatReadsAndWritesBackWhatItSaid) {
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string text = fixtureText(fixture);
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
        EXPECT_TRUE(holdsContent(written, text));
    }
}

// The game starts from a fixture as from its own save, and saves it again as it was.
TEST_F(SaveFormatFixtureInGame, TheGameContinuesFromEveryPastFormat) {
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string text = fixtureText(fixture);
        const auto file = saveFile("Abdju", GlobalScript::currentSave);
        std::string error;
        ASSERT_TRUE(platform::writeFileAtomically(file, text, error)) << error;
        settings().setString(GlobalScript::recentSaveKey, file.string());
        restart();

        EXPECT_EQ(scene->log().lines().back(), "Loaded '" + file.string() + "' successfully");
        EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
        EXPECT_EQ(TimeScript::r->totalDays, fixture.totalDays);
        EXPECT_EQ(cs().placedLbs.size(), fixture.buildings);
        EXPECT_EQ(items().treasury, fixture.treasury);
        std::string written;
        ASSERT_TRUE(writeSaveDocument(currentSaveData(), written, error)) << error;
        EXPECT_TRUE(holdsContent(written, text));
    }
}

}  // namespace
}  // namespace nc::test
