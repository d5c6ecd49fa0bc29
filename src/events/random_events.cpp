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
    using Event = void (EventScript::*)();
    static constexpr Event events[nrOfRandomEvents] = {
        &EventScript::request,           &EventScript::gift,
        &EventScript::debtHelp,          &EventScript::loweredOpinion,
        &EventScript::compliment,        &EventScript::theft,
        &EventScript::amazedVisitors,    &EventScript::devotedPopulace,
        &EventScript::leftoverMaterials, &EventScript::slums,
        &EventScript::losingFace,        &EventScript::helpFromThePublic,
        &EventScript::authorityRelief,   &EventScript::foodForThePoor,
        &EventScript::palatialGrand,     &EventScript::entrustedFunds,
    };
    if (number >= 0 && number < nrOfRandomEvents) {
        (this->*events[number])();
    }
}

bool EventScript::draw(float successChance) {
    chance = successChance;
    return platform::Services::r->random().value() <= chance;
}

City* EventScript::randomCity() {
    auto& list = WorldScript::r->cities();
    if (list.empty()) {
        return nullptr;
    }
    const int i = platform::Services::r->random().range(0, static_cast<int>(list.size()) - 1);
    return &list[static_cast<std::size_t>(i)];
}

City* EventScript::randomEligibleCity() {
    City* city = randomCity();
    if (!city || city->type == 0 || !city->visable || city->type > 90 || city->undiscovered) {
        return nullptr;
    }
    return city;
}

}  // namespace nc
