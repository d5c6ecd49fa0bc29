/*
 * Drives the fight from blow to blow. battleLoop checks for an ending or a pause, picks the acting
 * group and its target, schedules the steps of one blow and returns; postAction calls it again
 * later. A group strikes once for each unit it had when its turn began, counted by curHits against
 * maxHits.
 */
#include <array>

#include "platform/services.hpp"
#include "world/new_battle_script.hpp"

namespace nc {

namespace {

// The groups that act, in turn order; defences never strike.
constexpr std::array<Unit, 4> turnOrder{Unit::attArch, Unit::attAxe, Unit::defArch, Unit::defAxe};

}  // namespace

void NewBattleScript::startBattle() {
    battleStage = 1;
    battleUI.bribeButton.shown = false;
    battleUI.mainButton.shown = false;
    if (playerIsAttacking) {
        battleUI.mainButton = {true, "Retreat!"};
    }
    // Equal counters make the first pass of battleLoop choose a new actor straight away.
    curHits = maxHits = 0;
    // The turn passes from the defending axemen, so the attackers open.
    curActor = Unit::defAxe;
    battleLoop();
}

void NewBattleScript::battleLoop() {
    while (true) {
        // Endings are tested before the pause, so a decided battle closes even while the info
        // panel is open. Only an attacking player can set retreated, which makes the argument
        // false: the attackers lost.
        if (retreated) {
            endBattle(!playerIsAttacking);
            return;
        }
        if (attArchers.empty() && attAxemen.empty()) {
            endBattle(false);
            return;
        }
        if (defDefenses.empty() && defArchers.empty() && defAxemen.empty()) {
            endBattle(true);
            return;
        }
        if (paused) {
            // Tells closeInfo that no step is pending and that it has to restart the loop itself.
            stoppedAtPause_ = true;
            return;
        }
        if (curHits >= maxHits) {
            findCurActor();
        }
        findCurTarget();
        curHits += 1;
        // A group with nothing in reach lets its blow pass at once.
        if (curTarget == Unit::nothing || unitsOf(curTarget).empty()) {
            continue;
        }
        preAction();
        // action must come before postAction, which erases the front unit that action wounds. The
        // return leaves the next pass to postAction, so a single chain of steps is running.
        after(soundDelay, [this] { soundEffect(); });
        after(actionDelay, [this] { action(); });
        after(postActionDelay, [this] { postAction(); });
        return;
    }
}

void NewBattleScript::findCurActor() {
    curHits = 0;
    for (const Unit group : turnOrder) {
        iconOf(group).tint = inactiveCol;
    }
    std::size_t at = 0;
    while (at < turnOrder.size() && turnOrder[at] != curActor) {
        ++at;
    }
    for (std::size_t step = 1; step <= turnOrder.size(); ++step) {
        const Unit previous = turnOrder[(at + step - 1) % turnOrder.size()];
        const Unit next = turnOrder[(at + step) % turnOrder.size()];
        // Without archers the defending axemen still hold their turn after the attacking
        // axemen, even when none of them is left to strike.
        const bool axemenAnswer =
            next == Unit::defAxe && previous == Unit::attAxe && defArchers.empty();
        if (!unitsOf(next).empty() || axemenAnswer) {
            curActor = next;
            break;
        }
    }
    // Fixed for the whole turn: 5 archers get 5 blows. The acting group cannot shrink meanwhile,
    // since only its targets are hit.
    maxHits = static_cast<int>(unitsOf(curActor).size());
    iconOf(curActor).tint = activeCol;
}

void NewBattleScript::findCurTarget() {
    const auto firstStanding = [this](std::initializer_list<Unit> groups) {
        for (const Unit group : groups) {
            if (!unitsOf(group).empty()) {
                return group;
            }
        }
        return Unit::nothing;
    };
    Unit target = Unit::nothing;
    switch (curActor) {
        case Unit::attArch:
        case Unit::attAxe:
            // Defences come first, so they shield the units behind them until the last one has
            // fallen.
            target = firstStanding({Unit::defDef, Unit::defAxe, Unit::defArch});
            break;
        case Unit::defAxe:
            // The axemen cannot get past their own defences.
            if (!defDefenses.empty()) {
                // Cleared on purpose, so that battleLoop skips the blow instead of reusing an old
                // target, and no error is logged.
                curTarget = Unit::nothing;
                return;
            }
            target = firstStanding({Unit::attAxe, Unit::attArch});
            break;
        case Unit::defArch:
            target = firstStanding({Unit::attAxe, Unit::attArch});
            break;
        case Unit::defDef:
        case Unit::nothing:
            break;
    }
    if (target == Unit::nothing) {
        platform::Services::r->log().write("Error: no possible target");
        // curTarget keeps its previous value here, and battleLoop decides whether that group can
        // still be hit.
        return;
    }
    curTarget = target;
}

}  // namespace nc
