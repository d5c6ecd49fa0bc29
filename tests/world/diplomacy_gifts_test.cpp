/*
 * Checks gifts to Gebtu: when one is refused, what it costs and what its arrival reports. A test
 * puts stock and opinion in place, calls sendGiftInterraction, reads the store and the
 * waitingInterractions queue, and may then use arriveIn to reach the month the gift is due. The
 * world, store and UI are shared objects, so the test with several cases runs SetUp again for
 * each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy_fixture.hpp"

namespace nc {
namespace {

using test::lightGrey;

class DiplomacyGiftsTest : public test::DiplomacyTest {};

TEST_F(DiplomacyGiftsTest, ARefusedGiftChangesNothing) {
    struct Case {
        int opinion;
        int gold;
        int pottery;
        int type;
        const char* refusal;
    };
    // At opinion 4 gold costs 35 and pottery (unit value 7) 5.
    const Case cases[] = {
        {10, 500, 50, 2, "Max opinion reached!"}, {10, 500, 50, 0, "Max opinion reached!"},
        {4, 34, 50, 2, "Not enough gold!"},       {4, 500, 4, 0, "Not enough resources!"},
        {-10, 64, 50, 2, "Not enough gold!"},  // |5 x -10| + 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal + std::string(" ") + std::to_string(c.type));
        // Pottery is changed through changeStockpile rather than overwritten, so without a fresh
        // start the stock of one case would carry over into the next.
        SetUp();
        cityAt(gebtu).opinion = static_cast<std::int8_t>(c.opinion);
        world().updateCityPanel(gebtu);
        store().treasury = c.gold;
        InventoryScript::r->changeStockpile("pottery", c.pottery, true);
        world().sendGiftInterraction(c.type);
        EXPECT_EQ(ui().infoBoxView.text, c.refusal);
        EXPECT_EQ(store().treasury, c.gold);
        EXPECT_EQ(store().potteryStockpile, c.pottery);
        EXPECT_TRUE(world().waitingInterractions.empty());
        EXPECT_EQ(cityAt(gebtu).lastInterraction, -1);
    }
}

TEST_F(DiplomacyGiftsTest, AGiftOfGoodsIsTakenFromTheStore) {
    InventoryScript::r->changeStockpile("pottery", 7, true);
    world().sendGiftInterraction(0);
    EXPECT_EQ(store().potteryStockpile, 2);
    EXPECT_EQ(store().treasury, 200);
    EXPECT_EQ(ui().announcementView.text, "Gift sent!");
    // The gift type is part of the queued name, and the arrival month is 21, one after the sending
    // month 20. The 7 pottery less the price of 5 leaves 2.
    EXPECT_EQ(world().waitingInterractions, (std::vector<Interraction>{{"gift0", 21, gebtu}}));
    arriveIn(21);
    EXPECT_EQ(lastMessage().message,
              "The gift of pottery we recently sent to Gebtu was greatly "
              "appriciated and has increased their opinion of us!");
}

TEST_F(DiplomacyGiftsTest, NoGiftOfWhatTheCityDoesNotNeed) {
    InventoryScript::r->changeStockpile("pottery", 20, true);
    world().sendGiftInterraction(1);  // Gebtu needs nothing second
    world().sendGiftInterraction(3);
    EXPECT_TRUE(world().waitingInterractions.empty());
    EXPECT_EQ(store().potteryStockpile, 20);
}

// The price is paid at opinion 9; the city reaches 10 on its own before the gift arrives.
TEST_F(DiplomacyGiftsTest, AGiftArrivingAtTheLimitStillShowsARise) {
    cityAt(gebtu).opinion = 9;
    world().updateCityPanel(gebtu);
    world().sendGiftInterraction(2);
    EXPECT_EQ(store().treasury, 200 - 60);
    world().changeOpinion(gebtu, 1);
    arriveIn(21);
    EXPECT_EQ(cityAt(gebtu).opinion, 10);
    // The opinion was already 10 when the gift came, so its own point is lost to the limit, yet
    // the card must read 9 to 10 and not 10 to 10.
    EXPECT_EQ(lastMessage().effect, "gebtuan opinion increased by 1\n" + lightGrey + "9  >>  10");
}

}  // namespace
}  // namespace nc
