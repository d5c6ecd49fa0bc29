#include "world/world_script.hpp"

namespace nc {

// Diplomacy's queue and panels arrive with diplomacy.
void WorldScript::openInterraction(const std::string&) {}
void WorldScript::checkWaitingInterractions() {}
void WorldScript::aiAttackWarning(int, bool) {}
void WorldScript::meetRequest() {}

}  // namespace nc
