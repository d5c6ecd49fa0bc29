/*
 * Registers the operations for dispatching armies, raids and the outcomes of battles. Dispatch and
 * raid handlers call the world directly, while those that apply an outcome go through withEnemy,
 * which first checks that the conflict refers to an existing city. The conflict itself is stored
 * in WorldScript, so it must be set up before an outcome is run.
 */
#include <string>

#include "operations.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

// Yields the current world on each call and requires r to be set by then.
WorldScript& world() {
    return *WorldScript::r;
}

// The outcome rules read the conflict's city; from a script the conflict may have none.
WorldScript& withEnemy() {
    WorldScript& w = world();
    // enemyCity is an index into the city list, so it must be below the size: with 10 cities, 9
    // passes and 10 throws. Stopping here keeps the outcome functions from starting with an index
    // past the end.
    if (w.conflictData.enemyCity >= w.cities().size()) {
        throw ScriptError("the conflict has no enemy city (conflictData.enemyCity " +
                          std::to_string(w.conflictData.enemyCity) + ")");
    }
    return w;
}

}  // namespace

void registerWarOperations(OperationRegistry& reg) {
    reg.add("WorldScript.displayDispatchPanel", "type:int",
            act([](const Args& a) { world().displayDispatchPanel(a.integer(0)); }));
    reg.add("WorldScript.dispatch", "", act([](const Args&) { world().dispatch(); }));
    reg.add("WorldScript.cancelDispatch", "", act([](const Args&) { world().cancelDispatch(); }));
    reg.add("WorldScript.moveToBattle", "", act([](const Args&) { world().moveToBattle(); }));
    reg.add("WorldScript.testNewBattleSystem", "",
            act([](const Args&) { world().testNewBattleSystem(); }));
    reg.add("WorldScript.customRaid", "months:int city:int",
            act([](const Args& a) { world().customRaid(a.integer(0), a.integer(1)); }));
    // From here on the handlers use withEnemy. It returns the same world object, so the check runs
    // on every call, just before the effect.
    reg.add("WorldScript.handleBattleOutcome", "",
            act([](const Args&) { withEnemy().handleBattleOutcome(); }));
    reg.add("WorldScript.armyReturns", "", act([](const Args&) { withEnemy().armyReturns(); }));
    reg.add("WorldScript.playerRaidEffects", "",
            act([](const Args&) { withEnemy().playerRaidEffects(); }));
    reg.add("WorldScript.playerConquestEffects", "",
            act([](const Args&) { withEnemy().playerConquestEffects(); }));
    reg.add("WorldScript.playerQuellEffects", "",
            act([](const Args&) { withEnemy().playerQuellEffects(); }));
    reg.add("WorldScript.aiRaidEffects", "", act([](const Args&) { withEnemy().aiRaidEffects(); }));
    reg.add("WorldScript.aiConquestEffects", "",
            act([](const Args&) { withEnemy().aiConquestEffects(); }));
    reg.add("WorldScript.aiOustEffects", "", act([](const Args&) { withEnemy().aiOustEffects(); }));
}

}  // namespace nc::headless
