#include "world/world_script.hpp"

namespace nc {

// Expeditions arrive with exploring.
void WorldScript::expeditionInter() {}
void WorldScript::sendExpedition() {}
void WorldScript::expeditionReturns() {}

}  // namespace nc
