/*
 * Fills the panel of one city from its record, the player's store and the current month. A redraw
 * also selects the city, because diplomacy acts on currentCityIndex, and it recomputes the gift
 * prices that are later charged. The player's own city takes a short path and returns early. For
 * other cities the general content is written first, and an unexplored location then overwrites
 * what must stay hidden.
 */
#include <cstdlib>
#include <string>

#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/rounding.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Months the diplomat takes to come back after a gift, a demand or a break-free.
constexpr int diplomatMonths = 3;

// Besides choosing the label, this decides whether a discovered city gets the attack and diplomacy
// buttons: from type 96 on it gets neither.
bool isDistantLand(const City& city) {
    return city.type >= 96;
}

std::string kindLabel(const City& city) {
    // Checked before the type, so a capital keeps this label whatever its type and culture are.
    if (city.imperialCapital) {
        return "Royal capital";
    }
    switch (city.type) {
        case 1:
            switch (city.culture) {
                case 0:
                    return "Egyptian city";
                case 1:
                    return "Conquered settlement";
                case 2:
                    return "Conquered Nubian city";
                case 3:
                    return "Conquered Canaanite city";
                case 4:
                    return "Liberated Egyptian city";
                default:
                    return "Conquered foreign city";
            }
        case 2:
            return "Rebelling Egyptian city";
        case 3:
            switch (city.culture) {
                case 1:
                    return "Small settlement";
                case 2:
                    return "Nubian city";
                case 3:
                    return "Canaanite city";
                case 4:
                    return "Occupied Egyptian city";
                default:
                    return "Foreign city";
            }
        case 4:
            return "Foreign overlord";
        default:
            // Type 0 would get an empty label here, but updateCityPanel returns for it before it
            // asks for one.
            return isDistantLand(city) ? "Distant land" : "";
    }
}

std::string armyLine(int defenses, int axemen, int archers) {
    const UIScript& ui = *UIScript::r;
    return std::to_string(defenses) + " " + ui.getTxtSprite("defense") + "     " +
           std::to_string(axemen) + " " + ui.getTxtSprite("axeman") + "     " +
           std::to_string(archers) + " " + ui.getTxtSprite("archer");
}

std::string months(int count) {
    return std::to_string(count) + (count == 1 ? " month" : " months");
}

}  // namespace

// The gifts the city takes at their price and the goods that may be demanded of it.
void WorldScript::showOffers(const City& city) {
    const UIScript& ui = *UIScript::r;
    const Items& store = InventoryScript::r->items;
    // The price grows with the distance of opinion from 0, in either direction: opinion 0 costs
    // 15, while 3 and -3 both cost 30. It is kept in a member because sendGiftInterraction charges
    // this same amount.
    savedGiftCostSilver = std::abs(5 * city.opinion) + 15;
    auto& gifts = cityInterPanel.giftButtons;
    auto& demands = cityInterPanel.demandButtons;
    gifts[2].label = std::to_string(savedGiftCostSilver) + " " + ui.getTxtSprite("gold");
    demands[2].label = ui.getTxtSprite("gold");
    cityPanel.resourceSlots.fill(ui.emptyImg);
    // Gift and demand buttons 0 and 1 depend on the city's goods and start hidden, so that nothing
    // is left over from the city shown before. Button 2 is gold and is not hidden here.
    for (int i : {0, 1}) {
        gifts[i].shown = false;
        demands[i].shown = false;
    }
    const std::string* needed[] = {&city.buyTypeA, &city.buyTypeB};
    // The price in goods follows from the silver price by integer division: 15 silver at a unit
    // value of 4 gives 3, plus 1 is 4, times 0.8 is 3.2, which rounds to 3 units. The added 1
    // keeps the price above zero when one unit is worth more than the whole gift.
    int* prices[] = {&savedGiftCostResourceA, &savedGiftCostResourceB};
    for (int i : {0, 1}) {
        const std::string& type = *needed[i];
        // A type without a unit value has no price in goods: it is not offered as a gift.
        const int unitValue = type.empty() ? 0 : store.getResourceVal(type);
        if (unitValue <= 0) {
            continue;
        }
        *prices[i] = roundHalfEven((savedGiftCostSilver / unitValue + 1) * 0.8);
        cityPanel.resourceSlots[i] = ui.getResourceSprite(type);
        gifts[i] = {true, std::to_string(*prices[i]) + " " + ui.getTxtSprite(type)};
    }
    const std::string* produced[] = {&city.sellTypeA, &city.sellTypeB};
    for (int i : {0, 1}) {
        const std::string& type = *produced[i];
        if (!type.empty()) {
            // Slots 0 and 1 hold what the city needs, slots 2 and 3 what it produces. An empty
            // type leaves its slot with the empty image set above.
            cityPanel.resourceSlots[2 + i] = ui.getResourceSprite(type);
            demands[i] = {true, ui.getTxtSprite(type)};
        }
    }
}

void WorldScript::updateCityPanel(int index) {
    auto& list = cities();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return;  // no such city to show
    }
    // Showing a city also makes it the target of the next interaction, since addDipInter queues
    // its entry for currentCityIndex.
    currentCityIndex = static_cast<std::uint8_t>(index);
    const City& city = list[currentCityIndex];
    const StandardColors& colors = *StandardColors::r;
    const UIScript& ui = *UIScript::r;
    const Items& store = InventoryScript::r->items;
    const int now = TimeScript::r->totalMonths;
    auto& actions = cityPanel.actions;

    std::string title = std::string(city.name == "Nomad camp" ? "<size=56><b>" : "<size=64><b>") +
                        colors.standardGreyTxt + city.name + "</color></b></size>\n";
    // The player's own city shows the army from the store rather than the counts in the city
    // record, and it has no offers, trade label or actions. The return keeps the rest of the
    // method from filling them in.
    if (city.type == 0) {
        cityPanel.title = title + "Our city";
        cityPanel.statistics =
            "<size=36> </size>\n" + armyLine(getPlayerDefenses(), store.axemen, store.archers);
        cityPanel.resourceSlotsShown = false;
        actions.shown = false;
        cityPanel.tradeLabel.clear();
        return;
    }
    cityPanel.resourceSlotsShown = true;
    actions.shown = true;
    // Set again on each redraw of another city, because an overlord's panel changes this label
    // further down.
    actions.attackButton.label = "Attack";

    // A value of -1 means no diplomat has been sent. One sent in month 10 is still away in month
    // 11 with 10 + 3 - 11 = 2 months remaining, and in month 13 the buttons return.
    if (city.lastInterraction != -1 && now - city.lastInterraction < diplomatMonths) {
        cityInterFrame.shown = false;
        actions.buttonRowShown = false;
        actions.status = "Waiting for diplomat to return\n\n" +
                         months(city.lastInterraction + diplomatMonths - now) + " remaining";
    } else {
        actions.buttonRowShown = true;
        actions.status.clear();
    }

    title += colors.lightGreyTxt + kindLabel(city);
    if (city.type == 4) {
        actions.attackButton.label = "Break free";
    }

    // Runs even while the diplomat is away or the city is unexplored; the block at the end
    // replaces the slots of an unexplored one.
    showOffers(city);

    cityPanel.title = title;
    cityPanel.tradeLabel = city.canTrade ? "Buys\n\nSells" : "Needs\n\nProduces";
    cityPanel.statistics = "Opinion  <size=36>" + std::to_string(city.opinion) +
                           (city.canTrade ? "</size>  (trading)\n" : "</size>\n") +
                           armyLine(city.defenses, city.axemen, city.archers);

    // A deadline of -1 marks a city without an open request; clearRequest writes the same value.
    if (city.requestDeadline == -1) {
        requestPanel.shown = false;
    } else {
        requestPanel.shown = true;
        requestPanel.text = "Requesting\n<size=40>" + std::to_string(city.requestAmount) + " " +
                            ui.getTxtSprite(city.requestType) + "</size>\n" +
                            months(city.requestDeadline - now) + " left";
    }

    if (!city.undiscovered) {
        const bool offersActions = !isDistantLand(city);
        actions.attackButton.shown = offersActions;
        actions.diplomacyButtonShown = offersActions;
        actions.exploreButtonShown = false;
        return;
    }
    // This has to come after the general content, since it replaces the title, statistics and
    // resource slots that would give the city away.
    cityPanel.title = std::string(colors.standardGreyTxt) + "<b><size=64>?</b></size>\n" +
                      colors.lightGreyTxt + "Unexplored location";
    cityPanel.statistics.clear();
    actions.attackButton.shown = false;
    actions.diplomacyButtonShown = false;
    actions.exploreButtonShown = true;
    cityPanel.resourceSlots.fill(ui.getResourceSprite("unknown"));
    // With an expedition already on its way here, a second one cannot be started from this panel.
    if (expeditionData.destination == index) {
        cityInterFrame.shown = false;
        actions.exploreButtonShown = false;
        actions.status = "Waiting for expedition to return";
    }
}

}  // namespace nc
