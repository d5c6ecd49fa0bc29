/*
 * Registers the trade operations: opening and refreshing the trade panels, choosing a city, buying
 * or selling, calling a trader and updating routes. Most handlers forward to the city object and
 * return nothing, while two queries report numbers. The selected city is not held here, so
 * anything one operation leaves for the next is kept by ConstructionScript.
 */
#include <string>

#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// Fetches the city object for each call; r must point to one before any trade operation runs.
ConstructionScript& city() {
    return *ConstructionScript::r;
}

}  // namespace

void registerTradeOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.openTradeRoutesPanel", "",
            act([](const Args&) { city().openTradeRoutesPanel(); }));
    reg.add("ConstructionScript.updateTradeRoutesPanel", "",
            act([](const Args&) { city().updateTradeRoutesPanel(); }));
    reg.add("ConstructionScript.selectTradeCity", "c:int",
            act([](const Args& a) { city().selectTradeCity(a.integer(0)); }));
    reg.add("ConstructionScript.openSmallTradePanel", "",
            act([](const Args&) { city().openSmallTradePanel(); }));
    reg.add("ConstructionScript.updateSmallTradePanel", "",
            act([](const Args&) { city().updateSmallTradePanel(); }));
    reg.add("ConstructionScript.buySell2", "type:int",
            act([](const Args& a) { city().buySell2(a.integer(0)); }));
    reg.add("ConstructionScript.callTrader", "", act([](const Args&) { city().callTrader(); }));
    reg.add("ConstructionScript.updateTradeVolSlider", "",
            act([](const Args&) { city().updateTradeVolSlider(); }));
    reg.add("ConstructionScript.updateTradeRoutes", "",
            act([](const Args&) { city().updateTradeRoutes(); }));
    // The good is given as text, whereas buySell2 takes an int, so the two arguments are not
    // interchangeable. std::to_string gives a bare number, which needs no quoting as JSON.
    reg.add("ConstructionScript.buyPrice", "good:string", [](const Args& a) {
        return std::optional<std::string>(std::to_string(city().buyPrice(a.text(0))));
    });
    reg.add("ConstructionScript.partnerLockLeft", "", [](const Args&) {
        return std::optional<std::string>(std::to_string(city().partnerLockLeft()));
    });
}

}  // namespace nc::headless
