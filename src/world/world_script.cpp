#include "world/world_script.hpp"

namespace nc {

WorldScript* WorldScript::r = nullptr;

// The world's monthly life arrives with the world map.
void WorldScript::midMonthlyEvents() {}
void WorldScript::monthlyEvents() {}
void WorldScript::quarterlyEvents() {}
void WorldScript::yearlyEvents() {}

}  // namespace nc
