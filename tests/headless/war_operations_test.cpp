/*
 * Plays the military side of the game by script: one test sends an army out through the dispatch
 * panel, the other queues a raid and then asks for a battle outcome that cannot be worked out.
 * Both begin with the same opening, which starts a campaign, adds troops and opens the panel of
 * city 1.
 */
#include <gtest/gtest.h>

#include "driver_fixture.hpp"

namespace nc::test {
namespace {

using WarOperationsTest = DriverScriptTest;

const char* abdjuArmy = R"(start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeAxemen 2
call InventoryScript.changeArchers 1
call WorldScript.openWorld
call WorldScript.openCityPanel 1
)";

// The second displayDispatchPanel call replaces type 1 by type 0, and dispatch goes by the last
// choice, hence battleType 0. The clock is held while the panel is open and released once the army
// marches.
TEST_F(WarOperationsTest, AScriptDispatchesTheArmyThroughThePanel) {
    const std::string script = std::string(abdjuArmy) + R"(call WorldScript.displayDispatchPanel 1
expect /ui/panels/dispatchPanel/shown true
expect /ui/panels/dispatchPanel/typeChoiceShown true
expect /ui/panels/dispatchPanel/tempType 1
call WorldScript.displayDispatchPanel 0
expect /ui/panels/dispatchPanel/tempType 0
expect /time/forced true
call WorldScript.dispatch
expect /ui/panels/dispatchPanel/shown false
expect /save/conflictData/battleType 0
expect /save/conflictData/enemyCity 1
expect /save/conflictData/armyHome false
expect /ui/announcement "Army is marching!"
expect /time/forced false
)";
    EXPECT_EQ(run(script), 0) << out.str() << err.str();
}

TEST_F(WarOperationsTest, AScriptedRaidIsQueuedAndAnOutcomeNeedsAnEnemy) {
    const std::string script = std::string(abdjuArmy) + R"(call WorldScript.customRaid 2 7
expect /save/conflictData/battleType 4
expect /save/waitingInterractions/rows/0/0 "aiAttackWarning"
expect /ui/messages/0/title "Raiders approaching!"
call WorldScript.cancelDispatch
call WorldScript.handleBattleOutcome
)";
    // Status 2 is a script error: the last call finds no enemy city, while the expects before it
    // all held.
    EXPECT_EQ(run(script), 2) << out.str() << err.str();
    EXPECT_NE(err.str().find("the conflict has no enemy city"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace nc::test
