/*
 * Checks what preparing a battle puts on the battle screen: the per-unit values of both armies,
 * the icons and bars drawn from them, the headline, the buttons and the help panel. The fixture's
 * prepare takes a battle type and unit counts, and the tests then read the battle script's lists
 * and its battleUI.
 */
#include <gtest/gtest.h>

#include "world/battle_fixture.hpp"

namespace nc {
namespace {

using test::BattleTest;

TEST_F(BattleTest, TheScreenShowsBothArmiesUnitByUnit) {
    prepare(0, 3, 2, 1, 0, 2);
    const auto& ui = battle().battleUI;
    EXPECT_TRUE(ui.shown);
    EXPECT_EQ(ui.headline, "Battle of Abu");
    EXPECT_EQ(ui.sidesLine, "Attacker:<space=0.3em>You Defender:<space=0.3em>Abu");
    EXPECT_EQ(ui.mainButton.label, "Fight!");
    EXPECT_FALSE(ui.bribeButton.shown);
    // One entry per unit: the counts 3 and 2 become three axemen at 40 and two archers at 20,
    // while a defence counts 60.
    EXPECT_EQ(battle().attAxemen, (std::vector<int>{40, 40, 40}));
    EXPECT_EQ(battle().attArchers, (std::vector<int>{20, 20}));
    EXPECT_EQ(battle().defDefenses, (std::vector<int>{60, 60}));
    EXPECT_FALSE(ui.defendingArchersIcon.shown);
    const auto& axemen = ui.attackingAxemenIcon;
    EXPECT_TRUE(axemen.shown);
    EXPECT_EQ(axemen.tint, battle().inactiveCol);
    EXPECT_EQ(axemen.countText, "3");
    // Stops the test on a wrong size, because the next lines index into bars.
    ASSERT_EQ(axemen.bars.size(), 3u);
    EXPECT_EQ(axemen.bars[0].maxValue, 40);
    EXPECT_EQ(axemen.bars[0].fill, NewBattleScript::playerCol);
    EXPECT_EQ(ui.defendingDefensesIcon.bars[1].fill, NewBattleScript::enemyCol);
}

TEST_F(BattleTest, ADefenderSeesTheRaidersOnTheLeftAndTheBribe) {
    // Type 4 turns the sides round: Abu attacks with the first two counts and the player defends
    // with the last three.
    prepare(4, 2, 0, 2, 1, 3);
    const auto& ui = battle().battleUI;
    EXPECT_EQ(ui.headline, "Battle of Abdju");
    EXPECT_EQ(ui.sidesLine, "Attacker:<space=0.3em>Abu Defender:<space=0.3em>You");
    EXPECT_TRUE(ui.bribeButton.shown);
    EXPECT_EQ(battle().attAxemen, (std::vector<int>{40, 40}));
    EXPECT_EQ(battle().defAxemen, (std::vector<int>{40, 40}));
    // Bar colours follow the owner, not the side, so the player's men keep playerCol when they
    // defend.
    EXPECT_EQ(ui.attackingAxemenIcon.bars[0].fill, NewBattleScript::enemyCol);
    EXPECT_EQ(ui.defendingAxemenIcon.bars[0].fill, NewBattleScript::playerCol);
}

TEST_F(BattleTest, TheHelpOpensByItselfOnlyTheFirstTime) {
    auto& settings = platform::Services::r->settings();
    // The stored key marks the help as seen; if it were still there, the first prepare would leave
    // the panel closed.
    settings.deleteKey(NewBattleScript::tutorialKey);
    prepare(0, 1, 0, 0, 0, 1);
    EXPECT_TRUE(battle().battleUI.infoPanel.shown);
    EXPECT_EQ(settings.getString(NewBattleScript::tutorialKey), "battle tutorial shown");
    // Closed here so that a panel open at the end could only come from the second prepare.
    battle().closeInfo();
    prepare(0, 1, 0, 0, 0, 1);
    EXPECT_FALSE(battle().battleUI.infoPanel.shown);
}

}  // namespace
}  // namespace nc
