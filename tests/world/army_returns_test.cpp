/*
 * Checks what an army's return brings: the message about the soldiers, the loot of a won raid and
 * the cleared conflict data. A test stages the finished battle with fought, calls armyReturns
 * directly instead of playing the days, and reads the message cards, the treasury and the
 * stockpiles. The newest card is on top, so after a won raid the loot card stands above the one
 * for the soldiers.
 */
#include <gtest/gtest.h>

#include "war_fixture.hpp"

namespace nc::test {
namespace {

class ArmyReturnsTest : public WarTest {
  protected:
    // A raid on `city` fought with the given result and 1 axeman lost, the army then home.
    void raidAndReturn(std::uint8_t city, bool won) {
        fought(0, city, won, 1, 0);
        // Sets the clock straight to the month in which the army is due, so the call below finds
        // it arriving.
        TimeScript::r->totalMonths = conflict().returnMonth;
        world().armyReturns();
    }

    // Gives the first card with this title, or null when there is none. The pointer leads into the
    // message list, so use it before the messages change.
    const UIScript::MessageCard* messageTitled(const std::string& title) const {
        for (const auto& card : UIScript::r->messages) {
            if (card.title == title) {
                return &card;
            }
        }
        return nullptr;
    }
};

TEST_F(ArmyReturnsTest, ALostRaidBringsTheDefeatedArmyHomeWithoutLoot) {
    const int gold = items().treasury;
    raidAndReturn(1, false);
    EXPECT_EQ(topMessage().title, "Defeated soldiers return!");
    EXPECT_EQ(topMessage().message,
              "Our humbled army has come back,  3 <sprite=10>  and 2 <sprite=11>  have returned!");
    EXPECT_EQ(messageTitled("Raided loot arrives!"), nullptr);
    EXPECT_EQ(items().treasury, gold);
    EXPECT_TRUE(conflict().armyHome);
    EXPECT_EQ(conflict().enemyCity, 99);
    EXPECT_EQ(conflict().battleType, 99);
}

TEST_F(ArmyReturnsTest, AWonRaidBringsLootNamedInOneSentence) {
    // Gebtu sells stone and copper, Abu only stone, the Raiders stone too; Kharga sells nothing.
    struct Case {
        std::uint8_t city;
        const char* goodA;
        const char* goodB;
    };
    const Case cases[] = {{1, "stone", "copper"}, {2, "stone", ""}, {5, "", ""}};
    // The loot is drawn at random, so the ranges below are tried with twelve seeds. Reseeding
    // makes a failing case repeatable, and the trace names its seed and city.
    for (int seed = 1; seed <= 12; ++seed) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(seed) + " " + cityAt(c.city).name);
            platform::Services::r->random().reseed(static_cast<std::uint64_t>(seed));
            // All cases share one game. Emptying the treasury and both stockpiles makes the later
            // amounts the loot itself, and the axemen go back to 4 because each raid loses one.
            items().treasury = 0;
            items().axemen = 4;
            items().stoneStockpile = 0;
            items().copperStockpile = 0;
            // The total is a field of its own and must be summed again after the two stockpiles
            // are emptied.
            items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
            conflict() = ConflictData{};
            // Without this, cards from the case before could be found by title.
            UIScript::r->removeAllMessages();
            raidAndReturn(c.city, true);

            const int a = items().stoneStockpile;
            const int b = items().copperStockpile;
            const int gold = items().treasury;
            if (*c.goodA) {
                EXPECT_GE(a, 5);
                EXPECT_LE(a, 14);
            } else {
                EXPECT_EQ(a, 0);
            }
            EXPECT_EQ(b > 0, *c.goodB != '\0');
            // When neither good comes to more than 4, the gold is tripled: a draw of 20 to 49
            // becomes 60 to 147 and divides by 3.
            if (a <= 4 && b <= 4) {
                EXPECT_EQ(gold % 3, 0);
                EXPECT_GE(gold, 60);
                EXPECT_LE(gold, 147);
            } else {
                EXPECT_GE(gold, 20);
                EXPECT_LE(gold, 49);
            }
            // Rebuilds the sentence from the amounts: 7 stone, 6 copper and 30 gold give "7 stone,
            // 6 copper, and 30 gold", and without copper "7 stone and 30 gold".
            std::string loot;
            if (a > 0 && b > 0) {
                loot = std::to_string(a) + " stone, " + std::to_string(b) + " copper, and ";
            } else if (a > 0) {
                loot = std::to_string(a) + " stone and ";
            }
            loot += std::to_string(gold) + " gold";
            const auto* card = messageTitled("Raided loot arrives!");
            // Must stop the test here, since the lines below read through the pointer.
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->message, "Our triumphant army has brought with them " + loot +
                                         " which was taken by force from " + cityAt(c.city).name +
                                         ".");
            EXPECT_EQ(card->indicatorType, 0);
            EXPECT_EQ(card->effect, "");
            // The loot comes after the return.
            EXPECT_EQ(topMessage().title, "Raided loot arrives!");
            EXPECT_EQ(UIScript::r->messages.at(1).title, "Victorious soldiers return!");
            EXPECT_EQ(UIScript::r->messages.at(1).message,
                      "Our glorious army is back,  3 <sprite=10>  and 2 <sprite=11>  have "
                      "returned!");
        }
    }
}

TEST_F(ArmyReturnsTest, LootThatDoesNotFitStaysBehindAndTriplesTheGold) {
    // Room for 3 more goods: the stone draw shrinks to 3, copper gets none.
    items().stockpileCapacity = static_cast<std::int16_t>(items().currentStockpile + 3);
    items().treasury = 0;
    items().copperStockpile = 0;
    // The stone is not emptied in this test, so the loot is measured as the difference.
    const int stone = items().stoneStockpile;
    raidAndReturn(1, true);
    EXPECT_EQ(items().stoneStockpile, stone + 3);
    EXPECT_EQ(items().copperStockpile, 0);
    // 3 stone and 0 copper are both at most 4, so this raid falls under the tripled gold.
    EXPECT_EQ(items().treasury % 3, 0);
    EXPECT_GE(items().treasury, 60);
    EXPECT_EQ(topMessage().message, "Our triumphant army has brought with them 3 stone and " +
                                        std::to_string(items().treasury) +
                                        " gold which was taken by force from Gebtu.");
}

TEST_F(ArmyReturnsTest, ConquerorsComeHomeWithoutLoot) {
    // A conquest that costs none of the 4 axemen but both of the other soldiers, hence the 4 and 0
    // in the message. The clock is not moved before the return, unlike in the raids.
    fought(1, 5, true, 0, 2);
    world().armyReturns();
    EXPECT_EQ(topMessage().title, "Victorious soldiers return!");
    EXPECT_EQ(topMessage().message,
              "Our glorious army is back,  4 <sprite=10>  and 0 <sprite=11>  have returned!");
    EXPECT_TRUE(conflict().armyHome);
    EXPECT_EQ(conflict().battleType, 99);
}

}  // namespace
}  // namespace nc::test
