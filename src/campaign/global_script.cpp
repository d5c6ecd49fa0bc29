#include "campaign/global_script.hpp"

namespace nc {

GlobalScript* GlobalScript::r = nullptr;

// The game start, the save file and the episode modifiers come with the campaign; until then
// these are the hooks the clock calls.
void GlobalScript::start() {}
void GlobalScript::save(int) {}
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
