/*
 * Checks the fight blow by blow: whose turn it is, which group is struck, how much damage is drawn
 * and when it lands. The main button takes a prepared battle to stage 1 and starts the first blow;
 * after that the scene's clock drives it, so the tests advance time and read the state in between,
 * or let play() and playToEnd() collect the blows. Damage is random, so they check ranges and
 * sums, or reseed to get the same draws twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "presentation/sound_script.hpp"
#include "world/battle_fixture.hpp"

namespace nc {
namespace {

using test::BattleTest;
using Blow = BattleTest::Blow;

int sounds(const char* name) {
    const auto& p = SoundScript::r->played;
    return static_cast<int>(std::count(p.begin(), p.end(), name));
}

TEST_F(BattleTest, TheArchersOpenAndTheDefendingAxemenWaitBehindTheirDefences) {
    prepare(0, 1, 2, 1, 0, 1);
    battle().mainButtonFunc();
    EXPECT_EQ(battle().battleStage, 1);
    EXPECT_EQ(battle().battleUI.mainButton.label, "Retreat!");
    EXPECT_EQ(battle().iconOf(Unit::attArch).tint, battle().activeCol);

    // Four blows 1.25 s apart fill 5 s, and stopping 0.1 s short keeps a fifth out. They deal at
    // most 7 + 7 + 14 + 7 = 35, so the defence's 60 lasts through all four. The axeman's skipped
    // turn must take no time of its own, or fewer than four would fit.
    const auto blows = play(1.25 * 4 - 0.1);
    ASSERT_EQ(blows.size(), 4u);
    const Unit actors[] = {Unit::attArch, Unit::attArch, Unit::attAxe, Unit::attArch};
    // Running total of the damage so far. Matching it against frontBefore shows that each blow had
    // been taken off before the next one began.
    int dealt = 0;
    for (std::size_t i = 0; i < blows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blows[i].actor, actors[i]);
        EXPECT_EQ(blows[i].target, Unit::defDef);
        EXPECT_EQ(blows[i].frontBefore, 60 - dealt);
        const bool axe = blows[i].actor == Unit::attAxe;
        EXPECT_GE(blows[i].damage, axe ? 7 : 3);
        EXPECT_LE(blows[i].damage, axe ? 14 : 7);
        dealt += blows[i].damage;
    }
    // The enemy axeman's turn came and went without a blow.
    EXPECT_EQ(battle().defAxemen, std::vector<int>{40});
    EXPECT_EQ(sounds("playArrowHit"), 3);
    EXPECT_EQ(sounds("playAxeHit"), 1);
}

TEST_F(BattleTest, ABlowLandsOnItsTimedSteps) {
    prepare(0, 0, 1, 0, 0, 1);
    battle().mainButtonFunc();
    // The damage is already drawn when the blow starts, well before it lands, so the number can
    // show it in flight.
    const int damage = battle().damage;
    const auto& display = battle().battleUI.damageDisplay;
    EXPECT_TRUE(display.shown);
    EXPECT_EQ(display.text, std::to_string(damage));
    // From above the archers to above the defences.
    EXPECT_EQ(display.holderPosition, (Vec2{-292, 113}));

    advance(0.1);
    EXPECT_EQ(sounds("playArrowHit"), 0);
    advance(0.1);
    EXPECT_EQ(sounds("playArrowHit"), 1);
    EXPECT_EQ(display.holderPosition, (Vec2{72, 113}));
    EXPECT_EQ(display.scale, 1);
    EXPECT_EQ(battle().defDefenses, std::vector<int>{60});
    advance(0.2);
    EXPECT_EQ(battle().defDefenses, std::vector<int>{60 - damage});
    EXPECT_EQ(battle().iconOf(Unit::defDef).bars.front().value, 60 - damage);
    EXPECT_TRUE(display.shown);
    advance(0.5);
    EXPECT_FALSE(display.shown);
    // The next blow follows 1.25 s after the first began.
    advance(0.3);
    EXPECT_FALSE(display.shown);
    advance(0.1);
    EXPECT_TRUE(display.shown);
}

TEST_F(BattleTest, ADefenceFallsAtSixtyAndTheKillingBlowsExcessIsLost) {
    prepare(0, 2, 0, 1, 0, 1);
    battle().mainButtonFunc();
    const auto blows = playToEnd();
    int onDefence = 0;
    std::size_t fell = 0;
    // While the defence stands it takes every blow. The sum must pass 60 with the last of them and
    // not sooner: if five blows made 55 and a sixth dealt 10, the total would be 65 and the 5 over
    // would be lost.
    while (fell < blows.size() && blows[fell].target == Unit::defDef) {
        onDefence += blows[fell].damage;
        ++fell;
    }
    ASSERT_LT(fell, blows.size());
    EXPECT_GE(onDefence, 60);
    EXPECT_LT(onDefence - blows[fell - 1].damage, 60);
    // The attackers' next blow falls on a whole axeman: nothing of the last one carried over.
    const auto next = std::find_if(blows.begin() + static_cast<std::ptrdiff_t>(fell), blows.end(),
                                   [](const Blow& b) { return b.actor == Unit::attAxe; });
    ASSERT_NE(next, blows.end());
    EXPECT_EQ(next->target, Unit::defAxe);
    EXPECT_EQ(next->frontBefore, 40);
    const auto& bar = battle().iconOf(Unit::defDef).bars.front();
    EXPECT_EQ(bar.value, 0);
    EXPECT_TRUE(bar.fallenShown);
}

TEST_F(BattleTest, TheAttackersStepUpPastEveryFallenGroupAndOnAfterVictory) {
    prepare(0, 3, 0, 0, 0, 1);
    battle().mainButtonFunc();
    playToEnd();
    // The result can come at the very end of playToEnd()'s last second, while the losers' icon
    // leaves half a second after it, so the icons need this time to settle.
    advance(1);
    EXPECT_EQ(battle().battleUI.resultPanel.text, "Victory!");
    EXPECT_FALSE(battle().iconOf(Unit::defDef).shown);
    // Both icons end 110 + 140 = 250 to the right of where they began, at 68 and -42. The archers'
    // icon moves along even though this army has no archers.
    EXPECT_EQ(battle().iconOf(Unit::attAxe).position.x, -182 + 110 + 140);
    EXPECT_EQ(battle().iconOf(Unit::attArch).position.x, -292 + 110 + 140);
}

// The bonus turns 7 to 14 into 9 to 16 for an axeman and 3 to 7 into 4 to 8 for an archer. The
// last two cases have a General hired and an enemy striking, so the bonus must depend on the
// actor's side as well as on hasGeneral.
TEST_F(BattleTest, AGeneralMakesOnlyThePlayersBlowsHarder) {
    struct Case {
        const char* what;
        bool general;
        bool playerAttacks;
        Unit actor;
        int least;
        int most;
    };
    const Case cases[] = {
        {"an axeman", false, true, Unit::attAxe, 7, 14},
        {"an axeman with the General", true, true, Unit::attAxe, 9, 16},
        {"an archer with the General", true, true, Unit::attArch, 4, 8},
        {"a defending axeman with the General", true, false, Unit::defAxe, 9, 16},
        {"the enemy's axeman", true, false, Unit::attAxe, 7, 14},
        {"the enemy's archer", true, true, Unit::defArch, 3, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The middle slot decides: 1 there gives the player a General, and 99 does not.
        cs().hiredAdvisors = {99, static_cast<std::uint8_t>(c.general ? 1 : 99), 99};
        prepare(c.playerAttacks ? 0 : 4, 2, 2, 2, 2, 1);
        EXPECT_EQ(battle().hasGeneral, c.general);
        battle().curActor = c.actor;
        battle().curTarget = Unit::defDef;
        int least = 100;
        int most = 0;
        // preAction() draws a new damage on each call without the fight having to run. The checks
        // are for equality, so both ends of the range must really be drawn, which is why it takes
        // 400 tries.
        for (int i = 0; i < 400; ++i) {
            battle().preAction();
            least = std::min(least, battle().damage);
            most = std::max(most, battle().damage);
        }
        EXPECT_EQ(least, c.least);
        EXPECT_EQ(most, c.most);
    }
}

TEST_F(BattleTest, TheHelpPanelHoldsTheFightWithoutDoublingABlow) {
    // The same battle twice on the same draws: once left alone, once with the help panel
    // opened and closed while a blow is in flight.
    const auto fight = [&](bool help) {
        // Reseeding before prepare() gives both runs the same draws, so any difference in hits or
        // in the defence's hit points comes from the help panel.
        platform::Services::r->random().reseed(7);
        SoundScript::r->played.clear();
        prepare(0, 2, 2, 2, 1, 1);
        battle().mainButtonFunc();
        advance(0.5);
        if (help) {
            battle().openInfo();
            EXPECT_TRUE(battle().paused);
            advance(0.1);
            battle().closeInfo();
            EXPECT_FALSE(battle().paused);
        }
        // The run with help is 0.1 s longer, ending at 10 s instead of 9.9. That adds no hit: at
        // 1.25 s apart the eighth blow starts at 8.75 s, and a ninth could not land before 10.2 s.
        advance(9.4);
        return std::pair{sounds("playArrowHit") + sounds("playAxeHit"), battle().defDefenses};
    };
    const auto alone = fight(false);
    EXPECT_EQ(fight(true), alone);
}

TEST_F(BattleTest, TheFightWaitsForTheHelpPanelToClose) {
    prepare(0, 2, 2, 2, 1, 1);
    battle().mainButtonFunc();
    advance(0.5);
    battle().openInfo();
    advance(10);
    // The blow under way ended, and no other began.
    EXPECT_EQ(sounds("playArrowHit"), 1);
    EXPECT_FALSE(battle().battleUI.damageDisplay.shown);
    battle().closeInfo();
    // Closing the panel starts the overdue blow at once instead of waiting out another interval,
    // so its hit sounds 0.2 s later.
    EXPECT_TRUE(battle().battleUI.damageDisplay.shown);
    advance(0.2);
    EXPECT_EQ(sounds("playArrowHit"), 2);
}

// Before stage 1 there is nothing to hold, so paused stays false. The panel is then closed with
// the first blow in flight, and closing it must not start another.
TEST_F(BattleTest, HelpBeforeTheFightHoldsNothing) {
    prepare(0, 1, 0, 0, 0, 1);
    battle().openInfo();
    EXPECT_FALSE(battle().paused);
    battle().mainButtonFunc();
    battle().closeInfo();
    // One blow in flight, not two.
    advance(0.4);
    EXPECT_EQ(sounds("playAxeHit"), 1);
}

}  // namespace
}  // namespace nc
