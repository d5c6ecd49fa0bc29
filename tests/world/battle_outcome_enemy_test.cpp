/*
 * Checks what the world makes of battles the enemy brings to the player: a raid (type 4), a
 * conquest (5) and a fight with the overlord (6). fought() takes the battle type, the enemy city
 * and whether the player won, and carries the battle through to its outcome. The tests then read
 * the city records, the top message and the conflict record, which these battles reset at once,
 * except where a lost game goes back to its checkpoint.
 */
#include <gtest/gtest.h>

#include "war_fixture.hpp"

namespace nc::test {
namespace {

using EnemyBattleTest = WarTest;

// Each good names its stock by a pointer to member, so the loop covers the whole goods table.
// Without it, stock left over from the fixture or the case before could become the most tempting
// good.
void emptyStore(Items& store) {
    for (const Good& good : goods) {
        store.*good.stockpile = 0;
    }
}

// Gold is 80 percent, rounded to the nearest: 101 gives 80.8 and so 81. The good is halved and cut
// down: 23 sculptures give 11. They are chosen over 50 linnen worth 55, so one sculpture must
// weigh more than twice as much as one linnen.
TEST_F(EnemyBattleTest, ALostRaidTakesMostGoldAndHalfTheMostTemptingGood) {
    struct Case {
        int treasury;
        int food, linnen, sculpture;
        int gold;
        const char* good;
        int amount;
    };
    const Case cases[] = {
        {100, 0, 0, 0, 80, "nothing", 0},
        {101, 100, 50, 0, 81, "linnen", 25},  // 50 x 1.1 = 55 beats 50 food
        {5, 100, 45, 0, 4, "food", 50},       // 45 x 1.1 = 49.5 does not
        {-30, 1, 0, 0, 0, "food", 0},         // a debt is not raided
        {10, 100, 50, 23, 8, "sculpture", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.good);
        emptyStore(items());
        items().treasury = c.treasury;
        items().foodStockpile = static_cast<std::int16_t>(c.food);
        items().linnenStockpile = static_cast<std::int16_t>(c.linnen);
        items().sculptureStockpile = static_cast<std::int16_t>(c.sculpture);
        // Read before the battle, to compare with afterwards. In the case where nothing is stolen,
        // food only stands in as a good to ask for, and the value is not used.
        const int held =
            InventoryScript::r->checkItem(c.good == std::string("nothing") ? "food" : c.good);
        fought(4, 7, false);
        EXPECT_EQ(items().treasury, c.treasury - c.gold);
        if (c.good != std::string("nothing")) {
            EXPECT_EQ(InventoryScript::r->checkItem(c.good), held - c.amount);
        }
        EXPECT_EQ(topMessage().title, "Raid!");
        EXPECT_EQ(topMessage().message,
                  "The raiders have pillaged our city, stealing " + std::to_string(c.gold) +
                      " gold and " + std::to_string(c.amount) + " " + c.good +
                      " from us! We must do our best to recover from this terrible setback!");
        EXPECT_EQ(topMessage().indicatorType, 0);
        EXPECT_EQ(topMessage().effect, "");
    }
}

TEST_F(EnemyBattleTest, AnEnemyBattleLeavesAFreshRecordAtOnce) {
    items().treasury = 50;
    fought(4, 7, true);
    EXPECT_EQ(items().treasury, 50);
    EXPECT_EQ(topMessage().title, "Raid averted!");
    EXPECT_EQ(topMessage().message,
              "Our city has been spared! The enemy army was turned back, getting none of our "
              "valuable resources!");
    EXPECT_EQ(conflict(), ConflictData{});

    // The battle's return month is gone with it: no army comes home.
    TimeScript::r->totalMonths = 32;
    // An attack by the player keeps its record until the army is home. Here the record is already
    // blank, so the month's events must announce no returning soldiers.
    world().monthlyEvents();
    for (const auto& card : UIScript::r->messages) {
        EXPECT_EQ(card.title.find("soldiers return"), std::string::npos);
    }
}

TEST_F(EnemyBattleTest, ALostConquestMakesTheEnemyOurOverlord) {
    City& abu = cityAt(2);
    // A negative opinion is lifted to 1 when Abu becomes overlord. The next test starts from 3 and
    // must keep it, so this is a floor and not a fixed value.
    abu.opinion = -4;
    cityAt(0).sellTypeA = "";
    cityAt(0).tributeAmount = 12;
    // Shown beforehand, so that finding it hidden proves the lost battle took it down. Entry 0 is
    // the player's own city.
    world().citiesContainer[0].kingdomBannerShown = true;
    fought(5, 2, false);
    EXPECT_EQ(abu.type, 4);
    EXPECT_EQ(abu.opinion, 1);
    EXPECT_FALSE(world().citiesContainer[0].kingdomBannerShown);
    EXPECT_FALSE(world().playerIsImperial());
    EXPECT_EQ(topMessage().title, "Defeat!");
    EXPECT_EQ(topMessage().message,
              "The army from Abu has conquered our city! We must now pay them an annual tribute "
              "of 12 gold <sprite=8> Oh the shame!");
    EXPECT_EQ(conflict(), ConflictData{});
}

// With a good to sell, the tribute is asked in that good and the message names it in place of
// gold.
TEST_F(EnemyBattleTest, TheTributeIsThePlayersFirstGoodAndOpinionStaysIfNotNegative) {
    cityAt(0).sellTypeA = "linnen";
    cityAt(2).opinion = 3;
    fought(5, 2, false);
    EXPECT_EQ(cityAt(2).opinion, 3);
    EXPECT_EQ(topMessage().message,
              "The army from Abu has conquered our city! We must now pay them an annual tribute "
              "of 10 linnen <sprite=1> Oh the shame!");
}

TEST_F(EnemyBattleTest, AnAvertedConquestChangesNothing) {
    fought(5, 2, true);
    EXPECT_EQ(cityAt(2).type, 1);
    EXPECT_EQ(topMessage().title, "Conquest averted!");
    EXPECT_EQ(topMessage().message,
              "The enemy army was turned back, thus halting Abu's ambition for more land to call "
              "its own.");
}

TEST_F(EnemyBattleTest, BeatingTheOverlordRejoinsTheKingdom) {
    // Type 4 is the overlord. Beating it turns Abu to type 3, and with no city of type 4 left
    // holding him the player counts as imperial again.
    cityAt(2).type = 4;
    fought(6, 2, true);
    EXPECT_EQ(cityAt(2).type, 3);
    EXPECT_TRUE(world().playerIsImperial());
    EXPECT_EQ(topMessage().title, "Imperial return!");
    EXPECT_EQ(topMessage().message,
              "We sent our old barbaric overlord marching back to their lands defeated and "
              "humiliated. They have therefore been forced to release us back into the kingdom! "
              "We are once again among civilized people.");
    EXPECT_EQ(conflict(), ConflictData{});
}

TEST_F(EnemyBattleTest, LosingToTheOverlordEndsTheGameAtTheEpisodesCheckpoint) {
    // The checkpoint's conflict is the one the episode resumes: the battle's end must not
    // overwrite it.
    world().conflictData.avoidChance = 0.5f;
    // The save has to come before the next two changes. Type 4 and a treasury of 3 belong to the
    // lost game, and finding 1 and 900 afterwards shows that the checkpoint was loaded over them.
    global().save(GlobalScript::episodeCheckpoint);
    cityAt(2).type = 4;
    items().treasury = 3;
    fought(6, 2, false);
    EXPECT_TRUE(global().gameOverPanel.shown);
    EXPECT_EQ(global().gameOverPanel.text,
              "Game over!<size=34>\n<color=#877D73>You were ousted by a foreign power!");
    EXPECT_EQ(cityAt(2).type, 1);
    EXPECT_EQ(items().treasury, 900);
    // A fresh record written after the load would wipe out this 0.5, so ending the battle must
    // leave the restored conflict alone.
    EXPECT_FLOAT_EQ(conflict().avoidChance, 0.5f);
    EXPECT_FALSE(TimeScript::r->play);
}

}  // namespace
}  // namespace nc::test
