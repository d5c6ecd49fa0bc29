/*
 * Maps the battle's unit groups to their hit point lists and icons, and provides the timed steps
 * and icon moves the fight is built on. The attackers' place is kept as one number,
 * attackersShift_, counted from their home positions. Moves update it at once and let tweens draw
 * the way there, so code that needs a position asks standing instead of reading the attackers'
 * icons.
 */
#include "world/new_battle_script.hpp"

#include "platform/services.hpp"

namespace nc {

NewBattleScript* NewBattleScript::r = nullptr;

// Returns the live list, so changes made through it change the battle. Unit::nothing also yields
// the defending axemen, so callers must rule it out first.
std::vector<int>& NewBattleScript::unitsOf(Unit group) {
    switch (group) {
        case Unit::attArch:
            return attArchers;
        case Unit::attAxe:
            return attAxemen;
        case Unit::defDef:
            return defDefenses;
        case Unit::defArch:
            return defArchers;
        case Unit::defAxe:
        case Unit::nothing:
            break;
    }
    return defAxemen;
}

BattleGroupIconView& NewBattleScript::iconOf(Unit group) {
    switch (group) {
        case Unit::attArch:
            return battleUI.attackingArchersIcon;
        case Unit::attAxe:
            return battleUI.attackingAxemenIcon;
        case Unit::defDef:
            return battleUI.defendingDefensesIcon;
        case Unit::defArch:
            return battleUI.defendingArchersIcon;
        case Unit::defAxe:
        case Unit::nothing:
            break;
    }
    return battleUI.defendingAxemenIcon;
}

// A group is the player's when its side matches the player's: while the player defends, defArch
// gives false == false, hence true.
bool NewBattleScript::isPlayers(Unit group) const {
    const bool attacking = group == Unit::attArch || group == Unit::attAxe;
    return attacking == playerIsAttacking;
}

// The battle number is copied when the step is scheduled and compared when it falls due. A step
// left over from battle 3 therefore does nothing once battleNr_ is 4.
void NewBattleScript::after(double seconds, std::function<void()> step) {
    platform::Services::r->scheduler().delay(seconds,
                                             [this, nr = battleNr_, step = std::move(step)] {
                                                 if (nr == battleNr_) {
                                                     step();
                                                 }
                                             });
}

// Icons and shift are reset together; a shift left over would make the next move start away from
// home.
void NewBattleScript::placeAttackers() {
    battleUI.attackingArchersIcon.position = attackingArchersHome;
    battleUI.attackingAxemenIcon.position = attackingAxemenHome;
    attackersShift_ = 0;
}

Vec2 NewBattleScript::standing(Unit group) {
    switch (group) {
        case Unit::attArch:
            return {attackingArchersHome.x + attackersShift_, attackingArchersHome.y};
        case Unit::attAxe:
            return {attackingAxemenHome.x + attackersShift_, attackingAxemenHome.y};
        // Defenders are not moved by the shift, so their icon's own position serves.
        default:
            return iconOf(group).position;
    }
}

// Each move starts where the one before ends, not where the icons stand: a long frame runs
// several moves before any tween has drawn a step.
void NewBattleScript::moveAttackers(float dx) {
    // With a step of 110 the archers go from -292 to -182 and the axemen from -182 to -72. A
    // second call at once runs from 110 to 220, even if nothing has been drawn yet.
    auto& scheduler = platform::Services::r->scheduler();
    const float from = attackersShift_;
    attackersShift_ += dx;
    const std::pair<BattleGroupIconView*, float> icons[] = {
        {&battleUI.attackingArchersIcon, attackingArchersHome.x},
        {&battleUI.attackingAxemenIcon, attackingAxemenHome.x}};
    for (const auto& entry : icons) {
        // Clang 14 cannot capture structured bindings.
        BattleGroupIconView* icon = entry.first;
        const float home = entry.second;
        platform::Scheduler::TweenOptions options;
        options.duration = iconMove;
        options.tag = tweenTag;
        scheduler.tweenValue(from, attackersShift_, options, [icon, home](double shift) {
            icon->position.x = home + static_cast<float>(shift);
        });
    }
}

}  // namespace nc
