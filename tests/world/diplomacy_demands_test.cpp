/*
 * Covers the demands a player sends to a city, from the request to its answer a month later. A
 * demand is queued for the following month; on arrival the city's opinion drops, a draw is held
 * against the chance of success, and the result is a message with goods or gold, or a refusal.
 * Draws are foretold with a twin generator on the same seed, which ties the tests to the exact
 * number and order of draws. The rest deals with demands that are not sent at all and with the
 * chance shown on the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy_fixture.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {
namespace {

using test::lightGrey;

class DiplomacyDemandsTest : public test::DiplomacyTest {
  protected:
    // An army that no city refuses: 20 axemen against Gebtu's few.
    void overwhelm() { store().axemen = 20; }
    // Gebtu's answer to a demand sent in month 20.
    void demandOf(int type) {
        // Expects the calendar at month 20, because the answer is queued for one month later and
        // arriveIn moves to exactly that month.
        world().demandInterraction(type);
        arriveIn(21);
    }
};

TEST_F(DiplomacyDemandsTest, AcceptedGoodsComeFromTheLastDraw) {
    struct Case {
        int type;
        const char* good;
        int sprite;
        bool precious;  // drawn again from 3..4
    };
    const Case cases[] = {{0, "stone", 5, false}, {1, "copper", 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.good);
        // Starts each case with empty stores and opinion 4, as the effect text counts from 0 and
        // the opinion must end at 3.
        SetUp();
        overwhelm();
        platform::Random twin = reseed(11);
        twin.value();  // accepted
        int amount = twin.range(3, 9);
        if (c.precious) {
            // The first draw is made and thrown away for a precious good. Skipping it in the twin
            // would put the two generators out of step.
            amount = twin.range(3, 4);
        }
        demandOf(c.type);
        const std::string good = c.good;
        EXPECT_EQ(InventoryScript::r->checkItem(good), amount);
        EXPECT_EQ(cityAt(gebtu).opinion, 3);
        EXPECT_EQ(lastMessage().title, "Gebtu accepts our request");
        EXPECT_EQ(lastMessage().message,
                  "The ruler of Gebtu has wisely complied with our request, sending " +
                      std::to_string(amount) + " " + good +
                      " to us. However, the request has naturally lowered their opinion of us.");
        EXPECT_EQ(lastMessage().effect, "+" + std::to_string(amount) + " " + good +
                                            " <sprite=" + std::to_string(c.sprite) + ">\n" +
                                            lightGrey + "0  >>  " + std::to_string(amount));
        // Nothing else was drawn.
        EXPECT_EQ(platform::Services::r->random().value(), twin.value());
    }
}

TEST_F(DiplomacyDemandsTest, AcceptedGold) {
    overwhelm();
    platform::Random twin = reseed(5);
    twin.value();
    // Gold takes one draw for the answer and one for the amount, from 10 to 29.
    const int gold = twin.range(10, 29);
    demandOf(2);
    EXPECT_EQ(store().treasury, 200 + gold);
    EXPECT_EQ(lastMessage().message,
              "The ruler of Gebtu has wisely complied with our request, sending " +
                  std::to_string(gold) +
                  " gold to us. However, the request has naturally lowered their opinion of us.");
    EXPECT_EQ(lastMessage().effect, "+" + std::to_string(gold) + " gold <sprite=8>\n" + lightGrey +
                                        "200  >>  " + std::to_string(200 + gold));
}

TEST_F(DiplomacyDemandsTest, FullStorageTakesNothingButTheOpinionStillFalls) {
    overwhelm();
    // Clay takes up the whole capacity, which the goods share, so no room is left for the stone.
    InventoryScript::r->changeStockpile("clay", store().stockpileCapacity, true);
    demandOf(0);
    EXPECT_EQ(store().stoneStockpile, 0);
    EXPECT_EQ(cityAt(gebtu).opinion, 3);
    EXPECT_EQ(lastMessage().message,
              "The ruler of Gebtu has wisely complied with our request. However, we could not "
              "accept their goods as our storage spaces are full!");
    EXPECT_EQ(lastMessage().effect, "");
}

TEST_F(DiplomacyDemandsTest, TheSeededDrawDecidesAgainstTheChanceAfterTheSlight) {
    // Gebtu (6.5) against 4 axemen (6), a kingdom city at opinion 3 once asked:
    // -0.05 + 0.15 + 0.3 + 0.1 = 0.5.
    store().axemen = 4;
    // The opinion falls from 4 to 3 before the chance is worked out, so the expected chance is
    // taken at 3.
    cityAt(gebtu).opinion = 3;
    const float chance = world().getDemandChance(cityAt(gebtu));
    ASSERT_NEAR(chance, 0.5, 1e-5);
    int accepted = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Put back for every seed, since the last demand lowered it and the chance would drift
        // away from 0.5.
        cityAt(gebtu).opinion = 4;
        platform::Random twin = reseed(seed);
        // A draw equal to the chance still counts as accepted.
        const bool accepts = twin.value() <= chance;
        accepted += accepts;
        // The previous round left the calendar at 21; without this the answer would be queued for
        // 22 and not arrive.
        TimeScript::r->totalMonths = 20;
        demandOf(2);
        EXPECT_EQ(lastMessage().title,
                  accepts ? "Gebtu accepts our request" : "Gebtu refuses our request");
    }
    // Makes sure the twelve seeds reach both answers, so that neither branch goes untested.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 12);
}

TEST_F(DiplomacyDemandsTest, ARefusalAtTheLowestOpinion) {
    // At -10 the opinion takes 1 off the chance, and the slight cannot push it any lower.
    cityAt(gebtu).opinion = -10;
    demandOf(1);
    EXPECT_EQ(cityAt(gebtu).opinion, -10);
    EXPECT_EQ(lastMessage().title, "Gebtu refuses our request");
    EXPECT_EQ(lastMessage().message,
              "The gebtuans have refused our humble request, calling it an insult, this has "
              "naturally lowered their opinion of us. Their stupidity knows no bounds!");
    EXPECT_EQ(lastMessage().indicatorType, 0);
    EXPECT_EQ(store().copperStockpile, 0);
}

TEST_F(DiplomacyDemandsTest, TheTutorialHoldsDemandsBackUntilItsEighteenthStep) {
    auto& tutorial = *TutorialScript::r;
    tutorial.tutorialActive = true;
    // One step short of the limit: the demand gets an info box and is not queued. At 18 the same
    // call goes through.
    tutorial.currentStep = 17;
    world().demandInterraction(2);
    EXPECT_EQ(ui().infoBoxView.text, "Not allowed in tutorial");
    EXPECT_EQ(ui().infoBoxView.xAdj, -20);
    EXPECT_TRUE(world().waitingInterractions.empty());
    tutorial.currentStep = 18;
    world().demandInterraction(2);
    EXPECT_EQ(world().waitingInterractions, (std::vector<Interraction>{{"demand2", 21, gebtu}}));
}

TEST_F(DiplomacyDemandsTest, OnlyWhatTheCityProducesIsDemanded) {
    // Types 0 and 1 stand for the two goods sold and 2 for gold. With the second good gone, type 1
    // is ignored just like 3 and -1, which name nothing.
    cityAt(gebtu).sellTypeB.clear();
    world().updateCityPanel(gebtu);
    world().demandInterraction(1);
    world().demandInterraction(3);
    world().demandInterraction(-1);
    EXPECT_TRUE(world().waitingInterractions.empty());
}

TEST_F(DiplomacyDemandsTest, ThePanelShowsTheChanceWithinWholePercentages) {
    struct Case {
        int axemen;
        const char* shown;
    };
    // A kingdom city of 3 axemen and 2 archers (6.5) at opinion 2, not trading: 10 axemen (15)
    // make 0.85 + 0.15 + 0.2 + 0.1 = 1.3.
    const Case cases[] = {{10, "100"}, {1, "0"}};
    for (const auto& c : cases) {
        City& city = cityAt(gebtu);
        city.axemen = 3;
        city.archers = 2;
        city.opinion = 2;
        store().axemen = static_cast<std::int16_t>(c.axemen);
        world().updateCityPanel(gebtu);
        world().openInterraction("giftDemand");
        EXPECT_EQ(world().cityInterPanel.text,
                  "<b>Send gift</b><size=32>\n" + lightGrey +
                      "Improves opinion\n\n\n\n\n<size=50></color><b>Request</b><size=32>\n" +
                      lightGrey + "Lowers opinion\n" + c.shown + "% success chance");
    }
    EXPECT_TRUE(world().cityInterFrame.shown);
    EXPECT_TRUE(world().cityInterPanel.giftButtonsShown);
    EXPECT_TRUE(world().cityInterPanel.demandButtonsShown);
}

}  // namespace
}  // namespace nc
