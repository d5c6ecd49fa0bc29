/*
 * Tests what a month does to the world: requests that run out, trade that opens or closes with
 * opinion, armies, rebellions, tribute, attacks by foreign cities, and the order in which these
 * steps run. A test builds a small world with worldOf(), calls one step or a whole monthly round,
 * and reads the cities, the store and the message cards. Steps that depend on chance are steered
 * by drawsWillBe(), which picks a seed whose first draws fall on the wanted side. The month and
 * the conflict record are shared by several steps, so tests set them by hand before the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/advisors.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Colour tag that opens the before-and-after line of an effect text, as in 10  >>  7.
const std::string lightGrey = "<color=#A0968C>";

// The adjective is the name with "ian" added, so a text checked below reads "The Gebtuians".
City cityOf(const char* name, std::uint8_t type, int opinion) {
    City c;
    c.name = name;
    c.adjective = std::string(name) + "ian";
    c.type = type;
    c.opinion = static_cast<std::int8_t>(opinion);
    return c;
}

class WorldMonthTest : public test::SceneTest {
  protected:
    WorldScript& world() { return *WorldScript::r; }
    Items& store() { return InventoryScript::r->items; }
    City& cityAt(std::size_t i) { return GlobalScript::r->currentCampaign.cities.at(i); }
    std::vector<UIScript::MessageCard>& messages() { return UIScript::r->messages; }
    int& now() { return TimeScript::r->totalMonths; }

    // The player's city at 0, then `others`, in one episode, in month 100.
    void SetUp() override {
        SceneTest::SetUp();
        // One blank episode, so that currentEpisode() has an entry to return.
        GlobalScript::r->currentCampaign.episodes.assign(1, Episode{});
        now() = 100;
    }
    // The player goes in front, so others[0] becomes city 1 and the indexes are numbered anew. The
    // campaign's list is replaced, which can move its cities in memory: a reference taken from
    // cityAt() before this call must not be used after it. The flag marks the player's city as the
    // royal capital, which the monthly rebellion check requires.
    void worldOf(std::vector<City> others, bool royalCapital = false) {
        City player = cityOf("Abdju", 0, 10);
        player.imperialCapital = royalCapital;
        others.insert(others.begin(), player);
        for (std::size_t i = 0; i < others.size(); ++i) {
            others[i].index = static_cast<std::uint8_t>(i);
        }
        GlobalScript::r->currentCampaign.cities = others;
        world().createCities(GlobalScript::r->currentCampaign.cities);
    }
    // Reseeds the game's random source with the first seed whose next draws pass `wanted`, one
    // test each.
    static void drawsWillBe(const std::vector<std::function<bool(double)>>& wanted) {
        // A second generator with the same seed shows in advance what the game will draw. The
        // search has no upper limit, so the wishes must be possible together; two draws above 0.95
        // come up about once in 400 seeds if values spread evenly from 0 to 1. Call it right
        // before the step under test, as a draw in between would use up the chosen one.
        for (std::uint64_t seed = 1;; ++seed) {
            platform::Random peek(seed);
            bool all = true;
            for (const auto& w : wanted) {
                all = all && w(peek.value());
            }
            if (all) {
                platform::Services::r->random().reseed(seed);
                return;
            }
        }
    }
    static std::function<bool(double)> above(double v) {
        return [v](double d) { return d > v; };
    }
    static std::function<bool(double)> below(double v) {
        return [v](double d) { return d < v; };
    }
    void expectOnlyMessage(const std::string& title, const std::string& text, int indicatorType,
                           const std::string& effect) {
        // Guards the reads of messages()[0] below, but returns from this helper alone; the calling
        // test goes on.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].title, title);
        EXPECT_EQ(messages()[0].message, text);
        EXPECT_EQ(messages()[0].indicatorType, indicatorType);
        EXPECT_EQ(messages()[0].effect, effect);
    }
};

// ---- Requests ----

TEST_F(WorldMonthTest, AnUnmetRequestCostsOneOpinionAtItsDeadline) {
    struct Case {
        std::uint8_t type;
        int opinion;
        int after;
        std::string text;
        std::string effect;
    };
    // An opinion of 3 drops to 2; at -10, the floor, it stays and the effect text says so. Type 4,
    // an overlord, also takes one point but words the request as tribute.
    const Case cases[] = {
        {1, 3, 2,
         "We did not send the 20 linnen that Gebtu had requested of us, and because of this "
         "their opinion of us has dropped.",
         "-1 opinion with Gebtu\n3  >>  2"},
        {1, -10, -10,
         "We did not send the 20 linnen that Gebtu had requested of us, and because of this "
         "their opinion of us has dropped.",
         "No change, already at lowest possible opinion (-10)"},
        {4, -4, -5,
         "We did not send the tribute of 20 linnen that Gebtu had expected of us, and because of "
         "this their opinion of us has dropped significantly.",
         "-1 opinion with Gebtu\n-4  >>  -5"},
    };
    for (const auto& c : cases) {
        City gebtu = cityOf("Gebtu", c.type, c.opinion);
        gebtu.requestType = "linnen";
        gebtu.requestAmount = 20;
        // Month 100 is the fixture's present month, so the request expires now; the next test
        // shows that one due in 101 stays open.
        gebtu.requestDeadline = 100;
        worldOf({gebtu});
        UIScript::r->removeAllMessages();
        world().checkRequests(cityAt(1));
        SCOPED_TRACE(c.effect);
        EXPECT_EQ(cityAt(1).opinion, c.after);
        expectOnlyMessage("Disappointment in Gebtu", c.text, 0, c.effect);
        // A spent request is wiped whole; -1 is the deadline of a city that asks for nothing.
        EXPECT_EQ(cityAt(1).requestDeadline, -1);
        EXPECT_EQ(cityAt(1).requestAmount, 0);
        EXPECT_EQ(cityAt(1).requestType, "");
    }
}

TEST_F(WorldMonthTest, ARequestLastsUntilItsDeadlineMonth) {
    City gebtu = cityOf("Gebtu", 1, 3);
    gebtu.requestType = "food";
    gebtu.requestAmount = 10;
    gebtu.requestDeadline = 101;
    worldOf({gebtu});
    world().checkRequests(cityAt(1));
    EXPECT_EQ(cityAt(1).requestDeadline, 101);
    EXPECT_EQ(cityAt(1).opinion, 3);
    EXPECT_TRUE(messages().empty());
}

// ---- Trade relations ----

TEST_F(WorldMonthTest, TradeOpensAboveFourAndNotAgain) {
    worldOf({cityOf("Gebtu", 1, 5)});
    world().openCloseTrade(cityAt(1));
    EXPECT_TRUE(cityAt(1).canTrade);
    expectOnlyMessage(
        "Trade with Gebtu opens up",
        "The rulers and merchants of Gebtu have finally understood the benefit of trading "
        "with our great city! If we assign them a trade station the commerce can begin.",
        0, "Can now trade with Gebtu");

    world().openCloseTrade(cityAt(1));  // still at 5, already trading
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(WorldMonthTest, TradeClosesAtFourAndFreesTheStation) {
    City gebtu = cityOf("Gebtu", 1, 4);
    gebtu.canTrade = true;
    gebtu.trading = true;
    // Held by the test as well, so that the building outlives the city's pointer to it and can be
    // inspected once trade has ended. Its tradeCity must then be 99, which is no city.
    auto station = std::make_shared<LocalBuilding>();
    station->tradeCity = 1;
    gebtu.lb = station;
    worldOf({gebtu});
    // Opened beforehand so that closing the trade has a panel to redraw.
    world().openCityPanel(1);
    world().openCloseTrade(cityAt(1));
    EXPECT_FALSE(cityAt(1).canTrade);
    EXPECT_FALSE(cityAt(1).trading);
    EXPECT_EQ(cityAt(1).lb, nullptr);
    EXPECT_EQ(station->tradeCity, 99);
    EXPECT_EQ(world().cityPanel.tradeLabel, "Needs\n\nProduces");
    expectOnlyMessage(
        "Trade with Gebtu ends",
        "The Gebtuians no longer seem to be interested in trading with us. Their merchants "
        "will no longer visit our city.",
        2, "Can no longer trade with Gebtu");
}

TEST_F(WorldMonthTest, TheHiddenTheUnknownAndThePlayerNeverChangeTrade) {
    // Opinion 8, like the player's own 10, would be enough to open trade, so the exclusion alone
    // keeps canTrade false.
    City hidden = cityOf("Gebtu", 1, 8);
    hidden.visable = false;
    City unknown = cityOf("Kharga", 3, 8);
    unknown.undiscovered = true;
    worldOf({hidden, unknown});
    for (std::size_t i : {0u, 1u, 2u}) {
        world().openCloseTrade(cityAt(i));
        EXPECT_FALSE(cityAt(i).canTrade) << i;
    }
    EXPECT_TRUE(messages().empty());
}

// ---- Armies ----

TEST_F(WorldMonthTest, ArmiesGrowOnlyWhileNoBattleIsPending) {
    City gebtu = cityOf("Gebtu", 1, 0);
    gebtu.axemen = 0;
    gebtu.archers = 0;
    gebtu.defenses = 1;
    worldOf({gebtu});
    // A battle due this very month still holds the armies back; one dated 99 is over. The seed is
    // set once for both calls, so the test counts on the refused call drawing nothing: the good
    // draw is left for the second, which raises all three numbers by 1.
    world().conflictData.battleMonth = 100;  // this month: pending
    drawsWillBe({above(0.97)});
    world().milStrIncr(cityAt(1));
    EXPECT_EQ(cityAt(1).axemen, 0);

    world().conflictData.battleMonth = 99;  // fought
    world().milStrIncr(cityAt(1));
    EXPECT_EQ(cityAt(1).axemen, 1);
    EXPECT_EQ(cityAt(1).archers, 1);
    EXPECT_EQ(cityAt(1).defenses, 2);

    drawsWillBe({below(0.97)});
    world().milStrIncr(cityAt(1));
    EXPECT_EQ(cityAt(1).axemen, 1);
}

// ---- Rebellion ----

TEST_F(WorldMonthTest, WithoutTheRoyalCapitalNoCityRisesOrMakesPeace) {
    City rebel = cityOf("Gebtu", 2, 9);
    // Opinions of -9 and 9 are far past the points where a rebellion starts or ends, so 120 months
    // of chances would very likely show a change if the royal capital were not required.
    worldOf({cityOf("Abu", 1, -9), rebel}, false);
    for (int month = 0; month < 120; ++month) {
        ++now();
        world().recurringCityStuff();
    }
    EXPECT_EQ(cityAt(1).type, 1);
    EXPECT_EQ(cityAt(2).type, 2);
}

TEST_F(WorldMonthTest, UnderTheRoyalCapitalAnUnhappyCityRises) {
    worldOf({cityOf("Abu", 1, -1)}, true);
    world().openCityPanel(1);
    store().authority = 10;
    // Opinion -1 already puts the city at risk, and a draw below 0.07 then starts the revolt.
    drawsWillBe({below(0.07)});
    world().checkRebellion(cityAt(1));
    EXPECT_EQ(cityAt(1).type, 2);
    EXPECT_EQ(store().authority, 7);
    EXPECT_FALSE(world().citiesContainer[1].kingdomBannerShown);
    EXPECT_TRUE(world().citiesContainer[1].rebellionMarkerShown);
    EXPECT_NE(world().cityPanel.title.find("Rebelling Egyptian city"), std::string::npos);
    expectOnlyMessage(
        "Abu revolts!",
        "Due to perceived mistreatment Abu has risen up in rebellion against the kingdom! "
        "They will remain outside of imperial control unless we manage to raise their "
        "opinion to 3 or crush the rebellion militarily.",
        1, "-3 authority <sprite=9>\n" + lightGrey + "10  >>  7");
}

TEST_F(WorldMonthTest, UnderTheRoyalCapitalTheOddsAndTheOpinionDecide) {
    worldOf({cityOf("Abu", 1, -1), cityOf("Gebtu", 1, 0), cityOf("Nekhen", 2, 2)}, true);
    // One draw is fixed, for Abu, the single city here that is both loyal and unhappy. Gebtu at 0
    // and Nekhen at 2 are each one point short of their change.
    drawsWillBe({above(0.07)});
    world().checkRebellion(cityAt(1));  // a lucky month
    world().checkRebellion(cityAt(2));  // not unhappy
    world().checkRebellion(cityAt(3));  // not happy enough
    EXPECT_EQ(cityAt(1).type, 1);
    EXPECT_EQ(cityAt(2).type, 1);
    EXPECT_EQ(cityAt(3).type, 2);
    EXPECT_TRUE(messages().empty());
}

TEST_F(WorldMonthTest, ARebellionEndsPeacefullyAboveTwo) {
    // Opinion 3 is the first that ends a revolt. No seed is set, since peace is not left to
    // chance.
    worldOf({cityOf("Nekhen", 2, 3)}, true);
    world().openCityPanel(1);
    world().checkRebellion(cityAt(1));
    EXPECT_EQ(cityAt(1).type, 1);
    // The banner flies even over an Egyptian city once it has come back to the kingdom.
    EXPECT_TRUE(world().citiesContainer[1].kingdomBannerShown);
    EXPECT_FALSE(world().citiesContainer[1].rebellionMarkerShown);
    EXPECT_EQ(world().cityPanel.title.find("Rebelling"), std::string::npos);
    expectOnlyMessage(
        "Rebellion in Nekhen ends peacefully",
        "Thanks to our skilled diplomacy the people of Nekhen have realized the error of "
        "their ways and given up on their fruitless rebellion, becoming loyal to the "
        "kingdom once again.",
        0, "");
}

TEST_F(WorldMonthTest, AScriptedRebellionSaysNothingAndCostsNothing) {
    worldOf({cityOf("Abu", 1, 5)});
    store().authority = 10;
    // Without the royal capital and at opinion 5 the monthly check would leave this city alone; a
    // direct call does not ask for either condition. Passing false keeps it silent.
    world().causeRebellion(cityAt(1), false);
    EXPECT_EQ(cityAt(1).type, 2);
    EXPECT_TRUE(world().citiesContainer[1].rebellionMarkerShown);
    EXPECT_EQ(store().authority, 10);
    EXPECT_TRUE(messages().empty());
}

// ---- Tribute ----

TEST_F(WorldMonthTest, OverlordsDemandTributeExceptTheEnemyAndThoseAfterIt) {
    struct Case {
        int enemy;
        std::vector<bool> demanded;  // cities 1..3
    };
    // Cities 1 and 3 are overlords, city 2 is not. With no enemy (99) both demand. An enemy
    // overlord demands nothing and ends the round: with enemy 3 Waset has already asked, with
    // enemy 1 Kush is not reached. City 2 as the enemy ends nothing, being no overlord.
    const Case cases[] = {{99, {true, false, true}},
                          {3, {true, false, false}},
                          {1, {false, false, false}},
                          {2, {true, false, true}}};
    for (const auto& c : cases) {
        worldOf({cityOf("Waset", 4, 0), cityOf("Gebtu", 1, 0), cityOf("Kush", 4, 0)});
        cityAt(0).sellTypeA = "stone";
        cityAt(0).tributeAmount = 12;
        world().conflictData.enemyCity = static_cast<std::uint8_t>(c.enemy);
        UIScript::r->removeAllMessages();
        world().checkTribute();
        SCOPED_TRACE(c.enemy);
        int demands = 0;
        for (std::size_t i = 1; i <= 3; ++i) {
            const City& city = cityAt(i);
            // Tribute is due three months on, 100 + 3 = 103; a city that demands nothing keeps -1.
            EXPECT_EQ(city.requestDeadline, c.demanded[i - 1] ? 103 : -1) << i;
            if (c.demanded[i - 1]) {
                ++demands;
                EXPECT_EQ(city.requestType, "stone");
                EXPECT_EQ(city.requestAmount, 12);
            }
        }
        EXPECT_EQ(messages().size(), static_cast<std::size_t>(demands));
    }
}

TEST_F(WorldMonthTest, TributeMessageAndGoldWhenThePlayerSellsNothing) {
    // The player's city has no goods for sale here, so the demand falls back to gold; the amount
    // is still the player's tributeAmount.
    worldOf({cityOf("Waset", 4, 0)});
    cityAt(0).tributeAmount = 50;
    world().checkTribute();
    EXPECT_EQ(cityAt(1).requestType, "gold");
    expectOnlyMessage(
        "Overlord demands tribute",
        "Waset expects us to send them 50 gold <sprite=8> in tribute within 3 months. If we "
        "fail to comply it will sour the relations between our cities greatly!",
        2, "");
}

// ---- Aggression ----

class AggressionTest : public WorldMonthTest {
  protected:
    // A foreign city strong enough to attack, at opinion 0.
    void SetUp() override {
        // The base goes first: it makes the episode whose canBeAttacked is set below and puts the
        // month at 100, late enough for an attack.
        WorldMonthTest::SetUp();
        City kush = cityOf("Kush", 3, 0);
        kush.axemen = 4;
        worldOf({kush});
        GlobalScript::r->currentEpisode().canBeAttacked = true;
    }
    // Tells whether one round of aggression with a lucky draw picks a target: enemyCity is set to
    // 99, no city, and looked at again afterwards. The rest of the conflict record stays as the
    // caller left it, so a test can set battleType beforehand.
    bool attacks() {
        ConflictData peace = world().conflictData;
        peace.enemyCity = 99;
        const int lastAttack = world().lastAiAttack;
        world().conflictData = peace;
        drawsWillBe({above(0.95)});
        world().aiAggression();
        const bool attacked = world().conflictData.enemyCity != 99;
        // A planned attack is warned of and fixes its battle; the next case starts as before it.
        world().conflictData = peace;
        // Put back because a fresh attack date would make the wait between attacks block the next
        // call.
        world().lastAiAttack = lastAttack;
        world().waitingInterractions.clear();
        return attacked;
    }
};

TEST_F(AggressionTest, TheMonthAndTheWaitSinceTheLastAttack) {
    struct Case {
        int month;
        int lastAiAttack;
        bool attacks;
    };
    // With no attack so far (-1), month 60 is the first that allows one. After an attack the wait
    // is 96 months: counted from 70, month 165 is 95 on and too early, while 166 is 96 on and
    // allowed.
    const Case cases[] = {{59, -1, false},  {60, -1, true},  {95, -1, true},
                          {165, 70, false}, {166, 70, true}, {300, 70, true}};
    for (const auto& c : cases) {
        now() = c.month;
        world().lastAiAttack = c.lastAiAttack;
        EXPECT_EQ(attacks(), c.attacks) << c.month << " after " << c.lastAiAttack;
    }
}

TEST_F(AggressionTest, NoAttackWhereTheEpisodeOrAConflictForbidsIt) {
    GlobalScript::r->currentEpisode().canBeAttacked = false;
    EXPECT_FALSE(attacks());
    GlobalScript::r->currentEpisode().canBeAttacked = true;
    world().conflictData.battleType = 4;
    EXPECT_FALSE(attacks());
}

TEST_F(AggressionTest, TheCityMustBeUnfriendlyStrongAndLucky) {
    EXPECT_TRUE(attacks());
    cityAt(1).opinion = 3;
    EXPECT_FALSE(attacks());
    // Opinion 2 is unfriendly enough, so from here strength decides: two axemen fall short, and
    // one archer more tips it.
    cityAt(1).opinion = 2;
    cityAt(1).axemen = 2;
    cityAt(1).archers = 0;  // strength 3
    EXPECT_FALSE(attacks());
    cityAt(1).archers = 1;  // strength 4
    EXPECT_TRUE(attacks());
    cityAt(1).type = 1;  // a kingdom city never attacks
    EXPECT_FALSE(attacks());
    cityAt(1).type = 3;
    cityAt(1).undiscovered = true;
    EXPECT_FALSE(attacks());
    cityAt(1).undiscovered = false;

    world().conflictData.enemyCity = 99;
    // attacks() fixes a lucky draw, so the unlucky one needs a run of its own.
    drawsWillBe({below(0.95)});
    world().aiAggression();
    EXPECT_EQ(world().conflictData.enemyCity, 99);
}

TEST_F(AggressionTest, UnderAnOverlordOnlyTheOverlordAttacks) {
    City kush = cityOf("Kush", 3, 0);
    kush.axemen = 4;
    City waset = cityOf("Waset", 4, 0);
    waset.axemen = 4;
    worldOf({kush, waset});
    world().conflictData.enemyCity = 99;
    // Both draws are lucky, so Kush, which comes first and has as many axemen, is passed over for
    // its standing and not for its luck.
    drawsWillBe({above(0.95), above(0.95)});
    world().aiAggression();
    EXPECT_EQ(world().conflictData.enemyCity, 2);
}

// ---- The monthly step ----

TEST_F(WorldMonthTest, ThePharaohsRewardArrivesAtTheRoll) {
    worldOf({});
    store().treasury = 100;
    // The flag is cleared as the reward is paid, which is why the second call below leaves the
    // treasury at 140.
    world().thanksFromEmperor = true;
    world().monthlyEvents();
    EXPECT_EQ(store().treasury, 140);
    EXPECT_FALSE(world().thanksFromEmperor);
    expectOnlyMessage(
        "Royal gratitude",
        "The mighty pharaoh has heard about your success in keeping the order within in the "
        "kingdom. For this glorious achievement you have been sent a generous reward!",
        0, "+40 gold <sprite=8>\n" + lightGrey + "100  >>  140");
    world().monthlyEvents();
    EXPECT_EQ(store().treasury, 140);
}

TEST_F(WorldMonthTest, ABattleWhoseMonthHasPassedIsFoughtAtTheNextRoll) {
    worldOf({cityOf("Kush", 3, 0)});
    auto& time = *TimeScript::r;
    time.play = true;
    time.totalMonths = 8;
    time.currentMonth = 9;
    time.currentDay = 30;
    // Counted in months of 30 days, 8 * 30 + 29 = 269 is the last day before month 9, so one
    // dayTick() makes the roll. The battle dated 7 is past by then and still has to be fought.
    time.totalDays = 8 * 30 + 29;
    world().conflictData.enemyCity = 1;
    world().conflictData.battleType = 4;
    world().conflictData.battleMonth = 7;  // as an old save holds it
    time.dayTick();
    EXPECT_EQ(time.totalMonths, 9);
    // Fought now: the battle screen is up, its month the current one.
    EXPECT_EQ(world().conflictData.battleMonth, 9);
    EXPECT_TRUE(NewBattleScript::r->battleUI.shown);
}

TEST_F(WorldMonthTest, TheWorldsMonthComesBeforeTheStoresControl) {
    worldOf({});
    auto& time = *TimeScript::r;
    time.play = true;
    // Day 30 makes the next tick a month's roll, which runs both the world's events and the
    // store's monthly check.
    time.currentDay = 30;
    store().treasury = 5;
    store().treasuryLowMonths = 2;
    world().thanksFromEmperor = true;
    time.dayTick();
    // The reward was in the treasury when the store looked: no third month of want.
    EXPECT_EQ(store().treasuryLowMonths, 0);
}

TEST_F(WorldMonthTest, EachCityHasItsWholeMonthBeforeTheNext) {
    // Gebtu's trade opens and its request expires in one month; Abu after it, in its own order.
    City gebtu = cityOf("Gebtu", 1, 5);
    // Expiring this month, the request takes the opinion from 5 to 4, too low for trade; were
    // trade weighed first, Gebtu's would open at 5.
    gebtu.requestType = "food";
    gebtu.requestAmount = 5;
    gebtu.requestDeadline = 100;
    City abu = cityOf("Abu", 1, 5);
    worldOf({gebtu, abu});
    world().recurringCityStuff();
    // The request cost Gebtu its fifth point before trade was weighed; Abu kept its own.
    EXPECT_FALSE(cityAt(1).canTrade);
    EXPECT_TRUE(cityAt(2).canTrade);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].title, "Trade with Abu opens up");  // newest on top
    EXPECT_EQ(messages()[1].title, "Disappointment in Gebtu");
}

// ---- Opinion from the city hall ----

TEST_F(WorldMonthTest, TheDiplomatAndTheLoyalActionRedrawTheCityPanel) {
    worldOf({cityOf("Gebtu", 1, 2), cityOf("Kush", 3, 2)});
    world().openCityPanel(1);
    ConstructionScript::r->applyAdvisorEffect(advisor::diplomat, false);
    EXPECT_EQ(cityAt(2).opinion, 3);
    // rfind() from position 0 can match at the very start alone, so this is a prefix check.
    EXPECT_EQ(world().cityPanel.statistics.rfind("Opinion  <size=36>3</size>", 0), 0u);

    store().authority = 20;
    // Gebtu went from 2 to 3 with the diplomat and reaches 4 with this act; Kush had the
    // diplomat's point but gains nothing here.
    ConstructionScript::r->impAct("loyal");
    EXPECT_EQ(cityAt(1).opinion, 4);
    EXPECT_EQ(cityAt(2).opinion, 3);  // not of the kingdom
    EXPECT_EQ(world().cityPanel.statistics.rfind("Opinion  <size=36>4</size>", 0), 0u);
}

}  // namespace
}  // namespace nc
