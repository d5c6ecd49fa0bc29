#pragma once

#include <string>

#include "campaign/flow_fixture.hpp"
#include "core/time_script.hpp"
#include "world/world_script.hpp"

namespace nc::test {

// Abdju begun and stocked, in month 30, with an army of 4 axemen and 2 archers. Its world:
// 0 Abdju (the player), 1 Gebtu and 2 Abu (kingdom), 5 Kharga (foreign settlement), 7 the hidden
// Raiders.
class WarTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        startStockedAbdju();
        TimeScript::r->totalMonths = 30;
        items().axemen = 4;
        items().archers = 2;
        items().authority = 20;
        items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
    }

    WorldScript& world() { return *WorldScript::r; }
    ConflictData& conflict() { return world().conflictData; }
    City& cityAt(std::size_t i) { return world().cities().at(i); }
    const UIScript::MessageCard& topMessage() const { return UIScript::r->messages.at(0); }

    // A battle of `type` against `enemy` just fought, as the battle screen hands it back: the
    // result, the losses, the battle month cleared and the army's return two months on.
    void fought(std::uint8_t type, std::uint8_t enemy, bool won, int axeLosses = 0,
                int archerLosses = 0) {
        ConflictData& cd = conflict();
        cd.enemyCity = enemy;
        cd.battleType = type;
        cd.armyHome = type >= 4;
        cd.playerAxemen = items().axemen;
        cd.playerArchers = items().archers;
        cd.playerWon = won;
        cd.playerAxemenLosses = axeLosses;
        cd.playerArcherLosses = archerLosses;
        cd.battleMonth = -1;
        cd.returnMonth = TimeScript::r->totalMonths + 2;
        items().axemen = static_cast<std::int16_t>(items().axemen - axeLosses);
        items().archers = static_cast<std::int16_t>(items().archers - archerLosses);
        world().handleBattleOutcome();
    }
};

}  // namespace nc::test
