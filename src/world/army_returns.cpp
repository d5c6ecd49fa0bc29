/*
 * Brings the player's army home and, after a won battle of type 0, hands over the loot.
 * armyReturns announces the survivors, lets playerRaidEffects read the conflict record, and only
 * then resets it. The loot is drawn at random, added to InventoryScript's store and told in a
 * message with the same amounts.
 */
#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// What of one produced good the army carries home: a few loads, as far as storage takes them.
int carriedHome(const std::string& type) {
    // With an empty type nothing is drawn or stored, and the 0 keeps this good out of the loot
    // text.
    if (type.empty()) {
        return 0;
    }
    auto& inventory = *InventoryScript::r;
    const int drawn = platform::Services::r->random().range(5, 14);
    const int carried = inventory.largestPossible(static_cast<std::uint8_t>(drawn));
    if (carried > 0) {
        inventory.changeStockpile(type, carried, true);
    }
    return carried;
}

}  // namespace

void WorldScript::armyReturns() {
    const bool won = conflictData.playerWon;
    UIScript::r->message(
        won ? "Victorious soldiers return!" : "Defeated soldiers return!",
        std::string(won ? "Our glorious army is back,  " : "Our humbled army has come back,  ") +
            std::to_string(conflictData.playerAxemen - conflictData.playerAxemenLosses) +
            " <sprite=10>  and " +
            std::to_string(conflictData.playerArchers - conflictData.playerArcherLosses) +
            " <sprite=11>  have returned!",
        0, "", false);
    // Has to run before the resets below: playerRaidEffects finds the raided city through
    // enemyCity, which then becomes 99.
    if (conflictData.battleType == 0) {
        playerRaidEffects();
    }
    conflictData.armyHome = true;
    conflictData.enemyCity = 99;
    conflictData.battleType = 99;
}

void WorldScript::playerRaidEffects() {
    if (!conflictData.playerWon) {
        return;
    }
    const City& raided = cities().at(conflictData.enemyCity);
    const int a = carriedHome(raided.sellTypeA);
    const int b = carriedHome(raided.sellTypeB);
    std::string loot;
    if (a > 0) {
        loot = std::to_string(a) + " " + raided.sellTypeA;
    }
    if (b > 0) {
        loot += (a > 0 ? ", " : "") + std::to_string(b) + " " + raided.sellTypeB;
    }
    int gold = platform::Services::r->random().range(20, 49);
    // The draw starts at 5, so a load of 4 or less means short storage or an empty type. With
    // loads of 3 and 0, a draw of 25 gold becomes 75.
    if (a <= 4 && b <= 4) {
        // Little to carry, so the army took the more coin.
        gold *= 3;
    }
    InventoryScript::r->changeTreasury(gold, true);
    // Two goods read "5 clay, 7 brick, and 30 gold", one reads "5 clay and 30 gold", and none
    // leaves the gold alone.
    if (a > 0 && b > 0) {
        loot += ", and ";
    } else if (a > 0 || b > 0) {
        loot += " and ";
    }
    loot += std::to_string(gold) + " gold";
    UIScript::r->message("Raided loot arrives!",
                         "Our triumphant army has brought with them " + loot +
                             " which was taken by force from " + raided.name + ".",
                         0, "", false);
}

}  // namespace nc
