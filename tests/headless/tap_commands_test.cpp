/*
 * Plays scripts on a city with one finished hut, where a tap chooses the building that the panel
 * calls after it act on. The tests follow an upgrade and a demolition through to the stock and the
 * price text, ask the refusal questions and check that they change nothing, and try collect with
 * and without a pop-up. The shared opening script is put before the commands of a test, so its
 * lines count in the line numbers of error messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "driver.hpp"
#include "driver_fixture.hpp"
#include "scene_fixture.hpp"

namespace nc::headless {
namespace {

// Each run on an empty folder, so that its start does not continue the run before.
class TapCommandsTest : public nc::test::DriverScriptTest {
  protected:
    TapCommandsTest() { freshFolderEachRun = true; }
};

// A finished hut at (44, 28) in Abdju, with the materials to upgrade it, over the tutorial's
// starting stock (30 bricks), once the tutorial is left.
const std::string cityWithAHut = R"(
start
call TutorialScript.leaveTutorial
call TimeScript.returnPausePlay
call ConstructionScript.enterCity "Abdju"
call InventoryScript.changeTreasury 600 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "clay" 10 true
call InventoryScript.changeStockpile "brick" 60 true
call TimeScript.loadTime 0
place "Hut" 44 28
call ConstructionScript.finishAllConst
tick 31
expect /construction/nrOfBldsCompl/0 1
)";

// The upgrade turns building type 0 into type 1 and takes 3 bricks: 30 at the start and 60 added
// leave 87. demolishButtonText is called after updateDemolishPrice, so the text it prints shows
// the price of the upgraded building and not of the hut. The leading true in the output is the
// tap's own answer.
TEST_F(TapCommandsTest, ATapOpensTheBuildingForThePanelsButtons) {
    const int status = run(cityWithAHut + R"(
tap "44 28"
call ConstructionScript.upDownGradeBld 1
expect /construction/nrOfBlds/0 0
expect /construction/nrOfBlds/1 1
expect /save/items/brickStockpile 87
call ConstructionScript.updateDemolishPrice
call ConstructionScript.demolishButtonText
call ConstructionScript.demolishBld
expect /construction/nrOfBlds/1 0
)");
    EXPECT_EQ(status, Driver::finished) << err.str();
    // The abode's price: 10 div 4 + 1 gold and its 3 bricks div 3.
    EXPECT_EQ(out.str(),
              "true\n\"Demolish<size=28>\\n<color=#CD6868>-3 <sprite=8><color=#5A9642>   +1 "
              "<sprite=4>\\n\"\n");
}

// A null answer means that nothing stands in the way, as for the upgrade to type 1, which the test
// before carries out. A record means a refusal, and its texts may all be empty, as the one from
// confirmRefusal is. The two expects at the end show that the hut still stands and is still the
// tapped building.
TEST_F(TapCommandsTest, TheButtonsQuestionsAnswerWithoutActing) {
    const int status = run(cityWithAHut + R"(
tap "44 28"
call ConstructionScript.upDownGradeRefusal -1
call ConstructionScript.upDownGradeRefusal 1
call ConstructionScript.demolishRefusal
call ConstructionScript.confirmRefusal
call ConstructionScript.buildButtonBlocker 12
expect /construction/nrOfBlds/0 1
expect /construction/currentLb "44 28"
)");
    EXPECT_EQ(status, Driver::finished) << err.str();
    EXPECT_EQ(out.str(),
              "true\n"  // the tap
              "{\"infoBox\":\"\",\"xAdj\":0,\"yAdj\":0,\"log\":\"upDownGradeBld: there is no "
              "building type -1\"}\n"
              "null\n"
              "null\n"
              "{\"infoBox\":\"\",\"xAdj\":0,\"yAdj\":0,\"log\":\"\"}\n"
              "\"\"\n");
}

TEST_F(TapCommandsTest, CollectOnlyWhereAPopUpShows) {
    EXPECT_EQ(run(cityWithAHut + "collect \"44 28\"\n"), Driver::scriptError);
    EXPECT_EQ(err.str(), "error: line 15: the building \"44 28\" shows no collect pop-up\n");

    // An empty pop-up is tapped away.
    EXPECT_EQ(run(cityWithAHut + "call UIScript.newCollectPop \"44 28\"\ncollect \"44 28\"\n"
                                 "expect /ui/bldPops []\n"),
              Driver::finished)
        << err.str();
}

TEST_F(TapCommandsTest, UnknownBuildingsAndDepositsAreScriptErrors) {
    // The ids and kinds are well-formed text that matches nothing in the game, while the bare
    // collect lacks its id and is answered with its usage.
    const std::pair<std::string, std::string> cases[] = {
        {"start\ntap \"1 1\"\n", "error: line 2: no building has the id \"1 1\""},
        {"start\ncollect\n", "error: line 2: usage: collect ID"},
        {"start\ncall ResourceLocalScript.tap \"sand\"\n",
         "error: line 2: there is no deposit kind \"sand\": fertile, stone, fish, forest, copper "
         "or greatProj"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(run(script), Driver::scriptError) << script;
        EXPECT_EQ(err.str(), message + "\n") << script;
    }
    // The same call with a kind from the list runs to the end, so the refusal above is due to the
    // name and not to the operation or the moment it is called.
    EXPECT_EQ(run("start\ncall ResourceLocalScript.tap \"stone\"\n"), Driver::finished);
}

}  // namespace
}  // namespace nc::headless
