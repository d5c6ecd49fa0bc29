/*
 * Lets a script set up a battle and press the buttons of its screen. prepareBattle fills the
 * world's conflict data from its arguments and the store, then hands it to NewBattleScript, on
 * which the other operations act.
 */
#include <string>

#include "core/inventory_script.hpp"
#include "operations.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

// Looked up at each call, so NewBattleScript::r must be set when an operation runs, but not yet at
// registration.
NewBattleScript& battle() {
    return *NewBattleScript::r;
}

}  // namespace

void registerBattleOperations(OperationRegistry& reg) {
    // The conflict as the battle month fills it, the player's army from the store, then the
    // screen: a battle without the march.
    reg.add("NewBattleScript.prepareBattle",
            "battleType:uint8 enemyCity:uint8 enemyAxemen:int enemyArchers:int defenses:int",
            act([](const Args& a) {
                auto& world = *WorldScript::r;
                // Must come before the conflict data is touched, so that a refused call leaves it
                // as it was. With 5 cities, 4 is the last index accepted and 5 is a script error.
                if (a.byte(1) >= world.cities().size()) {
                    throw ScriptError("the world has no city " + std::to_string(a.integer(1)));
                }
                const Items& store = InventoryScript::r->items;
                // A reference, so the fields are written into the world's own conflict data and
                // remain there after the call.
                auto& cd = world.conflictData;
                cd.battleType = a.byte(0);
                cd.enemyCity = a.byte(1);
                cd.playerAxemen = store.axemen;
                cd.playerArchers = store.archers;
                cd.enemyAxemen = a.integer(2);
                cd.enemyArchers = a.integer(3);
                cd.defenses = a.integer(4);
                battle().prepareBattle(cd);
            }));
    reg.add("NewBattleScript.mainButtonFunc", "",
            act([](const Args&) { battle().mainButtonFunc(); }));
    reg.add("NewBattleScript.bribeButtonFunc", "",
            act([](const Args&) { battle().bribeButtonFunc(); }));
    reg.add("NewBattleScript.openInfo", "", act([](const Args&) { battle().openInfo(); }));
    reg.add("NewBattleScript.closeInfo", "", act([](const Args&) { battle().closeInfo(); }));
    // Not wrapped in act, because act drops the result; here the amount becomes the output line.
    reg.add("NewBattleScript.getBribeAmount", "", [](const Args&) -> std::optional<std::string> {
        return std::to_string(battle().getBribeAmount());
    });
}

}  // namespace nc::headless
