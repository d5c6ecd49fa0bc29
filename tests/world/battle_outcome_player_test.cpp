/*
 * Checks what the world makes of battles the player takes to another city: a raid (type 0), a
 * conquest (1), the quelling of a rebellion (2) and breaking free (3). Each test sets the target's
 * type and opinion, runs the battle through fought() with the outcome it wants, and reads back the
 * city, its map icon, the messages and the conflict record. Unlike after an enemy's attack, that
 * record stays filled, because the army still has to come home.
 */
#include <gtest/gtest.h>

#include "campaign/goals_measure.hpp"
#include "war_fixture.hpp"

namespace nc::test {
namespace {

using PlayerBattleTest = WarTest;

TEST_F(PlayerBattleTest, ARaidCostsFiveOpinionWonOrLost) {
    for (const bool won : {true, false}) {
        // Set again for each outcome, since the battle before has already lowered it: 4 - 5 = -1
        // both times.
        cityAt(1).opinion = 4;
        fought(0, 1, won);
        EXPECT_EQ(cityAt(1).opinion, -1) << won;
        // The army is still on its way home, with whatever it carries.
        EXPECT_EQ(conflict().battleType, 0);
        EXPECT_EQ(conflict().enemyCity, 1);
        EXPECT_FALSE(conflict().armyHome);
    }
}

TEST_F(PlayerBattleTest, AConquestJoinsTheCityToTheKingdom) {
    City& kharga = cityAt(5);
    kharga.opinion = -3;
    fought(1, 5, true);
    EXPECT_EQ(kharga.type, 1);
    // Victory replaces the opinion instead of adding to it: -3 becomes 5, although Kharga has just
    // been attacked.
    EXPECT_EQ(kharga.opinion, 5);
    const CityIconView& icon = world().citiesContainer[5];
    EXPECT_TRUE(icon.kingdomBannerShown);
    EXPECT_FALSE(icon.bannerSecondPartShown);  // a settlement's short banner
    EXPECT_FALSE(icon.rebellionMarkerShown);
    EXPECT_EQ(topMessage().title, "Kharga conquered!");
    EXPECT_EQ(topMessage().message,
              "Our victorious army managed to conquer Kharga for the Pharaoh, all thanks to your "
              "brilliant leadership! Kharga is now part of the kingdom!");
    EXPECT_EQ(topMessage().indicatorType, 0);
    EXPECT_EQ(topMessage().effect, "");

    // The goal is measured from the state of the world after the battle, so a conquered city 5
    // must be enough to achieve it.
    Goal goal;
    goal.type = GoalType::conquer;
    goal.target = 5;
    measureGoal(goal);
    EXPECT_EQ(goal.current, goalYes);
    EXPECT_TRUE(goal.achieved);
}

TEST_F(PlayerBattleTest, ALostConquestOnlySoursTheTarget) {
    // The count is taken first because a lost conquest posts no card, so there is no new top
    // message to look at. The opinion drops by the same 5 as after a raid, 1 to -4, and the type
    // stays 3.
    const auto messages = UIScript::r->messages.size();
    cityAt(5).opinion = 1;
    fought(1, 5, false);
    EXPECT_EQ(cityAt(5).type, 3);
    EXPECT_EQ(cityAt(5).opinion, -4);
    EXPECT_EQ(UIScript::r->messages.size(), messages);
}

// What follows depends on whether the player's city is the imperial capital. If it is, authority
// moves from 20 to 24 on a win or to 17 on a loss, and the message shows the change. If not,
// authority stays at 20, and a win sets thanksFromEmperor instead.
TEST_F(PlayerBattleTest, QuellingARebellion) {
    struct Case {
        bool capital;
        bool won;
        int authority;
        int opinion;
        bool thanks;
        const char* title;
        int indicator;
        std::string effect;
    };
    const std::string grey = "<color=#A0968C>";
    const Case cases[] = {
        {true, true, 24, 5, false, "Rebellion in Gebtu quelled!", 0,
         "+4 authority <sprite=9>\n" + grey + "20  >>  24"},
        {false, true, 20, 5, true, "Rebellion in Gebtu quelled!", 0, ""},
        {true, false, 17, -3, false, "Rebellion in Gebtu continues!", 2,
         "-3 authority <sprite=9>\n" + grey + "20  >>  17"},
        {false, false, 20, -3, false, "Rebellion in Gebtu continues!", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.capital ? " capital" : ""));
        // Everything a battle touches is put back for each case, because all four run on the same
        // city and world.
        items().authority = 20;
        world().thanksFromEmperor = false;
        cityAt(0).imperialCapital = c.capital;
        City& gebtu = cityAt(1);
        gebtu.type = 2;
        gebtu.opinion = -1;
        // The icon starts as a rebel's, with the marker up and the banner down. A win has to flip
        // both and a loss neither.
        world().citiesContainer[1].rebellionMarkerShown = true;
        world().citiesContainer[1].kingdomBannerShown = false;
        fought(2, 1, c.won);
        EXPECT_EQ(gebtu.type, c.won ? 1 : 2);
        EXPECT_EQ(gebtu.opinion, c.opinion);
        EXPECT_EQ(world().citiesContainer[1].rebellionMarkerShown, !c.won);
        EXPECT_EQ(world().citiesContainer[1].kingdomBannerShown, c.won);
        EXPECT_EQ(items().authority, c.authority);
        EXPECT_EQ(world().thanksFromEmperor, c.thanks);
        EXPECT_EQ(topMessage().title, c.title);
        EXPECT_EQ(topMessage().indicatorType, c.indicator);
        EXPECT_EQ(topMessage().effect, c.effect);
        EXPECT_EQ(topMessage().message,
                  c.won ? "The pathetic uprising in Gebtu has come to an end thanks to our "
                          "superior army! We can now expect them to obey imperial authority."
                        : "Somehow the rebel scum in Gebtu managed to defeat our army. It would "
                          "seem like the uprising will continue there for quite some time.");
    }
}

// Even a win leaves Abu at type 4 and posts no message at this point. The record keeps its type 3,
// so the battle is not forgotten.
TEST_F(PlayerBattleTest, BreakingFreeByForceHasNoOutcomeOfItsOwn) {
    cityAt(2).type = 4;
    const auto messages = UIScript::r->messages.size();
    fought(3, 2, true);
    EXPECT_EQ(cityAt(2).type, 4);
    EXPECT_EQ(UIScript::r->messages.size(), messages);
    EXPECT_EQ(conflict().battleType, 3);
}

}  // namespace
}  // namespace nc::test
