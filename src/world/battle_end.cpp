/*
 * Closes a battle in two stages. endBattle freezes the fight, works out whether the player won,
 * and plays the banner and the losers' departure; leaveBattle, run from the main button once
 * battleStage is 2, books the losses and applies the consequences. The result travels between them
 * in WorldScript's conflictData, which handleBattleOutcome may wipe, so whatever depends on it is
 * done before that call.
 */
#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Clears the soldier of the first barracks (or archery range) whose soldier had joined the army,
// so that it trains a new one. A soldier still waiting on its pop-up did not fight.
void freeTrainingPlace(int type) {
    // Stops at the first match, so one call stands for one fallen soldier; without a match nothing
    // changes.
    for (const LbRef& lb : ConstructionScript::r->placedLbs) {
        if (lb->type == type && soldierJoined(*lb)) {
            lb->storedProduce = 0;
            return;
        }
    }
}

void growBanner(ResultBannerView& banner, double from, double to) {
    platform::Scheduler::TweenOptions options;
    options.duration = NewBattleScript::bannerGrowth;
    // The shared tag lets prepareBattle cancel a banner still growing when another battle is set
    // up.
    options.tag = NewBattleScript::tweenTag;
    platform::Services::r->scheduler().tweenValue(
        from, to, options, [&banner](double s) { banner.scale = static_cast<float>(s); });
}

}  // namespace

void NewBattleScript::endBattle(bool attackerWon) {
    battleStage = 2;
    // Stays true until the next prepareBattle, because closeInfo leaves the pause alone outside
    // stage 1.
    paused = true;
    battleUI.mainButton = {true, "Close"};
    auto& banner = battleUI.resultPanel;
    growBanner(banner, banner.scale, 1);
    after(bannerStay, [this] { growBanner(battleUI.resultPanel, 1, 0); });
    // Defences are left out: they never take a turn, so findCurActor never gives them the active
    // tint.
    for (const Unit group : {Unit::attArch, Unit::attAxe, Unit::defArch, Unit::defAxe}) {
        iconOf(group).tint = inactiveCol;
    }

    // The player wins when the winning side is the player's own. A defender whose attackers lose
    // has false == false, which is a win; a bribe ends the battle the same way.
    const bool playerWon = attackerWon == playerIsAttacking;
    WorldScript::r->conflictData.playerWon = playerWon;
    if (playerWon) {
        SoundScript::r->playBattleWin();
        banner.text = enemyBribed ? "Enemy paid off!" : "Victory!";
    } else {
        SoundScript::r->playBattleLoose();
        banner.text = "Defeat!";
    }

    if (attackerWon) {
        moveAttackers(140);
        after(losersLeave, [this] { deactivateDefIcons(); });
    } else {
        moveAttackers(-50);
        after(losersLeave, [this] { deactivateAttIcons(); });
    }
}

void NewBattleScript::deactivateAttIcons() {
    battleUI.attackingArchersIcon.shown = false;
    battleUI.attackingAxemenIcon.shown = false;
}

void NewBattleScript::deactivateDefIcons() {
    battleUI.defendingArchersIcon.shown = false;
    battleUI.defendingAxemenIcon.shown = false;
    battleUI.defendingDefensesIcon.shown = false;
}

void NewBattleScript::leaveBattle() {
    auto& world = *WorldScript::r;
    auto& cd = world.conflictData;
    auto& time = *TimeScript::r;
    battleUI.shown = false;
    cd.returnMonth = time.totalMonths + 2;

    // The enemy may lose a soldier or two, unless the player ran from a battle of its own.
    if (battleType == 4 || !retreated) {
        auto& random = platform::Services::r->random();
        // Given an even draw from 0 to 1, half the battles cost the enemy nothing more, 12.5
        // percent take the first branch and 37.5 percent the second.
        if (random.value() < 0.5) {
            if (random.value() < 0.25) {
                world.changeMilStr(enemyCity, -1, 0, 0);
            } else {
                world.changeMilStr(enemyCity, -1, -1, 0);
            }
        }
    }

    const auto& axemen = playerIsAttacking ? attAxemen : defAxemen;
    const auto& archers = playerIsAttacking ? attArchers : defArchers;
    // Losses are those sent minus those still standing: 10 axemen with 7 left gives 3. armyReturns
    // later subtracts the same figure to count who came home.
    cd.playerAxemenLosses = cd.playerAxemen - static_cast<int>(axemen.size());
    cd.playerArcherLosses = cd.playerArchers - static_cast<int>(archers.size());
    cd.battleMonth = -1;
    auto& store = *InventoryScript::r;
    store.changeAxemen(-cd.playerAxemenLosses);
    store.changeArchers(-cd.playerArcherLosses);
    // Each loss frees one place, so as many new soldiers can be trained as fell, as far as
    // matching buildings exist.
    for (int i = 0; i < cd.playerAxemenLosses; ++i) {
        freeTrainingPlace(bld::barracks);
    }
    for (int i = 0; i < cd.playerArcherLosses; ++i) {
        freeTrainingPlace(bld::archeryRange);
    }

    // For battle types from 4 up this can replace conflictData with a fresh record, and cd refers
    // to that same object. The losses above must therefore be settled first.
    world.handleBattleOutcome();
    // The fallen soldiers and a bribe's gold leave the store: the goals read what is left.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(0);
    time.returnPausePlay();
}

}  // namespace nc
