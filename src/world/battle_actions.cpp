/*
 * Carries out a single blow of the battle in timed steps. preAction rolls the damage, fixes who
 * strikes whom and sends the damage number flying; soundEffect, action and postAction then run
 * later from the choices it stored in the members. postAction closes the circle by scheduling
 * battleLoop again, so one blow is settled before the next begins.
 */
#include <algorithm>
#include <string>

#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "world/new_battle_script.hpp"

namespace nc {

namespace {

bool isAxemen(Unit group) {
    return group == Unit::attAxe || group == Unit::defAxe;
}

}  // namespace

void NewBattleScript::preAction() {
    auto& random = platform::Services::r->random();
    // Kept in a member because soundEffect picks its sound from it later.
    axeAttack = isAxemen(curActor);
    damage = axeAttack ? random.range(7, 14) : random.range(3, 7);
    // A general helps only the player's groups, on either side of the battle; this second roll
    // replaces the first.
    if (isPlayers(curActor) && hasGeneral) {
        damage = axeAttack ? random.range(9, 16) : random.range(4, 8);
    }
    // action and postAction work through these pointers, so the blow lands on the group chosen
    // here.
    actIcon = &iconOf(curActor);
    targIcon = &iconOf(curTarget);
    actUnit = &unitsOf(curActor);
    targUnit = &unitsOf(curTarget);

    // Arrows fly in a high arc from above the archers; an axe blow in a short one.
    const float above = axeAttack ? 50.0f : 100.0f;
    const float peak = axeAttack ? 30.0f : 80.0f;
    auto& display = battleUI.damageDisplay;
    display.shown = true;
    display.text = std::to_string(damage);
    display.scale = 0.2f;
    display.height = 0;
    const Vec2 actor = standing(curActor);
    const Vec2 target = standing(curTarget);
    const Vec2 from{actor.x, actor.y + above};
    const Vec2 to{target.x, target.y + above};
    display.holderPosition = from;

    auto& scheduler = platform::Services::r->scheduler();
    platform::Scheduler::TweenOptions options;
    options.duration = damageFlight;
    options.tag = tweenTag;
    scheduler.tweenValue(0.2, 1, options,
                         [&display](double s) { display.scale = static_cast<float>(s); });
    scheduler.tweenValue(0, 1, options, [&display, peak](double t) {
        // Rises to the peak at half time, then falls twice as fast and ends as far below zero.
        // With a peak of 80 the height is 40 at t = 0.25, 80 at 0.5, 0 at 0.75 and -80 at 1.
        const double h = t < 0.5 ? peak * 2 * t : peak * (1 - 4 * (t - 0.5));
        display.height = static_cast<float>(h);
    });
    scheduler.tweenMove({from.x, from.y, 0}, {to.x, to.y, 0}, options, [&display](Vec3 p) {
        display.holderPosition = {p.x, p.y};
    });
}

void NewBattleScript::soundEffect() {
    if (axeAttack) {
        SoundScript::r->playAxeHit();
    } else {
        SoundScript::r->playArrowHit();
    }
}

void NewBattleScript::action() {
    // What the blow deals beyond the front unit's last hit point is lost.
    int& front = targUnit->front();
    front -= damage;
    // Bars stay in the list when their units are erased, so the first bar above zero belongs to
    // the front unit. A unit with 5 points hit for 9 drops to -4, and its bar shows 0.
    const auto bar = std::find_if(targIcon->bars.begin(), targIcon->bars.end(),
                                  [](const BattleBarView& b) { return b.value > 0; });
    if (bar != targIcon->bars.end()) {
        bar->value = std::max(0, front);
        if (front <= 0) {
            bar->fallenShown = true;
        }
    }
}

void NewBattleScript::postAction() {
    battleUI.damageDisplay.shown = false;
    // The fallen unit is removed only now, since action still needed it at the front to update its
    // bar.
    if (targUnit->front() < 1) {
        targUnit->erase(targUnit->begin());
    }
    const bool attacking = curActor == Unit::attArch || curActor == Unit::attAxe;
    if (targUnit->empty()) {
        targIcon->shown = false;
        // When attackers wipe out a group they move up first, and the loop resumes after
        // advanceDelay instead of nextBlowDelay.
        if (attacking) {
            moveAttackers(advanceStep);
            after(advanceDelay, [this] { battleLoop(); });
            return;
        }
    }
    targIcon->countText = std::to_string(targUnit->size());
    after(nextBlowDelay, [this] { battleLoop(); });
}

}  // namespace nc
