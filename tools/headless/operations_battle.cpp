#include <string>

#include "operations.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

NewBattleScript& battle() {
    return *NewBattleScript::r;
}

}  // namespace

void registerBattleOperations(OperationRegistry& reg) {
    // The conflict as the world fills it in the battle month, spelled out, then the screen.
    reg.add("NewBattleScript.prepareBattle",
            "battleType:uint8 enemyCity:uint8 playerAxemen:int playerArchers:int "
            "enemyAxemen:int enemyArchers:int defenses:int",
            act([](const Args& a) {
                auto& cd = WorldScript::r->conflictData;
                if (a.byte(1) >= WorldScript::r->cities().size()) {
                    throw ScriptError("the world has no city " + std::to_string(a.integer(1)));
                }
                cd.battleType = a.byte(0);
                cd.enemyCity = a.byte(1);
                cd.playerAxemen = a.integer(2);
                cd.playerArchers = a.integer(3);
                cd.enemyAxemen = a.integer(4);
                cd.enemyArchers = a.integer(5);
                cd.defenses = a.integer(6);
                battle().prepareBattle(cd);
            }));
    reg.add("NewBattleScript.mainButtonFunc", "",
            act([](const Args&) { battle().mainButtonFunc(); }));
    reg.add("NewBattleScript.bribeButtonFunc", "",
            act([](const Args&) { battle().bribeButtonFunc(); }));
    reg.add("NewBattleScript.openInfo", "", act([](const Args&) { battle().openInfo(); }));
    reg.add("NewBattleScript.closeInfo", "", act([](const Args&) { battle().closeInfo(); }));
    reg.add("NewBattleScript.getBribeAmount", "", [](const Args&) -> std::optional<std::string> {
        return std::to_string(battle().getBribeAmount());
    });
}

}  // namespace nc::headless
