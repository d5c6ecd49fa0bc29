#include "world/new_battle_script.hpp"

namespace nc {

NewBattleScript* NewBattleScript::r = nullptr;

}  // namespace nc
