#include <algorithm>

#include "tutorial/tutorial_script.hpp"

namespace nc {

// The developer's shortcuts through the steps; a player's game leaves them switched off.

void TutorialScript::debugSkip(int step) {
    if (!developerControls || steps.empty()) {
        return;
    }
    currentStep = std::clamp(step, 0, stepCount - 1);
    setLimitations(false);
}

void TutorialScript::debugGradualSkip(bool forward) {
    if (!developerControls || steps.empty()) {
        return;
    }
    currentStep = std::clamp(currentStep + (forward ? 1 : -1), 0, stepCount - 1);
    setLimitations(false);
    updateLargePanel();
    updateSmallPanel();
}

// Pages through every step's text and picture without touching the tutorial's own step.
void TutorialScript::rapidTextUpdate(bool forward) {
    if (!developerControls || steps.empty()) {
        return;
    }
    rapidStep = std::clamp(rapidStep + (forward ? 1 : -1), 0, stepCount - 1);
    const auto index = static_cast<std::size_t>(rapidStep);
    tutorialSection.largePanel.text = steps[index].longTxt;
    tutorialSection.largePanel.picture = stepPictures()[index];
}

void TutorialScript::inGameTut(const std::string& name) {
    if (!developerControls) {
        return;
    }
    if (name == "testA") {
        tutorialSection.testText.text = "This is a test";
    } else if (name == "testB") {
        tutorialSection.testText.text = "This is another test; B";
    }
}

}  // namespace nc
