#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"

namespace nc {

// The blocks themselves arrive with the great project; whether the city has one is the scene's.
bool GlobalScript::buildGreatProjectContainer() {
    return !ConstructionScript::r->cityScene.greatProjectBlocks.empty();
}

}  // namespace nc
