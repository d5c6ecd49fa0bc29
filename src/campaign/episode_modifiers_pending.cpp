#include "campaign/global_script.hpp"

namespace nc {

// What each scripted event does arrives with the world's rules.
void GlobalScript::applyEpisodeModifier(EpisodeModifier&) {}

}  // namespace nc
