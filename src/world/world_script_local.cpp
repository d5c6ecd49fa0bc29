/*
 * Answers a tap on a city by opening its panel, then playing the selection sound.
 */
#include "records/world_script_local.hpp"

#include "presentation/sound_script.hpp"
#include "world/world_script.hpp"

namespace nc {

void WorldScriptLocal::tap() const {
    WorldScript::r->openCityPanel(index);
    SoundScript::r->playCitySelection();
}

}  // namespace nc
