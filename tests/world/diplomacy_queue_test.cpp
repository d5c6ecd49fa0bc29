/*
 * Checks the queue of interactions that are decided now and take effect in a later month. Sending
 * a gift, meeting a request or breaking free charges the player at once and pushes an entry of
 * name, due month and city; arriveIn then lets the entries due in that month change opinions, show
 * message cards or queue a follow-up. Gebtu's lastInterraction holds the month its diplomat was
 * sent and keeps the action buttons away until he is back. The tests start in month 20 with 200
 * gold and Gebtu's opinion at 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy_fixture.hpp"
#include "presentation/sound_script.hpp"

namespace nc {
namespace {

using test::lightGrey;

class DiplomacyQueueTest : public test::DiplomacyTest {};

TEST_F(DiplomacyQueueTest, AGiftArrivesInTheNextMonthsMidMonth) {
    world().sendGiftInterraction(2);
    EXPECT_EQ(store().treasury, 200 - 35);  // |5 x 4| + 15
    EXPECT_EQ(SoundScript::r->played.back(), "playBuySell");
    EXPECT_EQ(ui().announcementView.text, "Gift sent!");
    EXPECT_EQ(world().waitingInterractions, (std::vector<Interraction>{{"gift2", 21, gebtu}}));
    EXPECT_EQ(cityAt(gebtu).lastInterraction, 20);

    // Still the month of sending: the entry is due in 21, so it stays queued and the opinion does
    // not move.
    arriveIn(20);
    EXPECT_EQ(cityAt(gebtu).opinion, 4);
    EXPECT_EQ(world().waitingInterractions.size(), 1u);
    arriveIn(21);
    EXPECT_TRUE(world().waitingInterractions.empty());
    EXPECT_EQ(cityAt(gebtu).opinion, 5);
    EXPECT_EQ(lastMessage().title, "Gebtu is thankful for our gift");
    EXPECT_EQ(lastMessage().message,
              "The gift of gold we recently sent to Gebtu was greatly "
              "appriciated and has increased their opinion of us!");
    EXPECT_EQ(lastMessage().indicatorType, 0);
    EXPECT_EQ(lastMessage().effect, "gebtuan opinion increased by 1\n" + lightGrey + "4  >>  5");
}

TEST_F(DiplomacyQueueTest, TheDiplomatIsAwayForThreeMonths) {
    // A reference, so the checks below read the panel as it is after each update and not a copy
    // from before the request.
    const auto& actions = world().cityPanel.actions;
    world().demandInterraction(2);
    EXPECT_EQ(ui().announcementView.text, "Request sent!");
    EXPECT_FALSE(actions.buttonRowShown);
    EXPECT_FALSE(world().cityInterFrame.shown);
    // The months left are 3 minus those passed since month 20: in month 22 that is 3 - 2 = 1, with
    // "month" in the singular, and in month 23 nothing is left, so the buttons return.
    const std::pair<int, const char*> months[] = {
        {20, "Waiting for diplomat to return\n\n3 months remaining"},
        {21, "Waiting for diplomat to return\n\n2 months remaining"},
        {22, "Waiting for diplomat to return\n\n1 month remaining"},
        {23, ""},
    };
    for (const auto& [month, status] : months) {
        TimeScript::r->totalMonths = month;
        world().updateCityPanel(gebtu);
        EXPECT_EQ(actions.status, status) << month;
        EXPECT_EQ(actions.buttonRowShown, month == 23) << month;
    }
}

TEST_F(DiplomacyQueueTest, MeetingARequestSendsNoDiplomat) {
    City& city = cityAt(gebtu);
    city.requestType = "gold";
    city.requestAmount = 30;
    city.requestDeadline = 23;
    // The request was written straight into the city, so the panel has to be refreshed before it
    // shows.
    world().updateCityPanel(gebtu);
    ASSERT_TRUE(world().requestPanel.shown);
    world().meetRequest();
    EXPECT_EQ(store().treasury, 170);
    EXPECT_EQ(ui().announcementView.text, "Request met!");
    // Unlike a gift or a demand, this leaves the month at -1, which is why the button row stays
    // available.
    EXPECT_EQ(city.lastInterraction, -1);
    EXPECT_TRUE(world().cityPanel.actions.buttonRowShown);
    EXPECT_FALSE(world().requestPanel.shown);
    // The request is cleared when it is met, not when the goods arrive, so it cannot be met twice
    // in the meantime.
    EXPECT_EQ(city.requestType, "");
    EXPECT_EQ(city.requestAmount, 0);
    EXPECT_EQ(city.requestDeadline, -1);
    EXPECT_EQ(world().waitingInterractions, (std::vector<Interraction>{{"requestMet", 21, gebtu}}));
}

TEST_F(DiplomacyQueueTest, TheLaterQueuedArrivesFirst) {
    City& city = cityAt(gebtu);
    city.requestType = "gold";
    city.requestAmount = 10;
    city.requestDeadline = 25;
    world().sendGiftInterraction(2);
    world().meetRequest();
    world().waitingInterractions.push_back({"gift2", 22, gebtu});  // not yet due
    // The queue is now gift (21), requestMet (21), gift (22). Taken from the back, the last entry
    // is skipped as not due, the request lifts the opinion from 4 to 5, and the first gift lifts
    // it from 5 to 6.
    arriveIn(21);
    EXPECT_EQ(world().waitingInterractions, (std::vector<Interraction>{{"gift2", 22, gebtu}}));
    ASSERT_EQ(ui().messages.size(), 2u);
    // The top card is the last shown: the gift, queued first, came second.
    EXPECT_EQ(ui().messages[1].title, "Gebtu thinks higher of us");
    EXPECT_EQ(ui().messages[1].effect, "+1 opinion with Gebtu\n4  >>  5");
    EXPECT_EQ(ui().messages[0].title, "Gebtu is thankful for our gift");
    EXPECT_EQ(ui().messages[0].effect, "gebtuan opinion increased by 1\n" + lightGrey + "5  >>  6");
}

TEST_F(DiplomacyQueueTest, AnUnknownInteractionIsLoggedAndDropped) {
    // Two entries of the same unknown name, differing only in month, show that an entry is judged
    // when it falls due: the one for 22 stays queued.
    world().waitingInterractions = {{"parade", 21, gebtu}, {"parade", 22, gebtu}};
    arriveIn(21);
    EXPECT_EQ(platform::Services::r->log().lines().back(),
              "ERROR: interraction of type ' parade ' does not exist");
    EXPECT_EQ(world().waitingInterractions, (std::vector<Interraction>{{"parade", 22, gebtu}}));
}

TEST_F(DiplomacyQueueTest, BreakingFreeCostsFourAuthority) {
    struct Case {
        int authority;
        bool sent;
        int left;
    };
    // The cost is 4, and having exactly 4 is enough: 3 is refused and kept, 4 leaves 0, and 9
    // leaves 5.
    const Case cases[] = {{3, false, 3}, {4, true, 0}, {9, true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.authority);
        SetUp();
        City& overlord = cityAt(gebtu);
        overlord.type = 4;
        overlord.requestType = "stone";
        overlord.requestAmount = 10;
        overlord.requestDeadline = 22;
        world().updateCityPanel(gebtu);
        store().authority = static_cast<std::int16_t>(c.authority);
        world().addDipInter("breakFree");
        EXPECT_EQ(store().authority, c.left);
        EXPECT_EQ(world().waitingInterractions.size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_EQ(ui().infoBoxView.text, "Not enough authority!");
            // A refusal happens before anything is changed: there is still no enemy city, and the
            // overlord's request stands.
            EXPECT_EQ(world().conflictData.enemyCity, 99);
            EXPECT_TRUE(world().requestPanel.shown);
            continue;
        }
        EXPECT_EQ(ui().announcementView.text, "Rejoining the kingdom!");
        // The overlord becomes the enemy at once, a month before the queued entry is handled, and
        // his open request is dropped.
        EXPECT_EQ(world().conflictData.enemyCity, gebtu);
        EXPECT_EQ(overlord.lastInterraction, 20);
        EXPECT_EQ(overlord.requestDeadline, -1);
        EXPECT_FALSE(world().requestPanel.shown);
    }
}

TEST_F(DiplomacyQueueTest, BreakingFreeBringsTheOverlordsArmy) {
    City& overlord = cityAt(gebtu);
    overlord.type = 4;
    overlord.opinion = -2;
    world().updateCityPanel(gebtu);
    world().addDipInter("breakFree");
    // The seed is set after addDipInter, so the first draw on arrival is the length of the march.
    // The test's own generator makes the same draw and so foretells it.
    platform::Random draws = reseed(7);
    const int months = draws.range(3, 5);
    arriveIn(21);
    // Breaking free costs five points of opinion: -2 - 5 = -7.
    EXPECT_EQ(overlord.opinion, -7);
    const auto& conflict = world().conflictData;
    EXPECT_EQ(conflict.battleType, 6);
    // The drawn months lead to the warning, and the battle follows one month later. With a draw of
    // 4, the warning comes in month 25 and the battle in 26.
    EXPECT_EQ(conflict.battleMonth, 21 + months + 1);
    EXPECT_EQ(world().lastAiAttack, conflict.battleMonth);
    EXPECT_EQ(lastMessage().title, "Gebtu seek to oust you from power!");
    EXPECT_EQ(world().waitingInterractions,
              (std::vector<Interraction>{{"aiAttackWarning", 21 + months, gebtu}}));
    arriveIn(21 + months);
    EXPECT_TRUE(world().waitingInterractions.empty());
    EXPECT_EQ(lastMessage().title, "Enemy army will soon arrive!");
    EXPECT_EQ(lastMessage().message,
              "The gebtuan army will arrive in just one month! Their aim is to oust you from "
              "power!");
}

}  // namespace
}  // namespace nc
