#include "tutorial/tutorial_script.hpp"

namespace nc {

TutorialScript* TutorialScript::r = nullptr;

// The steps, their checks and their indicators arrive with the tutorial.
void TutorialScript::checkStep() {}
void TutorialScript::listen(int) {}
void TutorialScript::clearInds() {}

}  // namespace nc
