#include "world/new_battle_script.hpp"

namespace nc {

// The battle screen arrives with the battles.
void NewBattleScript::prepareBattle(const ConflictData&) {}

}  // namespace nc
