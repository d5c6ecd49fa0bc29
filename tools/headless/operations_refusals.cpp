/*
 * Registers queries that ask the city whether an action would be refused and why. Each handler
 * calls one refusal method and returns the answer as JSON text, nearly all of them through
 * verdictJson, so scripts can read the different checks in the same form. None of the handlers
 * goes on to perform the action it asks about.
 */
#include <string>

#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// Looks up the city object when a query runs, so the verdict comes from the current instance. r
// has to be set by then.
ConstructionScript& city() {
    return *ConstructionScript::r;
}

// null when the action would go ahead; otherwise what the player would be told and where, and
// the log line, both empty for an action with nothing to act on.
std::optional<std::string> verdictJson(const Verdict& verdict) {
    // The JSON word null is returned as text inside a filled optional. That keeps "no refusal"
    // distinct from an empty optional, which would carry no answer at all.
    if (!verdict) {
        return "null";
    }
    // The two texts go through jsonText, which has to supply their quotes, as none are added here.
    // The offsets are written as bare numbers. Scripts depend on these four key names.
    return "{\"infoBox\":" + jsonText(verdict->infoBox) +
           ",\"xAdj\":" + std::to_string(verdict->xAdj) +
           ",\"yAdj\":" + std::to_string(verdict->yAdj) + ",\"log\":" + jsonText(verdict->log) +
           "}";
}

}  // namespace

void registerRefusalOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.buildRefusal", "",
            [](const Args&) { return verdictJson(city().buildRefusal()); });
    reg.add("ConstructionScript.siteRefusal", "",
            [](const Args&) { return verdictJson(city().siteRefusal()); });
    reg.add("ConstructionScript.confirmRefusal", "",
            [](const Args&) { return verdictJson(city().confirmRefusal()); });
    reg.add("ConstructionScript.upDownGradeRefusal", "upDown:int",
            [](const Args& a) { return verdictJson(city().upDownGradeRefusal(a.integer(0))); });
    reg.add("ConstructionScript.demolishRefusal", "",
            [](const Args&) { return verdictJson(city().demolishRefusal()); });
    reg.add("ConstructionScript.palaceUpgradeRefusal", "",
            [](const Args&) { return verdictJson(city().palaceUpgradeRefusal()); });
    reg.add("ConstructionScript.tradeRoutesRefusal", "",
            [](const Args&) { return verdictJson(city().tradeRoutesRefusal()); });
    reg.add("ConstructionScript.tradePartnerRefusal", "c:int",
            [](const Args& a) { return verdictJson(city().tradePartnerRefusal(a.integer(0))); });
    reg.add("ConstructionScript.tradeRefusal", "type:int",
            [](const Args& a) { return verdictJson(city().tradeRefusal(a.integer(0))); });
    reg.add("ConstructionScript.callTraderRefusal", "",
            [](const Args&) { return verdictJson(city().callTraderRefusal()); });
    // Goes through jsonText and not verdictJson because the method yields only a text, without
    // offsets or a log line.
    reg.add("ConstructionScript.buildButtonBlocker", "type:int", [](const Args& a) {
        return std::optional<std::string>(jsonText(city().buildButtonBlocker(a.integer(0))));
    });
}

}  // namespace nc::headless
