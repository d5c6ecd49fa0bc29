/*
 * Plays out what the calendar brings to the world map. The monthly event first gives the cities
 * their month through recurringCityStuff, then redraws an open city panel, delivers the ruler's
 * thanks, and last compares the current month with the stored battle and return months. Requests
 * work as a countdown to a stored month: checkRequests acts in the very month of the deadline,
 * then clears the request. All of it works directly on the campaign's city list and on the shared
 * conflict and expedition data.
 */
#include <string>

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// The message in thankFromTheEmperor spells out "+40" itself, so the two have to change together.
constexpr int royalReward = 40;
// Each month a foreign army grows by one of each with this chance.
constexpr double armyGrowthDraw = 0.97;

// Pays first and reads the treasury afterwards, working the old amount back from the new one: 160
// after payment is shown as "120  >>  160". This relies on the whole reward having been added.
void thankFromTheEmperor() {
    auto& store = *InventoryScript::r;
    store.changeTreasury(royalReward, true);
    const int treasury = store.items.treasury;
    UIScript::r->message("Royal gratitude",
                         "The mighty pharaoh has heard about your success in "
                         "keeping the order within in the kingdom"
                         ". For this glorious achievement you have been sent a generous reward!",
                         0,
                         "+40 gold <sprite=8>\n" + std::string(StandardColors::r->lightGreyTxt) +
                             std::to_string(treasury - royalReward) + "  >>  " +
                             std::to_string(treasury),
                         false);
}

}  // namespace

void WorldScript::monthlyEvents() {
    recurringCityStuff();
    // Redrawn after the cities' month, so the panel shows the opinions and armies as that month
    // left them.
    if (cityPanel.shown) {
        updateCityPanel(currentCityIndex);
    }
    // The flag is lowered once the message is out, so one setting of it pays one reward.
    if (thanksFromEmperor) {
        thankFromTheEmperor();
        thanksFromEmperor = false;
    }
    const int now = TimeScript::r->totalMonths;
    // A battle whose month passed while nobody played (an old save) is fought at this roll.
    if (conflictData.battleMonth != -1 && conflictData.battleMonth < now) {
        conflictData.battleMonth = now;
    }
    if (conflictData.battleMonth == now) {
        moveToBattle();
    }
    // Tested after the battle, so it sees the returnMonth that moveToBattle leaves behind.
    if (conflictData.returnMonth == now) {
        armyReturns();
    }
    if (expeditionData.returnMonth == now) {
        expeditionReturns();
    }
}

void WorldScript::midMonthlyEvents() {
    checkWaitingInterractions();
    if (ConstructionScript::r->bldPanel.tradePanelShown) {
        ConstructionScript::r->updateTradeVolSlider();
    }
}

void WorldScript::quarterlyEvents() {
    aiAggression();
}

// The deadline set here is the one checkRequests watches for in the months that follow.
void WorldScript::yearlyEvents() {
    checkTribute();
}

void WorldScript::recurringCityStuff() {
    // By index: a city's month may add a message or redraw the panel, never a city.
    auto& list = cities();
    // The order matters within a city's month: a missed request lowers the opinion before trade
    // and rebellion look at it. A fall from 5 to 4 can thus end trade in the same month, and a
    // fall from 0 to -1 can already start a revolt.
    for (std::size_t i = 0; i < list.size(); ++i) {
        checkRequests(list[i]);
        openCloseTrade(list[i]);
        milStrIncr(list[i]);
        checkRebellion(list[i]);
    }
}

void WorldScript::checkRequests(City& c) {
    // Only an exact match counts, so this has to run in every month; a deadline that was skipped
    // over would stay on the city.
    if (c.requestDeadline != TimeScript::r->totalMonths) {
        return;
    }
    std::string effect;
    if (c.opinion > -10) {
        // Kept before the change because the message shows both values, such as "3  >>  2".
        const int old = c.opinion;
        changeOpinion(c.index, -1);
        effect = "-1 opinion with " + c.name + "\n" + std::to_string(old) + "  >>  " +
                 std::to_string(c.opinion);
    } else {
        effect = "No change, already at lowest possible opinion (-10)";
    }
    const std::string amount = std::to_string(c.requestAmount);
    const std::string text =
        c.type == 4
            ? "We did not send the tribute of " + amount + " " + c.requestType + " that " + c.name +
                  " had expected of us, and because of this their opinion of us has "
                  "dropped significantly."
            : "We did not send the " + amount + " " + c.requestType + " that " + c.name +
                  " had requested of us, and because of this their opinion of us has "
                  "dropped.";
    UIScript::r->message("Disappointment in " + c.name, text, 0, effect, false);
    // Cleared only after the texts are built, since they quote the amount and the type.
    c.requestAmount = 0;
    c.requestType.clear();
    c.requestDeadline = -1;
}

void WorldScript::milStrIncr(City& c) {
    // A pending battle holds every army as it stands.
    if (conflictData.battleMonth >= TimeScript::r->totalMonths) {
        return;
    }
    // The constant is the bar to reach, not the odds: a draw of 0.98 adds the troops, one of 0.50
    // does not.
    if (platform::Services::r->random().value() >= armyGrowthDraw) {
        changeMilStr(c.index, 1, 1, 1);
    }
}

}  // namespace nc
