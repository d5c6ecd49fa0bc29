/*
 * Picks one event by number and gives the events their shared chance and city draws.
 * chooseRandomEvent draws a number, runEvent hands it to the matching method, and that method
 * checks its own conditions, so a pick can come to nothing. draw and the two city pickers are the
 * helpers the events build on.
 */
#include "campaign/global_script.hpp"
#include "events/event_script.hpp"
#include "platform/services.hpp"
#include "world/world_script.hpp"

namespace nc {

EventScript* EventScript::r = nullptr;

void EventScript::chooseRandomEvent() {
    runEvent(platform::Services::r->random().range(0, nrOfRandomEvents - 1));
}

void EventScript::runEvent(int number) {
    switch (number) {
        case 0:
            request();
            break;
        case 1:
            gift();
            break;
        case 2:
            debtHelp();
            break;
        case 3:
            loweredOpinion();
            break;
        case 4:
            compliment();
            break;
        case 5:
            theft();
            break;
        case 6:
            amazedVisitors();
            break;
        case 7:
            devotedPopulace();
            break;
        case 8:
            leftoverMaterials();
            break;
        case 9:
            slums();
            break;
        case 10:
            losingFace();
            break;
        case 11:
            helpFromThePublic();
            break;
        case 12:
            authorityRelief();
            break;
        case 13:
            foodForThePoor();
            break;
        case 14:
            palatialGrand();
            break;
        case 15:
            entrustedFunds();
            break;
        default:
            break;
    }
}

bool EventScript::draw(float successChance) {
    chance = successChance;
    return platform::Services::r->random().value() <= chance;
}

// The pointer leads into the world's own list, so changes made through it are real, and it holds
// only while the list isn't resized.
City* EventScript::randomCity() {
    auto& list = WorldScript::r->cities();
    if (list.empty()) {
        return nullptr;
    }
    const int i = platform::Services::r->random().range(0, static_cast<int>(list.size()) - 1);
    return &list[static_cast<std::size_t>(i)];
}

// Picks once and doesn't try again: with 20 cities of which 5 qualify, about three picks in four
// give null, which lowers the odds of each event that uses it.
City* EventScript::randomEligibleCity() {
    City* city = randomCity();
    if (!city || city->type == 0 || !city->visable || city->type > 90 || city->undiscovered) {
        return nullptr;
    }
    return city;
}

}  // namespace nc
