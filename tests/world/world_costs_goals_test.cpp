/*
 * Runs world moves that spend gold, authority or food and checks after each that the episode's
 * goals already show the new amounts. SetUp installs three goals and measures them; the test then
 * makes the moves one after another in the same world and calls expectGoalsCurrent() after each.
 * Nothing is reset in between, so what one move spends is gone for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "city/construction_script.hpp"
#include "diplomacy_fixture.hpp"
#include "records/building_types.hpp"
#include "world/new_battle_script.hpp"

namespace nc {
namespace {

// What the world's moves take from the store is measured by the goals at once: a save made
// before the next month's measure must hold the goals as a load measures them.
class WorldCostsGoalsTest : public test::DiplomacyTest {
  protected:
    void SetUp() override {
        DiplomacyTest::SetUp();
        store().authority = 10;
        store().foodStockpile = 40;
        // The food was written straight into the store, so the kept total has to be brought back
        // in line with the sum.
        store().currentStockpile = static_cast<std::int16_t>(store().stockpileSum());
        GlobalScript::r->currentEpisode().goals = {Goal(GoalType::treasury, 5000, "gold"),
                                                   Goal(GoalType::authority, 50, "authority"),
                                                   Goal(GoalType::foodStock, 500, "food")};
        GlobalScript::r->checkgoals();
    }

    // Relies on the order in which SetUp lists the goals: gold, authority, food.
    void expectGoalsCurrent() {
        const auto& goals = GlobalScript::r->currentEpisode().goals;
        EXPECT_EQ(goals[0].current, store().treasury);
        EXPECT_EQ(goals[1].current, store().authority);
        EXPECT_EQ(goals[2].current, store().foodStockpile);
    }
};

TEST_F(WorldCostsGoalsTest, EveryMoveThatPaysLeavesTheGoalsMeasured) {
    struct Case {
        const char* move;
        std::function<void()> make;
    };
    auto& w = world();
    const std::vector<Case> cases = {
        {"a gift of gold", [&] { w.sendGiftInterraction(2); }},
        {"a met request",
         [&] {
             cityAt(gebtu).requestType = "gold";
             cityAt(gebtu).requestAmount = 30;
             cityAt(gebtu).requestDeadline = 25;
             w.meetRequest();
         }},
        {"breaking free",
         [&] {
             cityAt(gebtu).type = 4;
             w.addDipInter("breakFree");
         }},
        {"a dispatch",
         [&] {
             store().axemen = 5;
             w.displayDispatchPanel(1);
             w.dispatch();
         }},
        {"an expedition",
         [&] {
             cityAt(gebtu).undiscovered = true;
             ConstructionScript::r->nrOfBldsCompl[bld::expeditionBase] = 1;
             w.sendExpedition();
         }},
        {"a bribed raid",
         [&] {
             auto& cd = w.conflictData;
             cd = ConflictData{};
             cd.battleType = 4;
             cd.enemyCity = gebtu;
             cd.battleMonth = TimeScript::r->totalMonths;
             cd.enemyAxemen = 3;
             cd.defenses = 1;
             NewBattleScript::r->prepareBattle(cd);
             // A failed ASSERT leaves just this lambda, not the test: the checks in the loop below
             // still run.
             ASSERT_TRUE(NewBattleScript::r->battleUI.bribeButton.shown);
             NewBattleScript::r->bribeButtonFunc();
             NewBattleScript::r->mainButtonFunc();
             ASSERT_FALSE(NewBattleScript::r->battleUI.shown);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        // A copy, not a reference, so that it keeps the amounts from before the move.
        const Items before = store();
        c.make();
        // Without this check a refused move would pass, since goals that were current stay so when
        // nothing is paid.
        EXPECT_TRUE(store().treasury != before.treasury || store().authority != before.authority ||
                    store().foodStockpile != before.foodStockpile)
            << "the move paid nothing";
        expectGoalsCurrent();
    }
}

}  // namespace
}  // namespace nc
