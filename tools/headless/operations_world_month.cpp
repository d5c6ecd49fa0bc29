/*
 * Adds operations that run parts of the world's month one at a time. Steps that take a single city
 * go through addCityStep, which finds the city by index and calls the given member of WorldScript
 * on it; the others call the world directly. cityAt returns a changeable reference into the
 * world's own list, so a step works on the real city and not on a copy.
 */
#include <string>

#include "operations.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

WorldScript& world() {
    return *WorldScript::r;
}

City& cityAt(int index) {
    auto& list = world().cities();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ScriptError("the world has no city " + std::to_string(index));
    }
    return list[static_cast<std::size_t>(index)];
}

// The month's steps of one city, each on its own.
void addCityStep(OperationRegistry& reg, const std::string& name,
                 void (WorldScript::*step)(City&)) {
    // The member pointer is captured by value because the handler outlives this call.
    reg.add("WorldScript." + name, "c:uint8",
            act([step](const Args& a) { (world().*step)(cityAt(a.byte(0))); }));
}

}  // namespace

void registerWorldMonthOperations(OperationRegistry& reg) {
    reg.add("WorldScript.recurringCityStuff", "",
            act([](const Args&) { world().recurringCityStuff(); }));
    addCityStep(reg, "checkRequests", &WorldScript::checkRequests);
    addCityStep(reg, "openCloseTrade", &WorldScript::openCloseTrade);
    addCityStep(reg, "milStrIncr", &WorldScript::milStrIncr);
    addCityStep(reg, "checkRebellion", &WorldScript::checkRebellion);
    // Cannot use addCityStep, whose steps take a city and nothing else.
    reg.add("WorldScript.causeRebellion", "c:uint8 normal:bool",
            act([](const Args& a) { world().causeRebellion(cityAt(a.byte(0)), a.boolean(1)); }));
    reg.add("WorldScript.checkTribute", "", act([](const Args&) { world().checkTribute(); }));
    reg.add("WorldScript.aiAggression", "", act([](const Args&) { world().aiAggression(); }));
}

}  // namespace nc::headless
