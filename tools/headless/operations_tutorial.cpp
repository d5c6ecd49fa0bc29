/*
 * Lets a script steer the tutorial by name: open and close its panels, move through the steps, set
 * limitations and use the developer's controls. The handlers forward to the single TutorialScript
 * object, which holds all progress, so the effect of one operation can depend on those run before
 * it. Apart from stepDone, which answers with a truth value, they report nothing back.
 */
#include "operations.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::headless {

namespace {

// Reads the static pointer at call time, so registration may come before the tutorial object is
// created, but running an operation may not.
TutorialScript& tutor() {
    return *TutorialScript::r;
}

}  // namespace

void registerTutorialOperations(OperationRegistry& reg) {
    // The panels' buttons: the large panel's closes it, the small panel's opens the large one.
    reg.add("TutorialScript.closeLargePanel", "",
            act([](const Args&) { tutor().closeLargePanel(); }));
    reg.add("TutorialScript.openLargePanel", "",
            act([](const Args&) { tutor().openLargePanel(); }));
    reg.add("TutorialScript.openSmallPanel", "",
            act([](const Args&) { tutor().openSmallPanel(); }));
    reg.add("TutorialScript.closeSmallPanel", "",
            act([](const Args&) { tutor().closeSmallPanel(); }));
    reg.add("TutorialScript.updateSmallPanel", "",
            act([](const Args&) { tutor().updateSmallPanel(); }));
    reg.add("TutorialScript.updateLargePanel", "",
            act([](const Args&) { tutor().updateLargePanel(); }));
    reg.add("TutorialScript.lightStart", "", act([](const Args&) { tutor().lightStart(); }));
    reg.add("TutorialScript.resetTutorial", "", act([](const Args&) { tutor().resetTutorial(); }));
    reg.add("TutorialScript.leaveTutorial", "", act([](const Args&) { tutor().leaveTutorial(); }));
    reg.add("TutorialScript.defineSteps", "", act([](const Args&) { tutor().defineSteps(); }));
    reg.add("TutorialScript.checkStep", "", act([](const Args&) { tutor().checkStep(); }));
    // Gives its result back as a JSON bool, so it skips act. A script can ask this between other
    // operations, as checkStep and nextStep return no value to judge by.
    reg.add("TutorialScript.stepDone", "",
            [](const Args&) { return std::optional<std::string>(jsonBool(tutor().stepDone())); });
    reg.add("TutorialScript.nextStep", "", act([](const Args&) { tutor().nextStep(); }));
    reg.add("TutorialScript.setLimitations", "justEnable:bool",
            act([](const Args& a) { tutor().setLimitations(a.boolean(0)); }));
    reg.add("TutorialScript.listen", "newIndStep:int",
            act([](const Args& a) { tutor().listen(a.integer(0)); }));
    reg.add("TutorialScript.clearInds", "", act([](const Args&) { tutor().clearInds(); }));
    reg.add("TutorialScript.endUnlock", "", act([](const Args&) { tutor().endUnlock(); }));
    // The developer's controls: they do nothing until switched on, as in a player's game.
    reg.add("TutorialScript.setDeveloperControls", "on:bool",
            act([](const Args& a) { tutor().developerControls = a.boolean(0); }));
    // These handlers do not test developerControls themselves; they pass the call on whatever its
    // value, so the decision to ignore it rests with TutorialScript. setDeveloperControls only
    // assigns the field, so it has to be run before them to take effect.
    reg.add("TutorialScript.debugSkip", "step:int",
            act([](const Args& a) { tutor().debugSkip(a.integer(0)); }));
    // forward chooses the direction and is the only argument, so unlike debugSkip no target step
    // can be named.
    reg.add("TutorialScript.debugGradualSkip", "forward:bool",
            act([](const Args& a) { tutor().debugGradualSkip(a.boolean(0)); }));
    reg.add("TutorialScript.rapidTextUpdate", "forward:bool",
            act([](const Args& a) { tutor().rapidTextUpdate(a.boolean(0)); }));
    reg.add("TutorialScript.inGameTut", "name:string",
            act([](const Args& a) { tutor().inGameTut(a.text(0)); }));
}

}  // namespace nc::headless
