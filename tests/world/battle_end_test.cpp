/*
 * Checks what follows once a battle is decided: the result and its banner, a retreat or a bribe,
 * and the losses written back to the player's army, the enemy city and the training buildings.
 * Each test opens the battle with prepare(), often skips the fighting by editing the unit vectors
 * and calling endBattle(), and leaves through mainButtonFunc(). That one button starts, retreats
 * from or closes the battle according to battleStage, which goes 0, 1, 2, so the same call means
 * something different at each point of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "world/battle_fixture.hpp"

namespace nc {
namespace {

using test::BattleTest;

// Sound names pile up in the played list, so a test that runs several cases has to clear it
// between them, or a sound from an earlier case would satisfy the check.
bool played(const std::string& sound) {
    const auto& p = SoundScript::r->played;
    return std::find(p.begin(), p.end(), sound) != p.end();
}

// endBattle() is told whether the attacker won, and the player's result depends on his side: type
// 1 makes him the attacker and type 5 the defender, so attackerWon false with type 5 is a victory.
// The bribe changes the banner's words here, but neither the result nor the sound.
TEST_F(BattleTest, TheResultFollowsWhoAttackedAndWhoWon) {
    struct Case {
        bool attackerWon;
        bool playerAttacks;
        bool bribed;
        bool playerWon;
        const char* sound;
        const char* banner;
    };
    const Case cases[] = {
        {true, true, false, true, "playBattleWin", "Victory!"},
        {true, false, false, false, "playBattleLoose", "Defeat!"},
        {false, true, false, false, "playBattleLoose", "Defeat!"},
        {false, false, false, true, "playBattleWin", "Victory!"},
        {false, false, true, true, "playBattleWin", "Enemy paid off!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.banner) + (c.playerAttacks ? " attacking" : " defending"));
        SoundScript::r->played.clear();
        prepare(c.playerAttacks ? 1 : 5, 1, 1, 1, 1, 1);
        battle().enemyBribed = c.bribed;
        battle().endBattle(c.attackerWon);
        EXPECT_EQ(world().conflictData.playerWon, c.playerWon);
        EXPECT_TRUE(played(c.sound));
        EXPECT_EQ(battle().battleUI.resultPanel.text, c.banner);
        EXPECT_EQ(battle().battleUI.mainButton.label, "Close");
        EXPECT_EQ(battle().battleStage, 2);
        // The losers leave the field half a second later.
        advance(0.6);
        // Both checks compare with the opposite of what is wanted: when attackerWon is true, the
        // attackers' icon must differ from false and so be shown, and the defenders' must differ
        // from true and so be hidden.
        EXPECT_NE(battle().iconOf(Unit::attAxe).shown, c.attackerWon == false);
        EXPECT_NE(battle().iconOf(Unit::defAxe).shown, c.attackerWon);
    }
}

TEST_F(BattleTest, TheBannerGrowsAndShrinksAway) {
    prepare(0, 1, 0, 0, 0, 1);
    battle().endBattle(true);
    const auto& banner = battle().battleUI.resultPanel;
    // The steps add up to 0.2, 0.5, 5.1 and 5.5 s after the end: half size on the way in, full
    // size, already shrinking, gone.
    advance(0.2);
    EXPECT_FLOAT_EQ(banner.scale, 0.5f);
    advance(0.3);
    EXPECT_EQ(banner.scale, 1);
    advance(4.6);
    EXPECT_LT(banner.scale, 1);
    advance(0.4);
    EXPECT_EQ(banner.scale, 0);
}

// The first press of the main button starts the fight and the second, now in stage 1, retreats.
// Abu's stored 3 axemen and 2 archers must be untouched after closing. A fought battle costs them
// soldiers only on some draws, so a single seed could pass by luck.
TEST_F(BattleTest, ARetreatIsADefeatAndSparesTheEnemysArmy) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        platform::Services::r->random().reseed(seed);
        city(2).axemen = 3;
        city(2).archers = 2;
        prepare(0, 2, 1, 3, 2, 1);
        battle().mainButtonFunc();
        battle().mainButtonFunc();
        EXPECT_EQ(infoText(), "Retreat!");
        playToEnd();
        EXPECT_EQ(battle().battleUI.resultPanel.text, "Defeat!");
        EXPECT_FALSE(world().conflictData.playerWon);
        battle().mainButtonFunc();
        EXPECT_EQ(city(2).axemen, 3);
        EXPECT_EQ(city(2).archers, 2);
        EXPECT_FALSE(battle().battleUI.shown);
    }
}

TEST_F(BattleTest, AFoughtBattleMayCostTheEnemyASoldierOrTwo) {
    int shrunk = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        platform::Services::r->random().reseed(seed);
        city(2).axemen = 3;
        city(2).archers = 2;
        // The enemy fields nobody, so the loss cannot come from soldiers struck down on the field;
        // it is drawn at random from the 3 and 2 stored in the city.
        prepare(0, 0, 1, 0, 0, 0);
        battle().endBattle(true);
        battle().mainButtonFunc();
        const int lost = 5 - city(2).axemen - city(2).archers;
        // A single loss must be an axeman, leaving 2 and 2, while a loss of two may fall on either
        // kind.
        EXPECT_TRUE(lost == 0 || (lost == 1 && city(2).axemen == 2) || lost == 2) << lost;
        shrunk += lost > 0;
    }
    // Both outcomes have to turn up among the eight seeds: some battle costs soldiers and some
    // battle costs none.
    EXPECT_GT(shrunk, 0);
    EXPECT_LT(shrunk, 8);
}

TEST_F(BattleTest, RaidersCanBeBoughtOffForExactlyTheTreasury) {
    // Abu's army of 3 axemen and 2 archers is worth 6.5, whatever part of it came.
    prepare(4, 2, 1, 2, 2, 1);
    EXPECT_EQ(battle().getBribeAmount(), 85);
    EXPECT_EQ(battle().battleUI.bribeButton.label, "Bribe (85 <sprite=8>)");
    EXPECT_TRUE(battle().battleUI.bribeButton.shown);

    // One gold short. The refusal must leave the battle in stage 0, so that the same offer can be
    // accepted below.
    items().treasury = 84;
    battle().bribeButtonFunc();
    EXPECT_EQ(infoText(), "Not enough gold!");
    EXPECT_EQ(battle().battleStage, 0);

    items().treasury = 85;
    battle().bribeButtonFunc();
    EXPECT_EQ(items().treasury, 0);
    EXPECT_FALSE(battle().battleUI.bribeButton.shown);
    EXPECT_EQ(battle().battleUI.resultPanel.text, "Enemy paid off!");
    EXPECT_TRUE(world().conflictData.playerWon);
    battle().mainButtonFunc();
    // Paying ends the battle without a blow, so the whole defending army of 2 and 1 is still
    // there.
    EXPECT_EQ(items().axemen, 2);
    EXPECT_EQ(items().archers, 1);
}

TEST_F(BattleTest, NoBribeOnceTheFightHasBegun) {
    prepare(4, 2, 0, 1, 0, 1);
    items().treasury = 500;
    battle().mainButtonFunc();
    EXPECT_FALSE(battle().battleUI.bribeButton.shown);
    EXPECT_FALSE(battle().battleUI.mainButton.shown);  // nor can a defender retreat
    // Hiding a button does not keep its function from being called, so both are called directly:
    // in stage 1 they must leave the gold, the stage and the retreat flag alone.
    battle().bribeButtonFunc();
    battle().mainButtonFunc();
    EXPECT_EQ(items().treasury, 500);
    EXPECT_EQ(battle().battleStage, 1);
    EXPECT_FALSE(battle().retreated);
}

TEST_F(BattleTest, LeavingWritesTheLossesBackAndLetsTimeRunAgain) {
    struct Case {
        const char* what;
        int type;
    };
    const Case cases[] = {{"attacking", 1}, {"defending", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Time has to be running before prepare() forces the pause, because the last check is that
        // closing the battle brings the running state back.
        TimeScript::r->play = true;
        prepare(c.type, 3, 2, 0, 0, 0);
        EXPECT_TRUE(TimeScript::r->forced);
        world().conflictData.battleMonth = TimeScript::r->totalMonths;
        // These refer to the player's own vectors, whichever side he is on. Each element is one
        // soldier's hit points, so a single 12 is a wounded survivor who still counts: 3 - 1 = 2
        // axemen and 2 - 0 = 2 archers are lost.
        auto& axemen = c.type < 4 ? battle().attAxemen : battle().defAxemen;
        auto& archers = c.type < 4 ? battle().attArchers : battle().defArchers;
        axemen = {12};
        archers.clear();
        // The player loses both times: attackerWon is false when he attacks and true when he
        // defends.
        battle().endBattle(c.type >= 4);
        battle().mainButtonFunc();
        const auto& cd = world().conflictData;
        if (c.type < 4) {  // the enemy's battles end in a fresh record at once
            EXPECT_EQ(cd.playerAxemenLosses, 2);
            EXPECT_EQ(cd.playerArcherLosses, 2);
            EXPECT_EQ(cd.battleMonth, -1);
            EXPECT_EQ(cd.returnMonth, TimeScript::r->totalMonths + 2);
        }
        EXPECT_EQ(items().axemen, 1);
        EXPECT_EQ(items().archers, 0);
        EXPECT_FALSE(TimeScript::r->forced);
        EXPECT_TRUE(TimeScript::r->play);
    }
}

TEST_F(BattleTest, AFallenSoldierFreesTheBarracksHeTrainedAt) {
    // Barracks A's axeman is waiting on its pop-up; B's and C's have joined the army.
    const LbRef waiting = place(bld::barracks, 2, 2);
    const LbRef joinedB = place(bld::barracks, 8, 2);
    const LbRef joinedC = place(bld::barracks, 14, 2);
    const LbRef range = place(bld::archeryRange, 20, 2);
    ASSERT_TRUE(waiting && joinedB && joinedC && range);
    cs().finishAllConst();
    rollMonth();
    for (const auto& lb : {waiting, joinedB, joinedC, range}) {
        lb->storedProduce = 1;
    }
    // All three barracks hold a storedProduce of 1, so the open pop-up is what tells this soldier
    // from those already in the army.
    UIScript::r->newCollectPop(*waiting);

    prepare(0, 2, 1, 0, 0, 1);
    // One of the 2 axemen and the only archer fall. The waiting barracks is passed over, B is the
    // first joined one and is freed, and C keeps its soldier because there is no second loss.
    battle().attAxemen = {30};
    battle().attArchers.clear();
    battle().endBattle(true);
    battle().mainButtonFunc();
    EXPECT_EQ(waiting->storedProduce, 1);
    EXPECT_EQ(joinedB->storedProduce, 0);
    EXPECT_EQ(joinedC->storedProduce, 1);
    EXPECT_EQ(range->storedProduce, 0);
    EXPECT_EQ(items().axemen, 1);
    EXPECT_EQ(items().archers, 0);
}

TEST_F(BattleTest, TheArmyNeverFallsBelowNobody) {
    // The one axeman fell; his barracks is free, and the one whose axeman never joined keeps
    // him waiting. Demolishing either leaves an army of nobody.
    const LbRef fallen = place(bld::barracks, 2, 2);
    const LbRef waiting = place(bld::barracks, 8, 2);
    ASSERT_TRUE(fallen && waiting);
    cs().finishAllConst();
    rollMonth();
    fallen->storedProduce = 1;
    waiting->storedProduce = 1;
    UIScript::r->newCollectPop(*waiting);

    prepare(0, 1, 0, 1, 0, 1);
    battle().attAxemen.clear();
    battle().endBattle(false);
    battle().mainButtonFunc();
    EXPECT_EQ(items().axemen, 0);
    EXPECT_EQ(fallen->storedProduce, 0);
    for (const auto& lb : {waiting, fallen}) {
        // currentLb selects the building to demolish. The army already stands at 0, so taking a
        // man off for either barracks would make it -1.
        cs().currentLb = lb;
        cs().updateDemolishPrice();
        cs().demolishBld();
        EXPECT_EQ(items().axemen, 0);
    }
}

}  // namespace
}  // namespace nc
