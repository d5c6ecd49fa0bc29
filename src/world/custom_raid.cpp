/*
 * Starts a raid by a chosen city without the random delay that aiAttackWarning draws. It records
 * the attacker and the battle month in conflictData, queues the second warning and tells the
 * player at once.
 */
#include "core/time_script.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

void WorldScript::customRaid(int months, int city) {
    const auto& list = cities();
    if (city < 0 || static_cast<std::size_t>(city) >= list.size()) {
        return;  // no such city to send raiders
    }
    const int now = TimeScript::r->totalMonths;
    conflictData.enemyCity = static_cast<std::uint8_t>(city);
    conflictData.battleType = 4;
    // With now at 20 and months at 2, the second warning is due in month 22 and the battle in
    // month 23, which the message announces as 3 months.
    conflictData.battleMonth = now + months + 1;
    lastAiAttack = conflictData.battleMonth;
    // The second warning arrives a month before the raiders do.
    waitingInterractions.push_back({"aiAttackWarning", now + months, conflictData.enemyCity});
    const City& raiders = list[static_cast<std::size_t>(city)];
    // A city that is not visable stays unnamed, so the rumour does not reveal it.
    const std::string who =
        raiders.visable ? "soldiers from " + raiders.name : "a group of desert nomads";
    UIScript::r->message("Raiders approaching!",
                         "Rumour has it that " + who +
                             " is preparing to raid our city! We should shore up our defenses as "
                             "the enemy army is expected to arrive in " +
                             std::to_string(months + 1) + " months!",
                         0, "", false);
}

}  // namespace nc
