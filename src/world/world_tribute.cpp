/*
 * Once a year lets each overlord demand tribute from the player's city. The demand is written into
 * the same request fields that checkRequests watches, so an unpaid tribute is punished there when
 * its deadline comes.
 */
#include <string>

#include "core/time_script.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// The message says "within 3 months" in plain text and has to follow this number.
constexpr int tributeMonths = 3;
constexpr std::uint8_t overlord = 4;

}  // namespace

void WorldScript::checkTribute() {
    auto& list = cities();
    if (list.empty()) {
        return;
    }
    const City* player = getPlayerCity();
    // Without a player city the first city's figures are used; the list is known not to be empty
    // here.
    const City& payer = player ? *player : list.front();
    const std::string type = payer.sellTypeA.empty() ? "gold" : payer.sellTypeA;
    const int amount = payer.tributeAmount;
    for (City& c : list) {
        if (c.type != overlord) {
            continue;
        }
        // A city at war with the player asks nothing this year, and neither does any after it.
        if (c.index == conflictData.enemyCity) {
            return;
        }
        // Replaces any request the city still had open. A demand made in month 12 falls due in
        // month 15.
        c.requestType = type;
        c.requestAmount = amount;
        c.requestDeadline = TimeScript::r->totalMonths + tributeMonths;
        if (c.index == currentCityIndex) {
            updateCityPanel(c.index);
        }
        UIScript::r->message("Overlord demands tribute",
                             c.name + " expects us to send them " + std::to_string(amount) + " " +
                                 type + " " + UIScript::r->getTxtSprite(type) +
                                 " in tribute within 3 months. If we fail to comply it will sour "
                                 "the relations between our cities greatly!",
                             2, "", false);
    }
}

}  // namespace nc
