#include "campaign/global_script.hpp"

namespace nc {

GlobalScript* GlobalScript::r = nullptr;

// The scripted events of an episode arrive with the world; until then none fires.
void GlobalScript::checkEpisodeModifiers() {}

void GlobalScript::midMonthlyEvents() {
    checkgoals();
    checkChallenges();
}

void GlobalScript::monthlyEvents() {
    checkgoals();
    checkEpisodeModifiers();
    checkChallenges();
}

}  // namespace nc
