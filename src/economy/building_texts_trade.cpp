/*
 * Writes the trade station's text: its partner city, the month the next trader arrives, and the
 * months of cooldown still left.
 */
#include <string>

#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "economy/due_month.hpp"
#include "presentation/standard_colors.hpp"
#include "world/world_script.hpp"

namespace nc {

std::string ConstructionScript::tradeStationTxt() const {
    const auto& cities = WorldScript::r->cities();
    // An index beyond the city list reads as no partner, and this test must come before cities is
    // indexed below.
    if (!currentLb || currentLb->tradeCity >= cities.size()) {
        return "\n\nNo trade partner\nselected!";
    }
    const LocalBuilding& lb = *currentLb;
    std::string text = "\n\nTrade station for\n<b><size=32>" + cities[lb.tradeCity].name +
                       "</size></b>\n\nNew trader arriving in\n<b><size=32>" +
                       (lb.active ? dueMonth(lb.nextProduction) : "? - Building inactive") +
                       "</b></size>\n\n\n" + StandardColors::r->mediumGreyTxt;
    // Once nothing is left of the cooldown, no line is written for it.
    if (const int left = partnerLockLeft(); left > 0) {
        text += std::to_string(left) + (left == 1 ? "  month cooldown" : "  months cooldown");
    }
    return text;
}

}  // namespace nc
