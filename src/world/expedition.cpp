/*
 * Carries an expedition from the offer in the city panel to its return. expeditionInter writes the
 * offer, or the reason there is none, and sendExpedition checks the same conditions again, takes
 * the costs and sets the destination and return month. expeditionReturns reveals the city, rewards
 * the player and resets expeditionData. That shared record allows one expedition at a time, with
 * its destination field marking whether one is under way.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// expeditionReturns recognises this value by its lying past the end of the city list, so the world
// must hold fewer than 100 cities.
constexpr std::uint8_t noDestination = 99;
// A year away, or a short trip while the tutorial teaches it.
constexpr int expeditionMonths = 12;
constexpr int tutorialMonthsLeast = 2;
constexpr int tutorialMonthsMost = 3;
constexpr int authorityGain = 3;

const char* const alreadyExploringTxt =
    "You are already exploring a place, wait for the expedition to return.";
const char* const needBaseTxt = "You need to build an ''Expedition base'' in order to explore.";

// The size check comes first because the list of completed buildings may be too short to have an
// entry for the base.
bool hasExpeditionBase() {
    const auto& completed = ConstructionScript::r->nrOfBldsCompl;
    return static_cast<std::size_t>(bld::expeditionBase) < completed.size() &&
           completed[bld::expeditionBase] > 0;
}

}  // namespace

// A running expedition is reported before a missing base. The costs are stored as negative
// numbers, so the text shows them with their minus sign.
void WorldScript::expeditionInter() {
    const StandardColors& colors = *StandardColors::r;
    const UIScript& ui = *UIScript::r;
    std::string text = std::string("<b>Explore<size=32>\n") + colors.badRedTxt +
                       std::to_string(explorationGoldCost) + " " + ui.getTxtSprite("gold") +
                       "    " + std::to_string(explorationFoodCost) + " " +
                       ui.getTxtSprite("food") + "</b></color>\n\n";
    auto& send = cityInterPanel.sendExpeditionButton;
    // Hidden up front, so that the two refusals leave no button from an earlier call; the branch
    // with a base shows it again.
    send.shown = false;
    if (expeditionData.destination != noDestination) {
        text += alreadyExploringTxt;
    } else if (hasExpeditionBase()) {
        text += TutorialScript::r->tutorialActive
                    ? "Send an expedition to explore this area\n(will take 2 -3 months)."
                    : "Send an expedition to explore this area\n(will take 1 year).";
        send = {true, "Send expedition"};
    } else {
        text += needBaseTxt;
    }
    cityInterPanel.text = text;
}

void WorldScript::sendExpedition() {
    UIScript& ui = *UIScript::r;
    InventoryScript& store = *InventoryScript::r;
    const City* place = currentCity();
    // Only an unexplored place can be explored; the panel offers nothing else.
    if (!place || !place->undiscovered) {
        return;
    }
    // The panel hides its button in both cases; refusing here keeps a second send from
    // overwriting the first expedition, whose costs are already paid.
    if (expeditionData.destination != noDestination) {
        ui.infoBox(alreadyExploringTxt, 0, 0);
        return;
    }
    if (!hasExpeditionBase()) {
        ui.infoBox(needBaseTxt, 0, 0);
        return;
    }
    // The cost is negative, so its negation is the amount needed: a cost of -50 refuses 49 gold
    // and accepts 50.
    if (store.checkItem("gold") < -explorationGoldCost) {
        ui.infoBox("Not enough gold!", 0, 0);
        return;
    }
    if (store.checkItem("food") < -explorationFoodCost) {
        ui.infoBox("Not enough food!", 0, 0);
        return;
    }
    // Both stores have been checked by now, so a lack of food cannot cost the player the gold. The
    // negative costs are passed as they are, which makes both calls deductions.
    store.changeTreasury(explorationGoldCost, true);
    store.changeStockpile("food", explorationFoodCost, true);
    expeditionData.destination = currentCityIndex;
    const int months =
        TutorialScript::r->tutorialActive
            ? platform::Services::r->random().range(tutorialMonthsLeast, tutorialMonthsMost)
            : expeditionMonths;
    // Outside the tutorial, an expedition sent in month 40 is due in month 52.
    expeditionData.returnMonth = TimeScript::r->totalMonths + months;
    updateCityPanel(currentCityIndex);
    SoundScript::r->playSendExpedition();
    GlobalScript::r->checkgoals();  // the goals read the gold and the food it took
    GlobalScript::r->save(0);
}

void WorldScript::expeditionReturns() {
    const std::uint8_t d = expeditionData.destination;
    auto& list = cities();
    if (d >= list.size()) {
        return;  // no expedition is under way
    }
    City& city = list[d];
    // Must come before iconPicture below, which returns the undiscovered picture while this flag
    // is set.
    city.undiscovered = false;
    if (d < citiesContainer.size()) {
        CityIconView& icon = citiesContainer[d];
        icon.shown = true;
        // createCities leaves the label of an undiscovered city empty, so the name has to be
        // filled in here.
        icon.label = city.name;
        icon.picture = iconPicture(city);
    }
    InventoryScript& store = *InventoryScript::r;
    store.changeAuthority(authorityGain, true);
    // Read after the gain; the message works back to the old value, so 10 is shown as 7 >> 10.
    const int authority = store.items.authority;
    UIScript::r->message("Expedition returns!",
                         "After a long and difficult journey our expedition has finally "
                         "returned, bearing news of a place called ''" +
                             city.name + "''.",
                         0,
                         "+3 authority " + UIScript::r->getTxtSprite("authority") + "\n" +
                             StandardColors::r->lightGreyTxt +
                             std::to_string(authority - authorityGain) + "  >>  " +
                             std::to_string(authority),
                         false);
    // The panel is redrawn just when it concerns the revealed city, so a return does not move the
    // player's selection.
    if (d == currentCityIndex) {
        updateCityPanel(d);
    }
    // Reset before the save, so that the game is not saved with this expedition still under way.
    expeditionData = ExpeditionData{};
    GlobalScript::r->save(0);
}

}  // namespace nc
