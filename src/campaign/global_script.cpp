#include "campaign/global_script.hpp"

namespace nc {

GlobalScript* GlobalScript::r = nullptr;

// Goals, challenges, episode modifiers and the great project come with the campaign; until
// then these are the hooks the clock and the store call.
void GlobalScript::checkgoals() {}
void GlobalScript::checkChallenges() {}
void GlobalScript::checkEpisodeModifiers() {}
void GlobalScript::updateGreatProject(bool) {}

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
