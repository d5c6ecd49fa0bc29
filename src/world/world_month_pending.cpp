#include "world/world_script.hpp"

namespace nc {

// A rebellion arrives with the world's monthly life.
void WorldScript::causeRebellion(City&, bool) {}

}  // namespace nc
