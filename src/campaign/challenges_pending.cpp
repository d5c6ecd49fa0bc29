#include "campaign/global_script.hpp"

namespace nc {

// The all-campaigns challenge arrives with the challenges.
void GlobalScript::checkHeroChallange() {}

}  // namespace nc
