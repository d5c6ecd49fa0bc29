/*
 * Lets a city ask the player for gold or goods, with a deadline in months. request() draws a city,
 * drops out if that city or the timing does not suit, and then draws the kind and amount. moodOf
 * picks the tone that titleOf and bodyOf put into words, and playerProduce supplies a good to ask
 * for. The city's own fields are written only after the last check has passed, together with the
 * message and lastRequest.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "core/time_script.hpp"
#include "events/event_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

enum class Mood { friendly, asking, demanding };

// How a city asks depends on how it stands with the kingdom and how it thinks of the player.
Mood moodOf(const City& city) {
    // Here opinion 4 is the only middle ground: 5 is friendly, 3 already demands. For type 1
    // below, the middle runs from 0 to 4.
    if (city.type == 2 || city.type == 3) {
        return city.opinion > 4 ? Mood::friendly
                                : (city.opinion == 4 ? Mood::asking : Mood::demanding);
    }
    if (city.type == 1) {
        return city.opinion > 4 ? Mood::friendly
                                : (city.opinion >= 0 ? Mood::asking : Mood::demanding);
    }
    return Mood::friendly;
}

// What the player's own city makes, one of its two goods by even odds; empty when it makes
// nothing.
std::string playerProduce(platform::Random& random) {
    const City* player = WorldScript::r->getPlayerCity();
    // sellTypeA decides alone: when it is empty, sellTypeB is not looked at.
    if (!player || player->sellTypeA.empty()) {
        return {};
    }
    if (!player->sellTypeB.empty() && random.value() >= 0.5) {
        return player->sellTypeB;
    }
    return player->sellTypeA;
}

std::string titleOf(Mood mood, const City& city, const std::string& word) {
    switch (mood) {
        case Mood::friendly:
            return city.name + " needs help";
        case Mood::asking:
            return city.name + " is requesting " + word;
        case Mood::demanding:
            return city.name + " is demanding " + word;
    }
    return {};
}

// The caller passes the amount, the good and its icon already joined in `what`.
std::string bodyOf(Mood mood, const City& city, const std::string& what, int months) {
    const std::string within = " within " + std::to_string(months) + " months";
    switch (mood) {
        case Mood::friendly:
            return "Our friends in " + city.name +
                   " have fallen on hard times, and humbly ask if we could spare them " + what +
                   within + ". They would be most grateful for our help.";
        case Mood::asking:
            return "The " + city.adjective + "s are hoping that we can send them " + what + within +
                   ". Helping them would surely improve our relations.";
        case Mood::demanding:
            return city.name + " demands that we send them " + what + within +
                   ". They have made it clear that a refusal will not be forgotten!";
    }
    return {};
}

}  // namespace

void EventScript::request() {
    City* city = randomCity();
    // A deadline of -1 means that no request is open, so a city with one pending is not asked to
    // make a second.
    if (!city || city->type == 0 || city->requestDeadline != -1 || !city->visable ||
        city->type > 90 || city->undiscovered) {
        return;
    }
    const int now = TimeScript::r->totalMonths;
    // In the episode with index 0, months 0 to 27 after its start stay quiet; from month 28 only
    // the twelve-month gap counts.
    const Episode& episode = GlobalScript::r->currentEpisode();
    // A new ruler is left in peace for a while, and no city asks twice in a year.
    if ((episode.index == 0 && now - episode.epStartMonth < 28) || now - lastRequest < 12) {
        return;
    }
    const Mood mood = moodOf(*city);
    auto& random = platform::Services::r->random();
    chance = 0.15f;
    if (random.value() > chance) {
        return;
    }
    std::string type = "gold";
    // The request stays gold on a draw below 0.25, and also when the player's city makes nothing.
    if (random.value() >= 0.25) {
        if (std::string produce = playerProduce(random); !produce.empty()) {
            type = std::move(produce);
        }
    }
    // Leaving here does not touch lastRequest, so a later call may try again without the
    // twelve-month wait.
    if (type == city->sellTypeA || type == city->sellTypeB) {
        return;  // it has its own
    }
    const bool gold = type == "gold";
    const int amount = gold ? random.range(10, 29) : random.range(2, 4);
    const int months = random.range(6, 11);
    city->requestType = type;
    city->requestAmount = amount;
    // The deadline is an absolute month: asked in month 40 with 6 months to go, it is 46.
    city->requestDeadline = now + months;
    auto& world = *WorldScript::r;
    if (city->index == world.currentCityIndex) {
        world.updateCityPanel(city->index);
    }
    const std::string icon = UIScript::r->getTxtSprite(type);
    UIScript::r->message(
        titleOf(mood, *city, gold ? "gold" : "goods"),
        bodyOf(mood, *city, std::to_string(amount) + " " + type + " " + icon, months), 2,
        "New request:  " + std::to_string(amount) + " " + icon + " to " + city->name, false);
    lastRequest = now;
}

}  // namespace nc
