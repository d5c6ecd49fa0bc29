/*
 * Announces enemy attacks on the player's city in two steps. The first warning draws a delay,
 * records the battle in conflictData and queues an entry for the month before the battle. When
 * checkWaitingInterractions reaches that entry, it calls back with the battle type stored by then,
 * and the second warning follows. The attacker is taken from conflictData.enemyCity, so that has
 * to be set before the first call; addDipInter does so when the player breaks free.
 */
#include <string>

#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Battle types of the attacks the enemy makes on the player's city.
constexpr int raid = 4;
// These values are stored in conflictData.battleType and handed back for the second warning, so
// they must agree with the 4 set by customRaid and the 6 passed for breaking free.
constexpr int conquest = 5;
constexpr int oust = 6;
// Threats carry the card's first marker.
constexpr int threatIndicator = 1;

// The months given here run up to the battle itself, one more than the delay until the second
// warning.
void firstWarningMessage(int type, const City& attacker, int months) {
    const std::string& name = attacker.name;
    const std::string n = std::to_string(months);
    std::string title;
    std::string text;
    switch (type) {
        case oust:
            title = name + " seek to oust you from power!";
            text = "Tired of your insubordinate behaviour " + name +
                   " will launch an invasion to remove you from power, its army will arrive in " +
                   n + " months! If we loose it will mean the end of your rule!";
            break;
        case conquest:
            title = name + " prepares to invade us!";
            text = "Word has reached us that " + name +
                   " is planning to conquer our city, making us their tributary! We must prepare "
                   "a defense within " +
                   n + " months!";
            break;
        case raid:
            title = name + " will raid our city!";
            text = "Rumour has it that " + name +
                   " is preparing to raid our city! We should shore up our defenses as the enemy "
                   "army is expected to arrive in " +
                   n + " months!";
            break;
        default:
            // An unknown type shows no message at all, rather than a card with an empty title and
            // text.
            return;
    }
    UIScript::r->message(title, text, threatIndicator, "", false);
}

void secondWarningMessage(int type, const City& attacker) {
    // Only the oust and conquest texts use this sentence; the raid text names no attacker.
    const std::string army = "The " + attacker.adjective + " army will arrive in just one month! ";
    switch (type) {
        case oust:
            UIScript::r->message("Enemy army will soon arrive!",
                                 army + "Their aim is to oust you from power!", threatIndicator, "",
                                 false);
            break;
        case conquest:
            UIScript::r->message("Enemy army will soon arrive!",
                                 army + "They desire to subjugate our beloved city!",
                                 threatIndicator, "", false);
            break;
        case raid:
            UIScript::r->message(
                "Raiders will soon arrive!",
                "A raiding party is approaching our city, they will arrive in just one month!",
                threatIndicator, "", false);
            break;
        default:
            break;  // the conflict has ended since the first warning
    }
}

}  // namespace

void WorldScript::aiAttackWarning(int type, bool firstWarning) {
    if (conflictData.enemyCity >= cities().size()) {
        return;  // no attacker is set: there is nobody to warn of
    }
    const City& attacker = cities()[conflictData.enemyCity];
    // The second warning leaves the conflict as it is. Recording it again would move the battle
    // and queue yet another warning.
    if (!firstWarning) {
        secondWarningMessage(type, attacker);
        return;
    }
    const int now = TimeScript::r->totalMonths;
    // The warning goes out a month before the army arrives.
    const int months = platform::Services::r->random().range(3, 5);
    conflictData.battleType = static_cast<std::uint8_t>(type);
    // If the draw is 3 in month 20, the second warning comes in month 23 and the battle in month
    // 24, and the player is told 4 months.
    conflictData.battleMonth = now + months + 1;
    lastAiAttack = conflictData.battleMonth;
    waitingInterractions.push_back({"aiAttackWarning", now + months, conflictData.enemyCity});
    firstWarningMessage(type, attacker, months + 1);
}

}  // namespace nc
