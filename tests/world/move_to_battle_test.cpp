/*
 * Checks how a battle is set up when its month comes: moveToBattle() reads the enemy city and
 * battle type from the shared conflict record, fills in the forces of both sides, and stops the
 * city's clock and placement. The tests write that record by hand, call the world and read the
 * same record back. The last two go through testNewBattleSystem() and customRaid(), which fill the
 * record themselves. The fixture supplies the army of 4 axemen and 2 archers and the month, 30.
 */
#include <gtest/gtest.h>

#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "war_fixture.hpp"

namespace nc::test {
namespace {

using MoveToBattleTest = WarTest;

TEST_F(MoveToBattleTest, EnemyForcesAndDefencesByWhoAttacks) {
    struct Case {
        std::uint8_t battleType;
        int enemyAxemen, enemyArchers, defenses;
    };
    // Abu: 3 axemen, 1 archer, 2 defences; the player's 25 completed buildings defend with 2.
    const Case cases[] = {
        {4, 2, 1, 2},  // raiders bring three quarters: 2.25 and 0.75
        {5, 3, 1, 2}, {6, 3, 1, 2}, {0, 3, 1, 2}, {1, 3, 1, 2},
    };
    // Cleared first so that the 25 huts are the whole count, whatever the stocked city had built;
    // a tenth of 25, rounded down, gives the 2 defences.
    cs().nrOfBldsCompl.assign(cs().nrOfBldsCompl.size(), 0);
    cs().nrOfBldsCompl[bld::hut] = 25;
    City& abu = cityAt(2);
    abu.axemen = 3;
    abu.archers = 1;
    abu.defenses = 2;
    abu.maxDefenses = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.battleType));
        conflict() = ConflictData{};
        conflict().enemyCity = 2;
        conflict().battleType = c.battleType;
        world().moveToBattle();
        EXPECT_EQ(conflict().playerAxemen, 4);
        EXPECT_EQ(conflict().playerArchers, 2);
        EXPECT_EQ(conflict().enemyAxemen, c.enemyAxemen);
        EXPECT_EQ(conflict().enemyArchers, c.enemyArchers);
        EXPECT_EQ(conflict().defenses, c.defenses);
    }
}

TEST_F(MoveToBattleTest, RaidersRoundHalvesToEven) {
    struct Case {
        std::int8_t axemen, archers;
        int enemyAxemen, enemyArchers;
    };
    // 2 x 0.75 = 1.5 -> 2, 6 x 0.75 = 4.5 -> 4, 10 x 0.75 = 7.5 -> 8.
    const Case cases[] = {{2, 6, 2, 4}, {10, 0, 8, 0}, {0, 1, 0, 1}};
    // The record is not reset between rounds, so each call has to overwrite the counts left by the
    // round before.
    for (const auto& c : cases) {
        cityAt(7).axemen = c.axemen;
        cityAt(7).archers = c.archers;
        conflict().enemyCity = 7;
        conflict().battleType = 4;
        world().moveToBattle();
        EXPECT_EQ(conflict().enemyAxemen, c.enemyAxemen) << int{c.axemen};
        EXPECT_EQ(conflict().enemyArchers, c.enemyArchers) << int{c.archers};
    }
}

TEST_F(MoveToBattleTest, TheBattleStopsPlacementAndTheClock) {
    TimeScript::r->play = true;
    cs().selectedBld = bld::hut;
    cs().build();
    ASSERT_TRUE(cs().constructing);
    // Emptied once placement has begun, so that the list compared below holds just the sounds of
    // the battle's start.
    SoundScript::r->played.clear();
    conflict().enemyCity = 1;
    conflict().battleType = 0;
    world().moveToBattle();
    EXPECT_FALSE(cs().constructing);
    EXPECT_FALSE(TimeScript::r->play);
    EXPECT_TRUE(TimeScript::r->forced);
    EXPECT_EQ(SoundScript::r->played,
              (std::vector<std::string>{"playBattlePopup", "playButtonPress"}));
}

// City 99 is past the end of the list. The month and the army flag are set too, so that comparing
// with a fresh ConflictData tests more of the record than the enemy.
TEST_F(MoveToBattleTest, ABattleAgainstNoCityIsCalledOff) {
    conflict().enemyCity = 99;
    conflict().battleType = 0;
    conflict().battleMonth = 30;
    conflict().armyHome = false;
    world().moveToBattle();
    EXPECT_EQ(conflict(), ConflictData{});
    EXPECT_FALSE(TimeScript::r->forced);
}

TEST_F(MoveToBattleTest, TheTestBattleIsAConquestByCityTwoNow) {
    world().testNewBattleSystem();
    EXPECT_EQ(conflict().enemyCity, 2);
    EXPECT_EQ(conflict().battleType, 5);
    EXPECT_EQ(conflict().battleMonth, 30);
    EXPECT_EQ(conflict().enemyAxemen, cityAt(2).axemen);
    EXPECT_TRUE(TimeScript::r->forced);
}

TEST_F(MoveToBattleTest, AScriptedRaidWarnsTwiceBeforeItsMonth) {
    struct Case {
        std::uint8_t city;
        const char* raiders;
    };
    // Called in month 30 with 6, the raid falls in month 30 + 6 + 1 = 37, and the second warning
    // waits for month 36, one month before it. City 7 is hidden, so its raiders go unnamed.
    const Case cases[] = {{2, "soldiers from Abu"}, {7, "a group of desert nomads"}};
    for (const auto& c : cases) {
        conflict() = ConflictData{};
        world().waitingInterractions.clear();
        world().customRaid(6, c.city);
        EXPECT_EQ(conflict().enemyCity, c.city);
        EXPECT_EQ(conflict().battleType, 4);
        EXPECT_EQ(conflict().battleMonth, 37);
        EXPECT_EQ(world().lastAiAttack, 37);
        EXPECT_EQ(world().waitingInterractions,
                  (std::vector<Interraction>{{"aiAttackWarning", 36, c.city}}));
        EXPECT_EQ(topMessage().title, "Raiders approaching!");
        EXPECT_EQ(topMessage().message,
                  "Rumour has it that " + std::string(c.raiders) +
                      " is preparing to raid our city! We should shore up our defenses as the "
                      "enemy army is expected to arrive in 7 months!");
        EXPECT_EQ(topMessage().indicatorType, 0);
        EXPECT_EQ(topMessage().effect, "");
    }
}

}  // namespace
}  // namespace nc::test
