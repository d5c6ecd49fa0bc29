#include "campaign/global_script.hpp"

namespace nc {

// Applying an episode to the city, the store and the world belongs to the episode flow.
void GlobalScript::applyEpisode(bool) {}

}  // namespace nc
