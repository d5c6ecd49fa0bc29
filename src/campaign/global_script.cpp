#include "campaign/global_script.hpp"

namespace nc {

GlobalScript* GlobalScript::r = nullptr;

// The game start, the save file, episode modifiers and the great project come with the
// campaign; until then these are the hooks the clock and the store call.
void GlobalScript::start() {}
void GlobalScript::save(int) {}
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
