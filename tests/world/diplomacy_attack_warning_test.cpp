/*
 * Follows an enemy attack from its first warning to its second. The first call draws the delay,
 * writes the battle's month into the conflict data, shows a message and queues a second warning
 * for the month before the battle. Moving the calendar to that month and checking the queue then
 * delivers it. To predict the drawn delay, a twin generator is started from the same seed as the
 * game's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy_fixture.hpp"

namespace nc {
namespace {

class DiplomacyAttackWarningTest : public test::DiplomacyTest {};

TEST_F(DiplomacyAttackWarningTest, TwoWarningsForEachEnemyAttack) {
    struct Case {
        int type;
        std::string title;
        std::string text;  // with the months as N
        std::string secondTitle;
        std::string secondText;
    };
    const Case cases[] = {
        {6, "Gebtu seek to oust you from power!",
         "Tired of your insubordinate behaviour Gebtu will launch an invasion to remove you from "
         "power, its army will arrive in N months! If we loose it will mean the end of your rule!",
         "Enemy army will soon arrive!",
         "The gebtuan army will arrive in just one month! Their aim is to oust you from power!"},
        {5, "Gebtu prepares to invade us!",
         "Word has reached us that Gebtu is planning to conquer our city, making us their "
         "tributary! We must prepare a defense within N months!",
         "Enemy army will soon arrive!",
         "The gebtuan army will arrive in just one month! They desire to subjugate our beloved "
         "city!"},
        {4, "Gebtu will raid our city!",
         "Rumour has it that Gebtu is preparing to raid our city! We should shore up our defenses "
         "as the enemy army is expected to arrive in N months!",
         "Raiders will soon arrive!",
         "A raiding party is approaching our city, they will arrive in just one month!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // gtest has already run this once; it runs again for each case so that messages, queue and
        // conflict start afresh and the count of two below holds.
        SetUp();
        world().conflictData.enemyCity = gebtu;
        platform::Random twin = reseed(3 + static_cast<std::uint64_t>(c.type));
        // The same draw the game is about to make. With a = 4 the second warning is due in month
        // 24 and the battle in month 25, and the first text speaks of 5 months.
        const int a = twin.range(3, 5);
        world().aiAttackWarning(c.type, true);
        const auto& conflict = world().conflictData;
        EXPECT_EQ(conflict.battleType, c.type);
        EXPECT_EQ(conflict.battleMonth, 20 + a + 1);
        EXPECT_EQ(world().lastAiAttack, 20 + a + 1);
        EXPECT_EQ(world().waitingInterractions,
                  (std::vector<Interraction>{{"aiAttackWarning", 20 + a, gebtu}}));
        std::string text = c.text;
        // Replaces the first capital N, so a text in the table must not contain one before the
        // number of months.
        text.replace(text.find('N'), 1, std::to_string(a + 1));
        EXPECT_EQ(lastMessage().title, c.title);
        EXPECT_EQ(lastMessage().message, text);
        EXPECT_EQ(lastMessage().indicatorType, 1);
        EXPECT_EQ(lastMessage().effect, "");
        // The panel of the attacker is not touched: no diplomat went anywhere.
        EXPECT_EQ(cityAt(gebtu).lastInterraction, -1);

        arriveIn(20 + a);
        // New cards go to the front of the list, so lastMessage now reads the second warning while
        // the first still counts.
        EXPECT_EQ(ui().messages.size(), 2u);
        EXPECT_EQ(lastMessage().title, c.secondTitle);
        EXPECT_EQ(lastMessage().message, c.secondText);
        EXPECT_EQ(lastMessage().indicatorType, 1);
        EXPECT_TRUE(world().waitingInterractions.empty());
    }
}

TEST_F(DiplomacyAttackWarningTest, NoSecondWarningOnceTheConflictHasEnded) {
    world().conflictData.enemyCity = gebtu;
    world().aiAttackWarning(4, true);
    // The delay is drawn without a twin here, so the arrival month is read from the queue.
    const int arrival = world().waitingInterractions.at(0).arrivalMonth;
    world().conflictData.battleType = 99;
    // With the battle type at 99 the due entry is removed without a message, not kept for a later
    // month.
    arriveIn(arrival);
    EXPECT_EQ(ui().messages.size(), 1u);
    EXPECT_TRUE(world().waitingInterractions.empty());
}

TEST_F(DiplomacyAttackWarningTest, NoWarningWithoutAnAttacker) {
    // No enemyCity is set, so the call does nothing: no message, no battle month, no entry in the
    // queue.
    world().aiAttackWarning(4, true);
    EXPECT_TRUE(ui().messages.empty());
    EXPECT_EQ(world().conflictData.battleMonth, -1);
    EXPECT_TRUE(world().waitingInterractions.empty());
}

}  // namespace
}  // namespace nc
