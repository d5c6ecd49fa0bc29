#pragma once

#include "records/conflict_data.hpp"

namespace nc {

// The turn-based battle screen.
class NewBattleScript {
  public:
    static NewBattleScript* r;

    void prepareBattle(const ConflictData& cd);
};

}  // namespace nc
