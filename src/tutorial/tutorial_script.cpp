#include "tutorial/tutorial_script.hpp"

namespace nc {

TutorialScript* TutorialScript::r = nullptr;

// The steps and their checks arrive with the tutorial.
void TutorialScript::checkStep() {}

}  // namespace nc
