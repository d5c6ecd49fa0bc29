/*
 * Makes the checks of goals and challenges, the monthly events and the great project callable one
 * at a time. Most operations only act, while nrOfActiveBlds and buildGreatProjectContainer also
 * print what GlobalScript returns.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// GlobalScript::r is read when an operation runs, so it must be set by then, but registration
// doesn't need it.
GlobalScript& global() {
    return *GlobalScript::r;
}

}  // namespace

void registerGoalOperations(OperationRegistry& reg) {
    reg.add("GlobalScript.checkgoals", "", act([](const Args&) { global().checkgoals(); }));
    reg.add("GlobalScript.checkChallenges", "",
            act([](const Args&) { global().checkChallenges(); }));
    reg.add("GlobalScript.checkHeroChallange", "",
            act([](const Args&) { global().checkHeroChallange(); }));
    reg.add("GlobalScript.openChallenges", "", act([](const Args&) { global().openChallenges(); }));
    reg.add("GlobalScript.openChallenge", "chal:string",
            act([](const Args& a) { global().openChallenge(a.text(0)); }));
    reg.add("GlobalScript.monthlyEvents", "", act([](const Args&) { global().monthlyEvents(); }));
    reg.add("GlobalScript.midMonthlyEvents", "",
            act([](const Args&) { global().midMonthlyEvents(); }));
    // Registered without act, which would discard the count. The explicit std::optional gives the
    // lambda the registry's result type.
    reg.add("GlobalScript.nrOfActiveBlds", "type:int", [](const Args& a) {
        return std::optional<std::string>(std::to_string(global().nrOfActiveBlds(a.integer(0))));
    });
    // This one both acts and answers: calling it to see the true or false also carries out the
    // method.
    reg.add("GlobalScript.buildGreatProjectContainer", "", [](const Args&) {
        return std::optional<std::string>(jsonBool(global().buildGreatProjectContainer()));
    });
    reg.add("GlobalScript.updateGreatProject", "fromLoad:bool",
            act([](const Args& a) { global().updateGreatProject(a.boolean(0)); }));
    reg.add("GlobalScript.testGreatProj", "", act([](const Args&) { global().testGreatProj(); }));
}

}  // namespace nc::headless
