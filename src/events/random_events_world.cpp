// The events that come from the foreign cities: gifts, help, and the city's name abroad.

#include <string>

#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "events/event_lines.hpp"
#include "events/event_script.hpp"
#include "platform/services.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// The world's cities take a year to start caring about the player's city.
bool firstYearOver() {
    // Months 0 to 11 give false; month 12 is the first to pass.
    return TimeScript::r->totalMonths >= 12;
}

// A gift's size by what it is worth.
int giftAmount(const std::string& good) {
    if (good == "pottery" || good == "brick") {
        return 4;
    }
    if (good == "copper" || good == "sculpture") {
        return 3;
    }
    // An empty name also ends here; gift turns such a city away afterwards.
    return 5;
}

// amount must be 1 or -1, since the line told says "by 1" and leaves the direction to verb. city
// has to be the world's own record, because the new opinion is read back from it after
// changeOpinion.
void changeOpinionTold(City& city, int amount, const std::string& verb, const std::string& title,
                       const std::string& body) {
    const int old = city.opinion;
    WorldScript::r->changeOpinion(city.index, static_cast<std::int8_t>(amount));
    events::tell(
        title, body,
        events::changeLine(city.adjective + " opinion " + verb + " by 1", old, city.opinion));
}

}  // namespace

void EventScript::gift() {
    if (!firstYearOver()) {
        return;
    }
    City* city = randomEligibleCity();
    if (!city) {
        return;
    }
    auto& store = *InventoryScript::r;
    const int amount =
        store.largestPossible(static_cast<std::uint8_t>(giftAmount(city->sellTypeA)));
    // An opinion of 5 gives a chance of 0.2 and one of 10 gives 0.4. An amount of 0 or a city that
    // sells nothing ends the event before the draw.
    if (amount == 0 || city->sellTypeA.empty() || city->opinion < 5 ||
        !draw(0.04f * static_cast<float>(city->opinion))) {
        return;
    }
    const std::string& good = city->sellTypeA;
    events::giveGood(good, amount, good, city->name + " sent us a gift",
                     "Our friends in " + city->name + " found themselves with far too much " +
                         good + ", and have sent us " + std::to_string(amount) +
                         " of it as a token of their goodwill!");
}

void EventScript::debtHelp() {
    const Items& items = InventoryScript::r->items;
    // Two months on the first count or three on the second are enough; the event stops only when
    // both fall short.
    if (items.treasuryDefMonths < 2 && items.treasuryLowMonths < 3) {
        return;
    }
    City* city = randomEligibleCity();
    // One in ten at an opinion of 5 or 6, one in five from 7 up.
    if (!city || city->opinion < 5 || !draw(city->opinion >= 7 ? 0.2f : 0.1f)) {
        return;
    }
    const int amount = platform::Services::r->random().value() < 0.5 ? 10 : 15;
    events::giveGold(amount, "Help from " + city->name,
                     "Word of our financial troubles has reached " + city->name +
                         ", and our friends there have sent us " + std::to_string(amount) +
                         " gold to help us through these hard times.");
}

void EventScript::loweredOpinion() {
    if (!firstYearOver()) {
        return;
    }
    City* city = randomEligibleCity();
    // A city at -10 is passed over. Types 2 and 3 are five times as likely to turn, 0.25 against
    // 0.05.
    if (!city || city->opinion == -10 ||
        !draw(city->type == 2 || city->type == 3 ? 0.25f : 0.05f)) {
        return;
    }
    changeOpinionTold(*city, -1, "lowered", "Lowered opinion in " + city->name,
                      "For reasons unknown to us, our city's reputation in " + city->name +
                          " has taken a turn for the worse.");
}

void EventScript::compliment() {
    if (!firstYearOver()) {
        return;
    }
    City* city = randomEligibleCity();
    // The mirror of loweredOpinion: 10 is passed over, and type 1 has about twice the odds of the
    // rest.
    if (!city || city->opinion == 10 || !draw(city->type == 1 ? 0.15f : 0.07f)) {
        return;
    }
    changeOpinionTold(*city, 1, "increased", "Admiration in " + city->name,
                      "At a gathering of his court the leader of " + city->name +
                          " praised our city as one of the best run in all the land!");
}

void EventScript::amazedVisitors() {
    // The 11 is the same type number as smallPyramid in the city events. The draw comes before the
    // city is picked, so an unsuitable city wastes a draw that succeeded.
    if (!events::hasCompleted(11) || !draw(0.1f)) {
        return;
    }
    City* city = randomEligibleCity();
    if (!city) {
        return;
    }
    changeOpinionTold(*city, 1, "increased", "Amazed visitors",
                      "Visitors from " + city->name +
                          " stood in awe before our pyramid, and now they speak of little else "
                          "back home.");
}

void EventScript::losingFace() {
    // Unlike the other events, a city the player has not yet discovered may hear of it too.
    City* city = randomCity();
    // These tests repeat those of randomEligibleCity except for undiscovered, so a change there
    // belongs here too. An opinion of -5 is the lowest that still passes.
    if (!city || city->type == 0 || city->opinion < -5 || !city->visable || city->type > 90 ||
        InventoryScript::r->items.authority >= 0 || !draw(0.25f)) {
        return;
    }
    changeOpinionTold(*city, -1, "decreased", "Lost respect",
                      "Tales of how little the people here respect their own government have "
                      "reached " +
                          city->name + ", and we have lost face there as well.");
}

}  // namespace nc
