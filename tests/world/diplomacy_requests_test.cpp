/*
 * Checks how the player answers a city's request for goods or gold. The helper ask puts a request
 * on Gebtu and refreshes the panel, meetRequest takes the goods from the store or refuses, and
 * arriveIn brings the city's reaction a month later. An ordinary city thinks better of us each
 * time, while an overlord's reaction is left to chance.
 */
#include <gtest/gtest.h>

#include <string>

#include "diplomacy_fixture.hpp"

namespace nc {
namespace {

class DiplomacyRequestsTest : public test::DiplomacyTest {
  protected:
    // Leaves an open request on Gebtu with a deadline in month 23, three months after the
    // fixture's start, so it does not lapse during a test.
    void ask(const char* type, int amount) {
        City& city = cityAt(gebtu);
        city.requestType = type;
        city.requestAmount = amount;
        city.requestDeadline = 23;
        world().updateCityPanel(gebtu);
    }
};

TEST_F(DiplomacyRequestsTest, ARequestIsMetFromTheStore) {
    // Exactly the amount asked for, which must be enough and leave nothing.
    InventoryScript::r->changeStockpile("stone", 12, true);
    ask("stone", 12);
    world().meetRequest();
    EXPECT_EQ(store().stoneStockpile, 0);
    EXPECT_EQ(store().treasury, 200);
    arriveIn(21);
    EXPECT_EQ(cityAt(gebtu).opinion, 5);
    EXPECT_EQ(lastMessage().title, "Gebtu thinks higher of us");
    EXPECT_EQ(lastMessage().message,
              "The relation between our city and Gebtu has improved due to us meeting their "
              "request. Our generosity is quite impressive!");
    EXPECT_EQ(lastMessage().effect, "+1 opinion with Gebtu\n4  >>  5");
}

TEST_F(DiplomacyRequestsTest, NotEnoughToMeetIt) {
    InventoryScript::r->changeStockpile("stone", 11, true);
    ask("stone", 12);
    world().meetRequest();
    EXPECT_EQ(ui().infoBoxView.text, "Don't have enough!");
    EXPECT_EQ(store().stoneStockpile, 11);
    EXPECT_EQ(cityAt(gebtu).requestAmount, 12);
    EXPECT_TRUE(world().requestPanel.shown);
    EXPECT_TRUE(world().waitingInterractions.empty());
}

TEST_F(DiplomacyRequestsTest, NothingToMeetWithoutARequest) {
    world().meetRequest();
    EXPECT_TRUE(world().waitingInterractions.empty());
    // Without a request the call does nothing at all, not even show a refusal.
    EXPECT_EQ(ui().infoBoxView.count, 0);
}

TEST_F(DiplomacyRequestsTest, AnOverlordSometimesTrustsUsMore) {
    int trusted = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        cityAt(gebtu).type = 4;
        ask("gold", 100);
        world().meetRequest();
        // Seeded after meetRequest, so the next draw the game makes is the one for trust. The twin
        // draws the same value, which tells the test which reaction to expect.
        platform::Random twin = reseed(seed);
        const bool trusts = twin.value() <= 0.25;
        trusted += trusts;
        arriveIn(21);
        if (trusts) {
            EXPECT_EQ(cityAt(gebtu).opinion, 5);
            EXPECT_EQ(lastMessage().title, "Gebtu trusts us more");
            EXPECT_EQ(lastMessage().message,
                      "Our recent tribute payment to Gebtu seem to have given them the impression "
                      "that we are loyal subjects, their opinion of us has therefore improved.");
            EXPECT_EQ(lastMessage().effect, "+1 opinion with Gebtu\n4  >>  5");
        } else {
            EXPECT_EQ(cityAt(gebtu).opinion, 4);
            EXPECT_EQ(lastMessage().title, "Gebtu acknowledges our tribute");
            EXPECT_EQ(lastMessage().message,
                      "A message from Gebtu states that our tribute has been received.");
            EXPECT_EQ(lastMessage().effect, "");
        }
    }
    // Both outcomes must have come up among the 16 seeds, or one branch above would have gone
    // unchecked.
    EXPECT_GT(trusted, 0);
    EXPECT_LT(trusted, 16);
}

}  // namespace
}  // namespace nc
