#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "records/rounding.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc {

void WorldScript::moveToBattle() {
    if (conflictData.enemyCity >= cities().size()) {
        // No battle can be fought against a city the world does not have: the conflict is void.
        conflictData = ConflictData{};
        return;
    }
    ConstructionScript::r->cancelBld();
    SoundScript::r->playBattlePopup();
    TimeScript::r->forcePause();
    const Items& store = InventoryScript::r->items;
    conflictData.playerAxemen = store.axemen;
    conflictData.playerArchers = store.archers;
    const City& enemy = cities()[conflictData.enemyCity];
    const bool enemyAttacks = conflictData.battleType >= 4;
    if (conflictData.battleType == 4) {
        // Raiders leave a quarter of the city's army at home.
        conflictData.enemyAxemen = roundHalfEven(enemy.axemen * 0.75);
        conflictData.enemyArchers = roundHalfEven(enemy.archers * 0.75);
    } else {
        conflictData.enemyAxemen = enemy.axemen;
        conflictData.enemyArchers = enemy.archers;
    }
    conflictData.defenses = enemyAttacks ? getPlayerDefenses() : enemy.defenses;
    SoundScript::r->playButtonPress();
    NewBattleScript::r->prepareBattle(conflictData);
}

void WorldScript::testNewBattleSystem() {
    conflictData.enemyCity = 2;
    conflictData.battleType = 5;
    conflictData.battleMonth = TimeScript::r->totalMonths;
    moveToBattle();
}

}  // namespace nc
