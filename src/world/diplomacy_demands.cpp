/*
 * Handles the player's demands on other cities, from the button to the answer. demandInterraction
 * checks the request and queues it through addDipInter; a month later checkWaitingInterractions
 * passes the entry to demand. There the city's opinion drops, the chance is rolled, and a granted
 * demand adds gold or goods to the store before the message is built. The entry names like
 * "demand0" link the two halves, so both must use the same spelling.
 */
#include <string>

#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Up to this tutorial step the player is still learning the city, not the world.
constexpr int lastTutorialStepWithoutDemands = 17;

// Expects the amount held after the gain and works back to the one before it: a gain of 5 with 25
// now held reads 20 >> 25. The stock must therefore be changed before this is called.
std::string heldLine(int amount, int held) {
    return std::string(StandardColors::r->lightGreyTxt) + std::to_string(held - amount) + "  >>  " +
           std::to_string(held);
}

// The goods a city hands over: what fits into storage of a few units, and of the precious ones
// fewer.
int demandedAmount(const std::string& resource) {
    auto& random = platform::Services::r->random();
    const auto& store = *InventoryScript::r;
    int amount = store.largestPossible(static_cast<std::uint8_t>(random.range(3, 9)));
    // The second draw replaces the first one, so these two goods use up two random numbers and the
    // others one.
    if (resource == "sculpture" || resource == "copper") {
        amount = store.largestPossible(static_cast<std::uint8_t>(random.range(3, 4)));
    }
    return amount;
}

void acceptResourceDemand(const City& city, const std::string& resource) {
    auto& store = *InventoryScript::r;
    auto& ui = *UIScript::r;
    const int amount = demandedAmount(resource);
    // The stock changes before the message is written, because heldLine reads the new total from
    // the store.
    store.changeStockpile(resource, amount, true);
    const std::string title = city.name + " accepts our request";
    // An amount of zero still counts as an accepted demand: the opinion has already dropped, and
    // the player is told that the storage is full.
    if (amount > 0) {
        ui.message(title,
                   "The ruler of " + city.name + " has wisely complied with our request, sending " +
                       std::to_string(amount) + " " + resource +
                       " to us. However, the request has naturally lowered their opinion of us.",
                   0,
                   "+" + std::to_string(amount) + " " + resource + " " + ui.getTxtSprite(resource) +
                       "\n" + heldLine(amount, store.checkItem(resource)),
                   false);
    } else {
        ui.message(title,
                   "The ruler of " + city.name +
                       " has wisely complied with our request. However, we could not accept their "
                       "goods as our storage spaces are full!",
                   0, "", false);
    }
}

void acceptGoldDemand(const City& city) {
    auto& store = *InventoryScript::r;
    // Gold is not measured against storage space the way goods are, so there is no message for a
    // full store here.
    const int gold = platform::Services::r->random().range(10, 29);
    store.changeTreasury(gold, true);
    UIScript::r->message(
        city.name + " accepts our request",
        "The ruler of " + city.name + " has wisely complied with our request, sending " +
            std::to_string(gold) +
            " gold to us. However, the request has naturally lowered their opinion of us.",
        0,
        "+" + std::to_string(gold) + " gold <sprite=8>\n" + heldLine(gold, store.checkItem("gold")),
        false);
}

}  // namespace

void WorldScript::demandInterraction(int type) {
    const TutorialScript& tutorial = *TutorialScript::r;
    // The step is compared only while the tutorial is active; outside it, currentStep has no
    // effect.
    if (tutorial.tutorialActive && tutorial.currentStep <= lastTutorialStepWithoutDemands) {
        UIScript::r->infoBox("Not allowed in tutorial", -20, 0);
        return;
    }
    const City* city = currentCity();
    // Types 0 and 1 ask for the city's two goods and type 2 for gold. The number becomes part of
    // the queued name, so others are turned away before they reach the queue.
    if (!city || type < 0 || type > 2) {
        return;
    }
    // A city that produces nothing of that kind is not asked for it: no such demand is offered.
    if ((type == 0 && city->sellTypeA.empty()) || (type == 1 && city->sellTypeB.empty())) {
        return;
    }
    addDipInter("demand" + std::to_string(type));
}

void WorldScript::demand(std::uint8_t c, const std::string& type) {
    if (c >= cities().size()) {
        return;
    }
    // The opinion falls whether or not the city agrees. One point is worth 0.1 of the chance, so
    // this has to stay ahead of the roll.
    changeOpinion(c, -1);
    const City& city = cities()[c];
    // The chance is the city's as it stands after the slight of being asked.
    const bool accepted = platform::Services::r->random().value() <= getDemandChance(city);
    if (!accepted) {
        UIScript::r->message(city.name + " refuses our request",
                             "The " + city.adjective +
                                 "s have refused our humble request, calling it an insult, this "
                                 "has naturally lowered their opinion of us. Their stupidity knows "
                                 "no bounds!",
                             0, "", false);
        return;
    }
    if (type == "demand2") {
        acceptGoldDemand(city);
        return;
    }
    // The goods are looked up when the demand arrives, not when it was sent, since the queue
    // carries only the button's name.
    acceptResourceDemand(city, type == "demand0" ? city.sellTypeA : city.sellTypeB);
}

}  // namespace nc
