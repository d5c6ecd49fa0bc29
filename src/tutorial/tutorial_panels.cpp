/*
 * Switches between the tutorial's large explanation and its small task reminder. Opening the
 * explanation pauses the clock and hides the reminder; closing it turns straight to the following
 * step after an information step, or else resumes the clock, shows the reminder and starts the
 * arrows that belong to the step.
 */
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// The steps whose explanation closes the building menu first: the menu would stand in the
// way of what they ask for next.
bool closesTheMenu(int step) {
    return step == 2 || step == 4 || step == 5 || step == 9;
}

constexpr int lastStepBeforeEnd = TutorialScript::stepCount - 2;

}  // namespace

void TutorialScript::updateLargePanel() {
    if (const TutorialStep* step = current()) {
        tutorialSection.largePanel.text = step->longTxt;
    }
}

void TutorialScript::updateSmallPanel() {
    if (const TutorialStep* step = current()) {
        tutorialSection.smallPanel.text = step->shortTxt;
    }
}

void TutorialScript::openLargePanel() {
    updateLargePanel();
    TimeScript::r->forcePause();
    tutorialSection.largePanel.shown = true;
    tutorialSection.smallPanel.shown = false;
    if (closesTheMenu(currentStep)) {
        handlers.closeBuildingMenu();
    }
}

void TutorialScript::closeLargePanel() {
    const TutorialStep* step = current();
    if (!step) {
        return;
    }
    // The panel stays open and the clock paused; only the text, the picture and the open buildings
    // change to the next step.
    if (step->type == goalTypes::next) {
        ++currentStep;
        platform::Services::r->settings().setInt(stepKey, currentStep);
        setLimitations(false);
        updateLargePanel();
        SoundScript::r->playButtonPress();
        return;
    }
    if (step->type == goalTypes::complete) {
        handlers.checkgoals();
    }
    TimeScript::r->returnPausePlay();
    SoundScript::r->playClosePanel();
    tutorialSection.largePanel.shown = false;
    openSmallPanel();
    if (currentStep == 1) {
        listen(0);
    } else if (currentStep == 2) {
        // The market's arrows are shown once more for the well, unless one is already placed.
        if (!bldIndHasRepeated && handlers.placedOf(bld::well) == 0) {
            // listen ignores a number that isn't above indStep, so the market's indicators would
            // block a second round without this reset.
            indStep = -1;
            listen(0);
            bldIndHasRepeated = true;
        }
    } else if (currentStep == 7) {
        // Indicator 6 is shown only while the clock runs, so returnPausePlay has to come before
        // this.
        listen(6);
    } else if (currentStep == 8) {
        listen(7);
    } else if (currentStep == 9) {
        listen(8);
    } else if (currentStep > lastStepBeforeEnd) {
        // At step 19 this unlocks every category through endUnlock and stores the number 100,
        // which lightStart recognises.
        listen(finalUnlock);
    }
}

void TutorialScript::openSmallPanel() {
    updateSmallPanel();
    tutorialSection.smallPanel.shown = true;
}

void TutorialScript::closeSmallPanel() {
    tutorialSection.smallPanel.shown = false;
}

}  // namespace nc
