#include "world/world_script.hpp"

namespace nc {

// Dispatch and outcomes arrive with war.
void WorldScript::displayDispatchPanel(int) {}
void WorldScript::moveToBattle() {}
void WorldScript::handleBattleOutcome() {}
void WorldScript::armyReturns() {}
void WorldScript::customRaid(int, int) {}

}  // namespace nc
