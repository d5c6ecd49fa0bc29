/*
 * Sets up the battle screen and answers its buttons. prepareBattle turns a conflict record into
 * lists of hit points, one entry per unit, and matching icons; battleStage then decides what the
 * main button does: 0 starts the fight, 1 retreats, and later it leaves. The info panel pauses a
 * running fight, and stoppedAtPause_ records whether the loop has to be restarted. A bribe skips
 * the fight and goes straight to endBattle.
 */
#include <algorithm>
#include <string>

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "records/rounding.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

constexpr std::uint8_t generalAdvisor = 1;
constexpr const char* fieldSpace = "<space=0.3em>";

std::string cityName(std::size_t index) {
    const auto& cities = WorldScript::r->cities();
    // An index beyond the list, such as the 99 that armyReturns leaves behind, gives an empty
    // name.
    return index < cities.size() ? cities[index].name : std::string();
}

void fill(std::vector<int>& list, int count, int hitPoints) {
    // Replaces whatever the last battle left in the list; a negative count becomes an empty group.
    list.assign(static_cast<std::size_t>(std::max(0, count)), hitPoints);
}

}  // namespace

void NewBattleScript::showGroup(Unit group, int hitPoints, Color32 fillCol) {
    const auto& units = unitsOf(group);
    auto& icon = iconOf(group);
    // Old bars go even when the group is empty. The icon is not hidden here, so prepareBattle has
    // to hide it beforehand.
    icon.bars.clear();
    if (units.empty()) {
        return;
    }
    icon.shown = true;
    icon.tint = inactiveCol;
    // One full bar per unit, in the same order as the unit list; action relies on this to find the
    // front unit's bar.
    icon.bars.assign(units.size(), BattleBarView{hitPoints, hitPoints, fillCol, false});
    icon.countText = std::to_string(units.size());
}

void NewBattleScript::prepareBattle(const ConflictData& cd) {
    // Steps still waiting from a battle before this one must not touch this one.
    ++battleNr_;
    platform::Services::r->scheduler().cancelTweens(tweenTag);
    stoppedAtPause_ = false;

    battleStage = 0;
    // endBattle leaves paused set, so without this reset the new fight would stop at its first
    // blow.
    paused = retreated = enemyBribed = false;
    battleType = cd.battleType;
    enemyCity = cd.enemyCity;
    // Types below 4 are the player's own campaigns; from 4 up the enemy attacks. This choice
    // decides which counts, colours and buttons each side gets.
    playerIsAttacking = battleType < 4;
    const auto& advisors = ConstructionScript::r->hiredAdvisors;
    hasGeneral = std::find(advisors.begin(), advisors.end(), generalAdvisor) != advisors.end();
    curActor = curTarget = Unit::nothing;
    curHits = maxHits = damage = 0;

    if (playerIsAttacking) {
        fill(attArchers, cd.playerArchers, baseArcherHP);
        fill(defArchers, cd.enemyArchers, baseArcherHP);
        fill(attAxemen, cd.playerAxemen, baseAxemenHP);
        fill(defAxemen, cd.enemyAxemen, baseAxemenHP);
        attackerCol = playerCol;
        defenderCol = enemyCol;
    } else {
        fill(attArchers, cd.enemyArchers, baseArcherHP);
        fill(defArchers, cd.playerArchers, baseArcherHP);
        fill(attAxemen, cd.enemyAxemen, baseAxemenHP);
        fill(defAxemen, cd.playerAxemen, baseAxemenHP);
        attackerCol = enemyCol;
        defenderCol = playerCol;
    }
    // Defences belong to the defender whichever side the player is on, so they need no swap.
    fill(defDefenses, cd.defenses, defenseHP);

    auto& ui = battleUI;
    ui.resultPanel.scale = 0;
    ui.damageDisplay.shown = false;
    placeAttackers();
    // All icons are hidden first, because showGroup turns on only those of groups that have units.
    for (const Unit group :
         {Unit::attArch, Unit::attAxe, Unit::defDef, Unit::defArch, Unit::defAxe}) {
        iconOf(group).shown = false;
    }
    ui.bribeButton.shown = false;
    showGroup(Unit::attArch, baseArcherHP, attackerCol);
    showGroup(Unit::attAxe, baseAxemenHP, attackerCol);
    showGroup(Unit::defDef, defenseHP, defenderCol);
    showGroup(Unit::defArch, baseArcherHP, defenderCol);
    showGroup(Unit::defAxe, baseAxemenHP, defenderCol);

    if (!playerIsAttacking) {
        ui.bribeButton.shown = true;
        ui.bribeButton.label = "Bribe (" + std::to_string(getBribeAmount()) + " <sprite=8>)";
    }
    const std::string enemy = cityName(enemyCity);
    // The battle is named after the defender's city, and a defending player's city is taken from
    // index 0.
    ui.headline = "Battle of " + (playerIsAttacking ? enemy : cityName(0));
    ui.sidesLine =
        playerIsAttacking
            ? std::string("Attacker:") + fieldSpace + "You Defender:" + fieldSpace + enemy
            : std::string("Attacker:") + fieldSpace + enemy + " Defender:" + fieldSpace + "You";
    ui.mainButton = {true, "Fight!"};
    ui.shown = true;

    auto& settings = platform::Services::r->settings();
    // The stored key makes the help open by itself only once; at stage 0 it does not pause
    // anything.
    if (!settings.hasKey(tutorialKey)) {
        openInfo();
        settings.setString(tutorialKey, "battle tutorial shown");
    }
}

int NewBattleScript::getBribeAmount() const {
    // Ten gold per point of strength plus a base of 20: a strength of 3 costs 50.
    return roundHalfEven(WorldScript::r->getMilStr(enemyCity) * 10.0f + 20.0f);
}

void NewBattleScript::bribeButtonFunc() {
    // Raiders take gold only before the fight, and only from a defender.
    if (battleStage != 0 || playerIsAttacking) {
        return;
    }
    const int amount = getBribeAmount();
    auto& store = *InventoryScript::r;
    // Having exactly the asking price is enough.
    if (store.items.treasury < amount) {
        UIScript::r->infoBox("Not enough gold!", 0, 0);
        return;
    }
    battleUI.bribeButton.shown = false;
    store.changeTreasury(-amount, true);
    // Set before endBattle, which reads it to choose the banner text. The false means the
    // attackers lost, so the defending player wins, and with no blow struck no soldiers are lost.
    enemyBribed = true;
    endBattle(false);
}

void NewBattleScript::mainButtonFunc() {
    switch (battleStage) {
        case 0:
            startBattle();
            break;
        case 1:
            // A defender has nowhere to retreat to.
            if (playerIsAttacking) {
                // Only raises a flag: a blow under way still lands, and battleLoop ends the battle
                // on its next pass. If the loop is stopped at a pause, that pass comes with
                // closeInfo.
                retreated = true;
                UIScript::r->infoBox("Retreat!", 0, 0);
            }
            break;
        default:
            leaveBattle();
            break;
    }
}

void NewBattleScript::openInfo() {
    battleUI.infoPanel = {helpText, true};
    if (battleStage == 1) {
        paused = true;
    }
}

void NewBattleScript::closeInfo() {
    battleUI.infoPanel.shown = false;
    // Outside a running fight the panel just closes, so the pause that endBattle set stays in
    // force.
    if (battleStage != 1) {
        return;
    }
    paused = false;
    // A blow under way goes on by itself; only a loop that stopped at the pause needs a push.
    if (stoppedAtPause_) {
        stoppedAtPause_ = false;
        battleLoop();
    }
}

}  // namespace nc
