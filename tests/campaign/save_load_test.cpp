/*
 * Checks that a running game survives being saved, stopped and started again, and what plays when
 * its save cannot be used. The save tests build the same game with playAbdju, often change a file
 * or setting in the data folder, restart, and look at the campaign, the clock, the messages and
 * the log. Where the state must match exactly, document() turns it into save text before and
 * after. A damaged running save gives way to the episode's checkpoint, and with neither readable
 * the tutorial campaign comes up. One test stands apart and feeds frame times to the quality
 * choice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "campaign/flow_fixture.hpp"
#include "campaign/save_load.hpp"
#include "platform/atomic_file.hpp"
#include "save/save_file_document.hpp"
#include "save_document_edit.hpp"

namespace nc::test {
namespace {

std::string document() {
    std::string doc;
    std::string error;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so do
    // not compile in a function that returns a string. On failure the test goes on with whatever
    // doc holds.
    EXPECT_TRUE(writeSaveDocument(currentSaveData(), doc, error)) << error;
    return doc;
}

std::string readFile(const std::filesystem::path& file) {
    std::string content;
    std::string error;
    EXPECT_TRUE(platform::readWholeFile(file, content, error)) << error;
    return content;
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomically(file, content, error)) << error;
}

// Changes the content of a save document and gives it a checksum that fits again, so that only
// the change itself is wrong.
std::string withContent(const std::string& doc, const std::function<void(std::string&)>& change) {
    const std::string marker = "\"content\":";
    const auto at = doc.find(marker);
    // The content must be the document's last member, as the final 1 drops only the closing brace.
    // With the marker (10 characters) at 40 in a document of 100, the content starts at 50 and is
    // 49 long, leaving the brace at 99 to be put back at the end.
    std::string content = doc.substr(at + marker.size(), doc.size() - at - marker.size() - 1);
    change(content);
    const std::string old = saveContentChecksum(
        std::string_view(doc).substr(at + marker.size(), doc.size() - at - marker.size() - 1));
    std::string head = doc.substr(0, at);
    // The old checksum is found by its value, so the name of its field does not matter. It is
    // replaced in the head alone, where the content cannot hold a chance match.
    head.replace(head.find(old), old.size(), saveContentChecksum(content));
    return head + marker + content + "}";
}

void replaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A missing text fails the test and leaves this function with the string unchanged, but the
    // caller still carries on.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class SaveLoadTest : public FlowTest {
  protected:
    // Abdju's running save, spoilt by `damage`, is kept aside on the next start (the log saying
    // why), and the episode's checkpoint plays instead; the other files stay as they were.
    void expectCheckpointPlaysInstead(const std::function<std::string(const std::string&)>& damage,
                                      const std::string& reason) {
        // An emptied folder lets this run several times in one test: no .bad file or changed save
        // of an earlier damage is left to satisfy the checks. The restart then brings up the
        // tutorial, whose checkpoint is read below.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        restart();
        playAbdju();
        const auto running = saveFile("Abdju", GlobalScript::currentSave);
        const std::string checkpoint = readFile(saveFile("Abdju", GlobalScript::episodeCheckpoint));
        const std::string tutorial = readFile(saveFile("Zawty", GlobalScript::episodeCheckpoint));
        const std::string bad = damage(readFile(running));
        writeFile(running, bad);

        restart();
        EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
        // Day 0 and no buildings tell the checkpoint from the running save, which stood at day 45
        // with three buildings.
        EXPECT_EQ(TimeScript::r->totalDays, 0);
        EXPECT_TRUE(cs().placedLbs.empty());
        EXPECT_TRUE(hasMessage("Saved game damaged"));
        EXPECT_EQ(readFile(running.string() + ".bad"), bad);
        EXPECT_EQ(readFile(saveFile("Abdju", GlobalScript::episodeCheckpoint)), checkpoint);
        EXPECT_EQ(readFile(saveFile("Zawty", GlobalScript::episodeCheckpoint)), tutorial);
        const auto& lines = scene->log().lines();
        // Only the start of the log line is compared, so an empty reason accepts any cause and a
        // longer one may leave out the end of the message.
        const std::string told = "Could not read '" + running.filename().string() + "': " + reason;
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.starts_with(told); }),
                  lines.end())
            << told;
    }

    // A folder beside the data folder, removed afterwards.
    std::filesystem::path elsewhere() {
        const auto path = folder.path().string() + "-elsewhere";
        std::filesystem::create_directories(path);
        return path;
    }
    void TearDown() override {
        FlowTest::TearDown();
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so cleaning up cannot
        // break off the teardown.
        std::filesystem::remove_all(folder.path().string() + "-elsewhere", ec);
    }

    int typeNamed(const std::string& name) {
        for (const auto& type : cs().bldTypes) {
            if (type.bldName == name) {
                return type.type;
            }
        }
        // The 0 returned after the failure can be a real type, so the caller may go on and place
        // the wrong building; the recorded failure shows the cause.
        ADD_FAILURE() << name;
        return 0;
    }

    // Abdju with a hut, a well and a market that a city's trade reference shares, a month and
    // a half in.
    void playAbdju() {
        startStockedAbdju();
        ASSERT_TRUE(place(typeNamed("Hut"), 44, 28));
        ASSERT_TRUE(place(typeNamed("Well"), 52, 29));
        const LbRef station = place(typeNamed("Market"), 48, 28);
        ASSERT_TRUE(station);
        // The market is now reached both from the placed buildings and from city 1. A load that
        // made one record for each path would look right in the text but split the two.
        station->tradeCity = 1;
        global().currentCampaign.cities.at(1).lb = station;
        WorldScript::r->expeditionData = {5, 7};
        WorldScript::r->waitingInterractions.push_back({"gift1", 3, 2});
        // Months have 30 days here, so 45 ticks end halfway through the second month, with one
        // month rolled and currentMonth at 2.
        for (int day = 0; day < 45; ++day) {
            TimeScript::r->dayTick();
        }
        // Saved by hand, as the clock's own save comes with a month's roll and would not hold day
        // 45.
        global().save(GlobalScript::currentSave);
    }
};

TEST_F(SaveLoadTest, ARoundTripKeepsEverythingAndTheSharedRecordsShared) {
    playAbdju();
    const std::string before = document();
    const int days = TimeScript::r->totalDays;

    restart();
    // Equal documents cover whatever the writer puts out, but not whether two references lead to
    // one object; the pointer checks below are for that.
    EXPECT_EQ(document(), before);
    EXPECT_EQ(TimeScript::r->totalDays, days);
    EXPECT_EQ(TimeScript::r->currentMonth, 2);
    auto& placed = cs().placedLbs;
    ASSERT_EQ(placed.size(), 3u);
    // These are compared as references: an entry that is only an equal copy of a placed building
    // is not found and fails.
    for (const LbRef& lb : cs().workerPrioList) {
        EXPECT_NE(std::find(placed.begin(), placed.end(), lb), placed.end()) << lb->id;
    }
    EXPECT_EQ(global().currentCampaign.cities.at(1).lb, placed[2]);
    // The world must use the campaign's own list of cities, since a copy would miss later changes
    // to the campaign.
    EXPECT_EQ(&WorldScript::r->cities(), &global().currentCampaign.cities);
    EXPECT_EQ(scene->log().lines().back(), "Loaded 'Abdju_0.sav' successfully");

    // A change made through one path is seen through the other.
    global().currentCampaign.cities[1].lb->storedProduce = 3;
    EXPECT_EQ(placed[2]->storedProduce, 3);
}

TEST_F(SaveLoadTest, StoppingAndStartingAgainContinuesWhereItWas) {
    playAbdju();
    TimeScript::r->dayTick();
    global().save(GlobalScript::currentSave);
    const std::string before = document();
    restart();
    EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
    EXPECT_EQ(document(), before);
    // And it plays on: the month rolls and saves again.
    const int month = TimeScript::r->totalMonths;
    // The number of ticks is left open, as the loop stops at the first roll. No save is called
    // after it, so the next restart finds the new month only through the save made by that roll.
    while (TimeScript::r->totalMonths == month) {
        TimeScript::r->dayTick();
    }
    restart();
    EXPECT_EQ(TimeScript::r->totalMonths, month + 1);
}

// A save outside the clock's own (a dispatch, a gift) may fall on a month's last day: loaded, the
// game still stands before that month's roll, so what is due then still comes.
TEST_F(SaveLoadTest, AGameSavedOnTheLastDayOfAMonthStillRollsThatMonth) {
    playAbdju();
    // With the 45 days of playAbdju this makes 60, which is day 30 of the second month. The roll
    // to the next month comes with tick 61, so totalMonths is still 1.
    for (int day = 0; day < 15; ++day) {
        TimeScript::r->dayTick();
    }
    ASSERT_EQ(TimeScript::r->currentDay, 30);
    ASSERT_EQ(TimeScript::r->totalMonths, 1);
    // Replaces the {5, 7} set by playAbdju, so that the expedition is due at the very next roll.
    // If loading took that roll as done, city 5 would stay undiscovered.
    WorldScript::r->expeditionData = {5, 2};
    global().save(GlobalScript::currentSave);
    const std::string before = document();

    restart();
    EXPECT_EQ(document(), before);
    EXPECT_EQ(TimeScript::r->currentDay, 30);
    EXPECT_EQ(TimeScript::r->totalMonths, 1);
    EXPECT_EQ(TimeScript::r->currentMonth, 2);
    TimeScript::r->dayTick();
    EXPECT_EQ(TimeScript::r->totalMonths, 2);
    EXPECT_FALSE(global().currentCampaign.cities.at(5).undiscovered);
    EXPECT_TRUE(hasMessage("Expedition returns!"));
}

TEST_F(SaveLoadTest, ADamagedSaveIsKeptAsideAndTheCheckpointPlays) {
    const std::function<std::string(const std::string&)> damages[] = {
        [](const std::string& doc) { return doc.substr(0, doc.size() / 2); },
        [](const std::string&) { return std::string("this is not a save"); },
        [](const std::string& doc) {
            std::string d = doc;
            const std::string version = "\"version\":";
            // The version stands outside the content that the checksum covers, so this needs no
            // new checksum and the refusal rests on the version alone.
            replaceFirst(d, version + std::to_string(saveFormatVersion),
                         version + std::to_string(saveFormatVersion + 1));
            return d;
        },
        [](const std::string& doc) {
            return withContent(doc, [](std::string& c) {
                // The old value moves to a key of its own: \"authority\":12 becomes
                // \"authority\":5000,\"x\":12. The text stays well-formed JSON, so it is not
                // refused for its syntax.
                replaceFirst(c, "\"authority\":", "\"authority\":5000,\"x\":");
            });
        },
        [](const std::string& doc) {
            return withContent(doc, [](std::string& c) {
                // The list stays well-formed but now starts with an entry for which playAbdju has
                // placed no building.
                replaceFirst(c, "\"workerPrioList\":[\"", "\"workerPrioList\":[\"99 99\",\"");
            });
        },
    };
    int n = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(n++);
        expectCheckpointPlaysInstead(damage, "");
    }
}

// Files that read whole but whose buildings do not fit their city, and a calendar that would
// crash the clock: each is refused as damaged, not restored.
TEST_F(SaveLoadTest, ASaveThatDoesNotFitItsCityIsKeptAsideAndTheCheckpointPlays) {
    using Edit = std::function<void(rapidjson::Value&, rapidjson::Document&)>;
    struct Case {
        const char* what;
        Edit edit;
        const char* reason;
    };
    const Case cases[] = {
        {"a calendar far before its start", [](auto& c, auto&) { c["totalDays"].SetInt(-100000); },
         "totalDays: -100000 is outside"},
        {"a building running off the map",
         [](auto& c, auto&) {
             // Rows are plain arrays, so the edits go by position: 6 and 7 hold the building's
             // place, 10 and 11 its size. At 99 with 5 tiles it would reach 104 on a map of 100,
             // which the reason below spells out.
             auto& hut = row(c["placedLbs"], 0);
             hut[6].SetInt(99);
             hut[7].SetInt(99);
             hut[10].SetInt(5);
             hut[11].SetInt(5);
         },
         "placedLbs[0]: 5 by 5 tiles at (99, 99) run off the city's 100 by 100 tiles"},
        {"a city with no map",
         [](auto& c, auto& doc) {
             row(c["campaign"]["episodes"], 0)[5].SetString("Nowhere", doc.GetAllocator());
         },
         "the city 'Nowhere' has no map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectCheckpointPlaysInstead([&](const std::string& doc) { return resealed(doc, c.edit); },
                                     c.reason);
    }
}

TEST_F(SaveLoadTest, WithNeitherFileReadableTheGameStartsAfresh) {
    playAbdju();
    // The two files fail in different ways: this one is cut-off JSON, the checkpoint is whole JSON
    // but an array. Both must end up beside their old names with .bad added.
    writeFile(saveFile("Abdju", GlobalScript::currentSave), "{");
    writeFile(saveFile("Abdju", GlobalScript::episodeCheckpoint), "[]");
    restart();
    EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
    EXPECT_TRUE(hasMessage("Saved game damaged"));
    EXPECT_EQ(readFile(saveFile("Abdju", GlobalScript::currentSave).string() + ".bad"), "{");
    EXPECT_EQ(readFile(saveFile("Abdju", GlobalScript::episodeCheckpoint).string() + ".bad"), "[]");
}

TEST_F(SaveLoadTest, AFailedSaveKeepsTheOldFileAndTellsThePlayerOnce) {
    playAbdju();
    const auto running = saveFile("Abdju", GlobalScript::currentSave);
    const std::string before = readFile(running);
    // The temporary file's place is taken, as a full disk would refuse it.
    std::filesystem::create_directory(running.string() + ".tmp");
    // The new value makes the state differ from the file. Otherwise an unchanged file would not
    // prove that the save failed, nor a changed one below that it worked.
    items().treasury = 5;
    global().save(GlobalScript::currentSave);
    global().save(GlobalScript::currentSave);
    EXPECT_EQ(readFile(running), before);
    int told = 0;
    for (const auto& card : UIScript::r->messages) {
        // Cards are counted because two failed saves in a row must give a single one; hasMessage
        // could not tell one from two.
        told += card.title == "Saving failed";
    }
    EXPECT_EQ(told, 1);
    EXPECT_NE(scene->log().lines().back().find("Could not write save data for 'Abdju'"),
              std::string::npos);

    // Once saving works again, a later failure is told again.
    std::filesystem::remove(running.string() + ".tmp");
    global().save(GlobalScript::currentSave);
    EXPECT_FALSE(global().saveFailureTold);
    EXPECT_NE(readFile(running), before);
}

TEST_F(SaveLoadTest, APathOutsideTheDataFolderIsNotFollowed) {
    playAbdju();
    const auto outside = elsewhere() / "Abdju_0.sav";
    // The copy outside is a good save and both Abdju files inside are removed, so the stored paths
    // are the only way back to Abdju. Were one followed, Abdju would play instead of the tutorial.
    std::filesystem::copy_file(saveFile("Abdju", GlobalScript::currentSave), outside);
    std::filesystem::remove(saveFile("Abdju", GlobalScript::currentSave));
    std::filesystem::remove(saveFile("Abdju", GlobalScript::episodeCheckpoint));
    settings().setString("recentSave", outside.string());
    settings().setString("Abdju campaign", outside.string());

    restart();
    EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
    global().selectCamp("Abdju campaign");
    EXPECT_FALSE(global().isRestart);
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(SaveLoadTest, AMissingFileGoesOnWithTheNewestSaveAndOnlyAnEmptyFolderStartsTheTutorial) {
    playAbdju();
    global().load("Gone_0.sav", true, "", false);
    EXPECT_EQ(global().currentCampaign.campName, "Abdju campaign");
    // Day 45 shows that the running save was taken as the newest, not Abdju's checkpoint, which
    // stands at day 0.
    EXPECT_EQ(TimeScript::r->totalDays, 45);
    EXPECT_TRUE(hasMessage("Saved game not found"));
    const auto& lines = scene->log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CAN'T FIND FILE: Gone_0.sav"), lines.end());

    global().deleteAllProgressFiles();
    // Without this the card from the first load would still be there and fail the last check.
    UIScript::r->removeAllMessages();
    global().load("Gone_0.sav", true, "", false);
    EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
    EXPECT_FALSE(hasMessage("Saved game not found"));
}

TEST_F(SaveLoadTest, TheFrameRateChoosesTheQuality) {
    struct Case {
        int level;
        int framesPerSecond;
        int chosen;
    };
    // Starting level, frame rate and expected level. The level doubles at 29 frames per second,
    // halves at 19 and stays at 24, while 4 remains 4 even at 29.
    const Case cases[] = {{2, 29, 4}, {2, 19, 1}, {2, 24, 2}, {1, 29, 2}, {4, 19, 2}, {4, 29, 4}};
    for (const auto& c : cases) {
        global().display.qualityLevel = c.level;
        global().checkFps = true;
        // The bound allows ten seconds of frames and one more, 291 at 29 per second, so a check
        // that never finishes fails below rather than looping on.
        for (int frame = 0; frame < 10 * c.framesPerSecond + 1 && global().checkFps; ++frame) {
            // The small addition makes 29 frames add up to slightly more than a second, about
            // 1.0003, where rounding might otherwise leave them just short.
            global().fpsCalc(1.0f / static_cast<float>(c.framesPerSecond) + 1e-5f);
        }
        EXPECT_FALSE(global().checkFps);
        EXPECT_EQ(global().display.qualityLevel, c.chosen) << c.level << " " << c.framesPerSecond;
        EXPECT_EQ(global().diagnostics.qualTxt, std::to_string(c.chosen));
    }
}

TEST_F(SaveLoadTest, DeletingAllProgressEmptiesOnlyTheDataFolder) {
    playAbdju();
    const auto outside = elsewhere() / "keep.txt";
    writeFile(outside, "mine");
    // The link leads out of the data folder, so a deletion that followed it would take keep.txt
    // along. Only the link itself may go.
    std::filesystem::create_symlink(elsewhere(), folder.path() / "link");
    global().deleteAllProgressFiles();
    EXPECT_TRUE(settings().entries().empty());
    EXPECT_FALSE(std::filesystem::exists(saveFile("Abdju", GlobalScript::currentSave)));
    EXPECT_FALSE(std::filesystem::exists(saveFile("Zawty", GlobalScript::episodeCheckpoint)));
    EXPECT_EQ(readFile(outside), "mine");
    restart();
    EXPECT_EQ(global().currentCampaign.campName, "Zawty campaign");
}

}  // namespace
}  // namespace nc::test
