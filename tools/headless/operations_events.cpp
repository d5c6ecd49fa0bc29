/*
 * Registers operations that trigger scripted episode modifiers and random events on demand.
 * Modifiers are named by their index in the current episode, and random events either by number
 * through runEvent or by their own name. Bad indexes and numbers are turned into a ScriptError
 * before the game code is called.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "events/event_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

EventScript& events() {
    return *EventScript::r;
}

// A scripted event of the episode being played, by its place in the episode's list.
EpisodeModifier& modifierAt(int index) {
    // Binds by reference, so the caller receives the episode's own entry and not a copy of it.
    // With three modifiers the indexes 0 to 2 are accepted and 3 throws.
    auto& list = GlobalScript::r->currentEpisode().modifiers;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ScriptError("the episode has no modifier " + std::to_string(index));
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void registerEventOperations(OperationRegistry& reg) {
    reg.add("GlobalScript.checkEpisodeModifiers", "",
            act([](const Args&) { GlobalScript::r->checkEpisodeModifiers(); }));
    reg.add("GlobalScript.applyEpisodeModifier", "index:int", act([](const Args& a) {
                GlobalScript::r->applyEpisodeModifier(modifierAt(a.integer(0)));
            }));

    reg.add("EventScript.chooseRandomEvent", "",
            act([](const Args&) { events().chooseRandomEvent(); }));
    // nrOfRandomEvents is an exclusive upper bound: the number must be at least 0 and below it.
    // The message reads the same argument again as text, which saves converting the number back.
    reg.add("EventScript.runEvent", "number:int", act([](const Args& a) {
                if (a.integer(0) < 0 || a.integer(0) >= EventScript::nrOfRandomEvents) {
                    throw ScriptError("there is no random event " + a.text(0));
                }
                events().runEvent(a.integer(0));
            }));
    reg.add("EventScript.checkReminders", "", act([](const Args&) { events().checkReminders(); }));
    using Event = void (EventScript::*)();
    // Pairs the public name of an event with its member function. Nothing checks that the two
    // agree, so a new row must keep them in step, and only functions without parameters or result
    // fit the type.
    const std::pair<const char*, Event> each[] = {
        {"request", &EventScript::request},
        {"gift", &EventScript::gift},
        {"debtHelp", &EventScript::debtHelp},
        {"loweredOpinion", &EventScript::loweredOpinion},
        {"compliment", &EventScript::compliment},
        {"theft", &EventScript::theft},
        {"amazedVisitors", &EventScript::amazedVisitors},
        {"devotedPopulace", &EventScript::devotedPopulace},
        {"leftoverMaterials", &EventScript::leftoverMaterials},
        {"slums", &EventScript::slums},
        {"losingFace", &EventScript::losingFace},
        {"helpFromThePublic", &EventScript::helpFromThePublic},
        {"authorityRelief", &EventScript::authorityRelief},
        {"foodForThePoor", &EventScript::foodForThePoor},
        {"palatialGrand", &EventScript::palatialGrand},
        {"entrustedFunds", &EventScript::entrustedFunds},
    };
    for (const auto& entry : each) {
        // Clang 14 cannot capture structured bindings.
        const auto event = entry.second;
        // The prefix is made a std::string because two character pointers cannot be joined with +;
        // "request" becomes "EventScript.request". The member pointer is captured by value, as the
        // handler outlives this function and its local table.
        reg.add(std::string("EventScript.") + entry.first, "",
                act([event](const Args&) { (events().*event)(); }));
    }
}

}  // namespace nc::headless
