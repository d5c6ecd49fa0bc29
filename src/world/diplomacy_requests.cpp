/*
 * Settles a city's request for goods and turns the settlement into a better opinion. meetRequest
 * pays the selected city from the player's stores, clears the request and records the deed through
 * addDipInter. requestMetResponse takes a city index, decides whether the opinion rises, and tells
 * the player about it.
 */
#include <string>

#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// How often an overlord takes a paid tribute as a sign of loyalty.
constexpr double overlordTrustChance = 0.25;

}  // namespace

void WorldScript::meetRequest() {
    City* city = currentCity();
    if (!city) {
        return;
    }
    auto& store = *InventoryScript::r;
    const std::string type = city->requestType;
    const int amount = city->requestAmount;
    if (type.empty() || amount <= 0) {
        return;  // nothing is asked, so nothing can be met
    }
    // The whole amount must be in store: with 30 asked and 20 held, nothing is paid and the
    // request stays open.
    if (store.checkItem(type) < amount) {
        UIScript::r->infoBox("Don't have enough!", 0, 0);
        return;
    }
    // Gold leaves the treasury, other goods the stockpile. The amount is above 0 here, so its
    // negation is a deduction in both calls.
    if (type == "gold") {
        store.changeTreasury(-amount, true);
    } else {
        store.changeStockpile(type, -amount, true);
    }
    city->requestAmount = 0;
    city->requestType.clear();
    city->requestDeadline = -1;
    addDipInter("requestMet");
    requestPanel.shown = false;
}

void WorldScript::requestMetResponse(std::uint8_t c) {
    if (c >= cities().size()) {
        return;
    }
    const City& city = cities()[c];
    // Taken before changeOpinion: city refers to the live record, so city.opinion already holds
    // the new value when the effect text is built.
    const int old = city.opinion;
    auto& ui = *UIScript::r;
    bool raised = true;
    std::string title;
    std::string text;
    if (city.type == 4) {
        // A roll of 0.2 raises the overlord's opinion; 0.6 leaves it alone, and the message then
        // carries no effect text.
        raised = platform::Services::r->random().value() <= overlordTrustChance;
        if (raised) {
            title = city.name + " trusts us more";
            text = "Our recent tribute payment to " + city.name +
                   " seem to have given them the impression that we are loyal subjects, their "
                   "opinion of us has therefore improved.";
        } else {
            title = city.name + " acknowledges our tribute";
            text = "A message from " + city.name + " states that our tribute has been received.";
        }
    } else {
        title = city.name + " thinks higher of us";
        text = "The relation between our city and " + city.name +
               " has improved due to us meeting their request. Our generosity is quite impressive!";
    }
    if (raised) {
        changeOpinion(c, 1);
    }
    const std::string effect = raised
                                   ? "+1 opinion with " + city.name + "\n" + std::to_string(old) +
                                         "  >>  " + std::to_string(city.opinion)
                                   : std::string();
    ui.message(title, text, 0, effect, false);
}

}  // namespace nc
