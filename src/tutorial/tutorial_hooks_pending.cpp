#include "tutorial/tutorial_script.hpp"

namespace nc {

// Starting, resetting and leaving the guided steps arrive with the tutorial's steps.
void TutorialScript::resetTutorial() {}
void TutorialScript::lightStart() {}
void TutorialScript::leaveTutorial() {}

}  // namespace nc
