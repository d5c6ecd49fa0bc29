/*
 * Applies the results of the battles an enemy brought to the player: a raid, a conquest, or the
 * player's attempt to shake off an overlord. handleBattleOutcome picks the method by battle type,
 * and each one branches on playerWon, which endBattle has set. A lost raid takes from
 * InventoryScript's store, a lost conquest turns the enemy city into the overlord with type 4, and
 * winning free sets that city to type 3. Losing the last kind ends the game instead of changing
 * any city.
 */
#include <algorithm>
#include <utility>

#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/goods.hpp"
#include "records/rounding.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// What raiders carry off besides gold: half of one stockpile, the one that weighs most once
// the dearer goods count for more than their bulk. "nothing" when the store is bare.
std::pair<std::string, int> plunderedGood(const Items& store) {
    std::pair<std::string, int> taken{"nothing", 0};
    if (store.foodStockpile >= 1) {
        // Integer halves round down, so a store with 1 food and nothing else yields "food" with an
        // amount of 0.
        taken = {"food", store.foodStockpile / 2};
    }
    static constexpr std::pair<const char*, double> tempting[] = {
        {"linnen", 1.1}, {"pottery", 1.2}, {"clay", 1.3},     {"stone", 1.4},
        {"brick", 1.6},  {"copper", 2.0},  {"sculpture", 2.2}};
    for (const auto& [name, factor] : tempting) {
        // The pointer is used unchecked, so each name in the table has to be one that stockpileOf
        // knows.
        const int held = *store.stockpileOf(name);
        if (held * factor > taken.second) {
            taken = {name, held / 2};
        }
    }
    return taken;
}

// The record of the player's own city, as the tribute reads it.
const City& tributeCity(const std::vector<City>& list) {
    const auto it =
        std::find_if(list.begin(), list.end(), [](const City& c) { return c.type == 0; });
    // Falls back to the first record when no city has type 0, so the list must not be empty.
    return it == list.end() ? list.front() : *it;
}

}  // namespace

void WorldScript::aiRaidEffects() {
    auto& inventory = *InventoryScript::r;
    // A raid beaten off costs the store nothing; only the message is shown.
    if (conflictData.playerWon) {
        UIScript::r->message("Raid averted!",
                             "Our city has been spared! The enemy army was turned back, getting "
                             "none of our valuable resources!",
                             0, "", false);
        return;
    }
    // Four fifths of the treasury are taken: 105 gold loses 84. A treasury below zero gives 0, so
    // raiders never add gold by taking a negative sum.
    const int gold = std::max(0, roundHalfEven(inventory.items.treasury * 0.8));
    // Both parts of the plunder are settled before the store changes, and the good's name is a
    // copy, so the message can still use them afterwards.
    const auto [good, amount] = plunderedGood(inventory.items);
    inventory.changeTreasury(-gold, true);
    if (amount > 0) {
        inventory.changeStockpile(good, -amount, true);
    }
    UIScript::r->message("Raid!",
                         "The raiders have pillaged our city, stealing " + std::to_string(gold) +
                             " gold and " + std::to_string(amount) + " " + good +
                             " from us! We must do our best to recover from this terrible "
                             "setback!",
                         0, "", false);
}

void WorldScript::aiConquestEffects() {
    City& enemy = cities().at(conflictData.enemyCity);
    if (conflictData.playerWon) {
        UIScript::r->message("Conquest averted!",
                             "The enemy army was turned back, thus halting " + enemy.name +
                                 "'s ambition for more land to call its own.",
                             0, "", false);
        return;
    }
    enemy.type = 4;
    // The player's city has left the kingdom, so its banner comes down. A missing city or an index
    // beyond the icons is passed over.
    if (const City* player = getPlayerCity(); player && player->index < citiesContainer.size()) {
        citiesContainer[player->index].kingdomBannerShown = false;
    }
    // A hostile overlord starts again at 1, while an opinion of 0 or more is kept.
    if (enemy.opinion < 0) {
        enemy.opinion = 1;
    }
    const City& home = tributeCity(cities());
    // A home city without a first sale good is asked for gold instead.
    const std::string tribute = home.sellTypeA.empty() ? "gold" : home.sellTypeA;
    UIScript::r->message("Defeat!",
                         "The army from " + enemy.name +
                             " has conquered our city! We must now pay them an annual tribute "
                             "of " +
                             std::to_string(home.tributeAmount) + " " + tribute + " " +
                             UIScript::r->getTxtSprite(tribute) + " Oh the shame!",
                         0, "", false);
    // Comes last, so that the goals see the new overlord.
    GlobalScript::r->checkgoals();
}

void WorldScript::aiOustEffects() {
    if (!conflictData.playerWon) {
        // gameOver starts the episode again, so this returns at once and leaves the cities alone.
        // handleBattleOutcome skips its own updates in this case as well.
        GlobalScript::r->gameOver(0);
        return;
    }
    UIScript::r->message("Imperial return!",
                         "We sent our old barbaric overlord marching back to their lands defeated "
                         "and humiliated. They have therefore been forced to release us back into "
                         "the kingdom! We are once again among civilized people.",
                         0, "", false);
    cities().at(conflictData.enemyCity).type = 3;
}

}  // namespace nc
