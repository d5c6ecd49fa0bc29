#pragma once

namespace nc {

// The turn-based battle screen; arrives with the battles.
class NewBattleScript {
  public:
    static NewBattleScript* r;
};

}  // namespace nc
