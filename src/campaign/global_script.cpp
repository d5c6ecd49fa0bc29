/*
 * Runs the clock's periodic checks, goals first, so they are measured before the month's scripted
 * events.
 */
#include "campaign/global_script.hpp"

namespace nc {

GlobalScript* GlobalScript::r = nullptr;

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
