/*
 * Tests the script driver from its smallest part to the whole. The tokenizer is called on single
 * lines, then whole scripts run through the fixture, where expect lines check the game's state and
 * the test checks the status and the printed text. One test hands the driver a scene it made
 * itself. The last tests build the state document directly and compare it with the help records,
 * so that the paths a script can read and the help stay in step.
 */
#include <gtest/gtest.h>
#include <rapidjson/pointer.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "driver.hpp"
#include "driver_fixture.hpp"
#include "panel_records.hpp"
#include "scene_fixture.hpp"
#include "script_tokens.hpp"
#include "state_document.hpp"

namespace nc::headless {
namespace {

TEST(ScriptTokens, BlanksQuotesEscapesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    // Blanks separate tokens except inside quotes, and a # starts a comment only outside them.
    // Inside quotes a backslash may stand before a quote or another backslash. An empty pair of
    // quotes is a token of its own, while an empty line gives no tokens and is still no error.
    const Case cases[] = {
        {"tick 31", {"tick", "31"}},
        {"  call  UIScript.infoBox \"Not enough gold!\" 0 0  ",
         {"call", "UIScript.infoBox", "Not enough gold!", "0", "0"}},
        {"tap \"12 40\" # a hut", {"tap", "12 40"}},
        {"expect /ui/infoBox/text \"say \\\"hi\\\" \\\\\"",
         {"expect", "/ui/infoBox/text", "say \"hi\" \\"}},
        {"call X.y \"a#b\"", {"call", "X.y", "a#b"}},
        {"# only a comment", {}},
        {"", {}},
        {"call X.y \"\"", {"call", "X.y", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> tokens;
        std::string error;
        ASSERT_TRUE(tokenizeLine(c.line, tokens, error)) << c.line << ": " << error;
        EXPECT_EQ(tokens, c.tokens) << c.line;
    }
    // Three ways to fail: a quote that never closes, a backslash before a letter it cannot escape,
    // and a closing quote with more text glued to it. Each must also leave a reason in error.
    for (const char* bad : {"call X.y \"open", "call X.y \"bad \\n escape\"", "x \"a\"b"}) {
        std::vector<std::string> tokens;
        std::string error;
        EXPECT_FALSE(tokenizeLine(bad, tokens, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

using DriverTest = nc::test::DriverScriptTest;

TEST_F(DriverTest, PlaysTheClockAndTheStore) {
    // The first pausePlay stops the clock, so 40 ticks leave day 0; after the second, 31 ticks
    // pass the end of a 30-day month and reach month 2. changeSpeed brings the seconds per day
    // from 0.3 to 0.075, four times as fast. Day 375 is one year of 360 days and 15 more. The 12
    // clay added to 60 give 72, and the total of 152 goes to 164.
    const int status = run(R"(
start
call TutorialScript.leaveTutorial
call TimeScript.returnPausePlay
call TimeScript.loadTime 0
call TimeScript.pausePlay
tick 40
expect /time/totalDays 0
expect /ui/panels/pausePanel/shown true
call TimeScript.pausePlay
tick 31
expect /time/totalMonths 1
expect /time/currentMonth 2
call TimeScript.changeSpeed
expect /time/timeSpeed 0.075
expect /ui/panels/timeButton/speedText "Fast speed"
call TimeScript.loadTime 375
expect /time/totalYears 1
expect /time/currentDay 15
call InventoryScript.changeStockpile "clay" 12 true
call InventoryScript.checkItem "clay"
call InventoryScript.checkItem "axemen"
expect /save/items/clayStockpile 72
expect /ui/panels/storagePanel/totalText "164"
call InventoryScript.throwResource "copper"
expect /ui/infoBox/text "Nothing to throw!"
expect /audio/played/0 "playInfoBox"
expect /log/5 "No match on type ' axemen ' will return 0"
call TimeScript.getMonthName 11
)");
    // The three printed lines are the answers of the two checkItem calls and of getMonthName,
    // which counts months from 0. The other calls in the script print nothing.
    EXPECT_EQ(status, Driver::finished) << err.str();
    // Over the tutorial's starting stock: 60 clay, 152 goods in all.
    EXPECT_EQ(out.str(), "72\n0\n\"December\"\n");
}

TEST_F(DriverTest, PlaysAGivenSceneAndLeavesItRunning) {
    // The test owns this scene and the options carry only a raw pointer to it, so it is declared
    // before the driver and outlives it.
    auto scene = std::make_unique<Scene>(test::sceneOptions(folder.path()));
    DriverOptions options;
    options.dataFolder = folder.path();
    options.scene = scene.get();
    Driver driver(options, out, err);
    // No start needed; a start in the script keeps the game's own scene.
    std::istringstream in(
        "call InventoryScript.changeStockpile \"clay\" 7 true\nstart\n"
        "expect /save/items/clayStockpile 7\n");
    EXPECT_EQ(driver.run(in), Driver::finished) << err.str();
    // Scene::r still points to the caller's scene, so the start in the script put no other in its
    // place and the end of the run did not take it down. The clay set before that start also kept
    // its 7.
    EXPECT_EQ(Scene::r, scene.get());
}

// The settings commands run while no game exists yet. freshFolderEachRun stays false here, so the
// second script, which sets nothing, can find musicOff only in what the first left in the folder.
TEST_F(DriverTest, SettingsBeforeStartAreFoundByTheGame) {
    EXPECT_EQ(run("settings musicOff 1\nsettings Abdju \"Abdju_0.sav\"\nstart\n"
                  "expect /settings/musicOff 1\nexpect /settings/Abdju \"Abdju_0.sav\"\n"),
              Driver::finished)
        << err.str();
    // A new run on the same folder still has them.
    EXPECT_EQ(run("start\nexpect /settings/musicOff 1\n"), Driver::finished) << err.str();
}

// The first script makes a save at day 40 of the campaign, which the second must continue although
// the settings can no longer be read. There, startCampButton on a campaign under way only opens
// the question: cancelRestart closes it and leaves day 40 alone, and only startCamp after a second
// press sets the game back to day 0.
TEST_F(DriverTest, AScriptSeesTheDamagedSettingsAndAnswersTheQuestionBeforeARestart) {
    ASSERT_EQ(run(R"(
start
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCampButton
call GlobalScript.closeEpisodePanel
tick 40
call GlobalScript.save 0
)"),
              Driver::finished)
        << err.str();
    // Opening the stream empties the old file, and the text put in its place lacks the closing
    // brace, so it cannot be parsed as JSON.
    std::ofstream(folder.path() / "settings.json") << "{\"recentSave\": 3";
    EXPECT_EQ(run(R"(
start
expect /save/campaign/campName "Abdju campaign"
expect /time/totalDays 40
expect /ui/messages/0/title "Settings damaged"
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCampButton
expect /ui/panels/campSelection/confirmPanelShown true
call GlobalScript.cancelRestart
expect /ui/panels/campSelection/confirmPanelShown false
expect /time/totalDays 40
call GlobalScript.startCampButton
call GlobalScript.startCamp
expect /time/totalDays 0
)"),
              Driver::finished)
        << err.str() << out.str();
}

// A pointer that leads nowhere counts as a failed expect and not as a script error, so both
// scripts end with the same status. The message names the found value first, or says that it is
// missing.
TEST_F(DriverTest, AFailedExpectStopsWithItsLineAndBothValues) {
    EXPECT_EQ(run("start\nexpect /time/totalDays 3\ntick\n"), Driver::expectFailed);
    EXPECT_EQ(err.str(), "expect failed: line 2: /time/totalDays is 0, expected 3\n");
    EXPECT_EQ(run("start\nexpect /time/nothing 3\n"), Driver::expectFailed);
    EXPECT_EQ(err.str(), "expect failed: line 2: /time/nothing is missing, expected 3\n");
}

TEST_F(DriverTest, ScriptErrorsStopWithStatusTwo) {
    // Each script has one fault, and the error text is compared whole. The faults come from
    // different stages: no game started, an unknown command or operation, a wrong argument count
    // or type, a value out of range, and a line that cannot be split. A bare expected value has to
    // be a JSON literal such as true or 3; text is written in quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"tick\n", "error: line 1: tick needs a started game: put \"start\" before it"},
        {"start\nfly away\n", "error: line 2: unknown command fly"},
        {"start\ncall TimeScript.fly\n", "error: line 2: unknown operation TimeScript.fly"},
        {"start\ncall TimeScript.loadTime\n",
         "error: line 2: TimeScript.loadTime takes 1 argument(s), not 0"},
        {"start\ncall TimeScript.loadTime ten\n",
         "error: line 2: argument tDays of TimeScript.loadTime must be an int, not \"ten\""},
        {"start\ntick -3\n", "error: line 2: the tick count must not be negative"},
        {"start\nexpect /time/play yes\n", "error: line 2: \"yes\" is not a JSON literal"},
        {"start\ndump time\n", "error: line 2: \"time\" is not a JSON pointer"},
        {"start\ncall X.y \"open\n", "error: line 2: a quoted token is not closed"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(run(script), Driver::scriptError) << script;
        EXPECT_EQ(err.str(), std::string(message) + "\n") << script;
    }
}

TEST_F(DriverTest, DumpPrintsOneLineOfJson) {
    // The second dump has no pointer and prints the whole document, which is why the audio part is
    // found in the text below.
    ASSERT_EQ(run("start\ndump /time\ndump\n"), Driver::finished) << err.str();
    const std::string text = out.str();
    // A dump ends with its first newline, so this cuts the time record off from the larger dump
    // after it. Comparing it as text also fixes the order of its fields.
    const auto firstLine = text.substr(0, text.find('\n'));
    // A first start stands on day 0 as every new game does, the clock held under the welcome.
    EXPECT_EQ(
        firstLine,
        "{\"totalDays\":0,\"totalMonths\":0,\"totalYears\":0,\"currentMonth\":1,"
        "\"currentDay\":0,\"play\":false,\"oldPlay\":true,\"forced\":true,\"timeSpeed\":0.3}");
    EXPECT_NE(text.find("\"audio\":{\"played\":"), std::string::npos);
}

}  // namespace
}  // namespace nc::headless

namespace nc::headless {
namespace {

TEST(StateDocument, HelpListsEveryPanelRecord) {
    test::TempFolder folder;
    // buildStateDocument is given only the document to fill, so a scene has to be standing before
    // the call for it to describe.
    Scene scene(test::sceneOptions(folder.path()));
    rapidjson::Document doc;
    buildStateDocument(doc);
    const auto& panels = doc["ui"]["panels"];
    ASSERT_TRUE(panels.IsObject());
    // The check goes one way, from the document to the help: a panel that is listed in the help
    // but absent from the document would not be noticed here.
    for (auto it = panels.MemberBegin(); it != panels.MemberEnd(); ++it) {
        const std::string name = it->name.GetString();
        const auto help = panelHelp();
        const bool listed = std::any_of(
            help.begin(), help.end(), [&](const FieldLister::Panel& p) { return p.name == name; });
        EXPECT_TRUE(listed) << name << " is missing from --help";
    }
}

// The names outside parentheses: the fields of a part's own record.
std::vector<std::string> topLevelNames(const std::string& fields) {
    // For "rows (a b) size" the result is rows and size: the bracket raises depth to 1, where
    // letters and blanks are skipped, and its partner brings it back to 0.
    std::vector<std::string> names;
    int depth = 0;
    std::string word;
    // A word is stored only when a blank follows it, so the added blank is what gets the last name
    // into the list.
    for (const char c : fields + " ") {
        if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
        } else if (c == ' ' && depth == 0) {
            if (!word.empty()) {
                names.push_back(word);
            }
            word.clear();
        } else if (depth == 0) {
            word += c;
        }
    }
    return names;
}

TEST(StateDocument, HelpNamesEveryPartWithTheFieldsTheDocumentHolds) {
    test::TempFolder folder;
    Scene scene(test::sceneOptions(folder.path()));
    rapidjson::Document doc;
    buildStateDocument(doc);
    // This goes from the help to the document, the opposite way to the panel test. A pointer that
    // finds nothing ends the test at once, since the value is read right after.
    for (const auto& part : stateHelp()) {
        const auto* value = rapidjson::Pointer(part.pointer.c_str()).Get(doc);
        ASSERT_NE(value, nullptr) << part.pointer << " is in --help but not in the document";
        if (part.fields.empty()) {
            continue;
        }
        // A list is judged by its first record, which stands for the rest. An empty list is kept
        // as it is and then skipped below, because it is no object.
        const auto& record = value->IsArray() && !value->Empty() ? (*value)[0] : *value;
        if (!record.IsObject()) {
            continue;  // an empty list: its records' fields cannot be seen here
        }
        std::vector<std::string> keys;
        for (auto it = record.MemberBegin(); it != record.MemberEnd(); ++it) {
            keys.emplace_back(it->name.GetString());
        }
        // Both lists are compared in order, so the help must name every field of the record, no
        // others, and in the same sequence.
        EXPECT_EQ(topLevelNames(part.fields), keys) << part.pointer;
    }
}

}  // namespace
}  // namespace nc::headless
