/*
 * Exercises trade stations from picking a partner city to demolishing or reloading the station.
 * Each test starts from four cities and one staffed station whose panel is open, then drives the
 * same calls a player's clicks would. A partnership is held on both sides: the station keeps the
 * city's number in tradeCity, and the city keeps trading and lb. Tests that link, unlink or
 * rebuild a partnership therefore check the two sides together. Deadlines are absolute month
 * numbers, so the tests move time by changing totalMonths or by calling months().
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/advisors.hpp"
#include "economy_fixture.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Panel texts are compared as whole strings, so these tags must match the panel's character for
// character.
const std::string red = "<color=#CD6868>";
const std::string green = "<color=#5A9642>";
const std::string mediumGrey = "<color=#877D73>";
const std::string lightGrey = "<color=#A0968C>";

// Leaves index unset. SetUp numbers the four starting cities afterwards, and a city pushed later
// keeps its default.
City city(const std::string& name, std::uint8_t type, bool canTrade) {
    City c;
    c.name = name;
    c.type = type;
    c.canTrade = canTrade;
    // Trade stays open only above opinion 4 once the world's month has its say.
    c.opinion = canTrade ? 5 : 1;
    return c;
}

// The player's Abdju, and three foreign cities: Gebtu and Punt trade, Kharga does not.
class TradeStationTest : public test::EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // A workplace without workers stands inactive, and the ASSERT below would then fail.
        items().workerSupply = 10;
        auto& cities = GlobalScript::r->currentCampaign.cities;
        cities = {city("Abdju", 0, false), city("Gebtu", 1, true), city("Punt", 1, true),
                  city("Kharga", 1, false)};
        // Partners are chosen by number and looked up by position, so index must equal the place
        // in the list.
        for (std::size_t i = 0; i < cities.size(); ++i) {
            cities[i].index = static_cast<std::uint8_t>(i);
        }
        // These goods decide what the four trade buttons do: 0 and 1 buy the partner's sellTypeA
        // and sellTypeB, 2 and 3 sell it its buyTypeA and buyTypeB. With Gebtu, button 0 buys
        // stone, 1 buys copper and 2 sells stone.
        gebtu().sellTypeA = "stone";
        gebtu().sellTypeB = "copper";
        gebtu().buyTypeA = "stone";
        punt().sellTypeA = "sculpture";
        punt().buyTypeA = "food";
        punt().buyTypeB = "stone";
        kharga().buyTypeA = "clay";
        station = stand(bld::tradeStation, 2, 14);
        ASSERT_TRUE(station->active);
        open();
    }

    // Looks the city up on every call, so a push_back into the list cannot leave a stale reference
    // behind. A wrong number throws from at().
    City& cityAt(std::size_t i) { return WorldScript::r->cities().at(i); }
    City& gebtu() { return cityAt(1); }
    City& punt() { return cityAt(2); }
    City& kharga() { return cityAt(3); }
    int month() { return TimeScript::r->totalMonths; }

    // The panel calls act on currentLb, so a test that puts up a new station has to call this
    // again before choosing a partner.
    void open() {
        cs().currentLb = station;
        cs().displayBldPanel();
    }

    // Needs the list closed and the cooldown over, because openTradeRoutesPanel closes an open
    // list and refuses a locked station. A failed ASSERT here only leaves this helper; the calling
    // test runs on.
    void partner(int c) {
        cs().openTradeRoutesPanel();
        cs().selectTradeCity(c);
        ASSERT_EQ(station->tradeCity, c);
    }

    LbRef station;
};

TEST_F(TradeStationTest, TheListShowsTheKnownForeignCitiesAndGreysThoseThatCannotTakeIt) {
    // With a good to sell, Abdju's absence from the list cannot be put down to having nothing to
    // offer.
    cityAt(0).sellTypeA = "food";
    City hidden = city("Kerma", 1, true);
    hidden.undiscovered = true;
    WorldScript::r->cities().push_back(hidden);
    punt().trading = true;  // another station serves it
    cs().openTradeRoutesPanel();
    const auto& list = cs().tradeRoutesPanel;
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.title, "Select a trade partner");
    ASSERT_EQ(list.entries.size(), 5u);
    // The list keeps one entry per city, hidden or not, so entry numbers stay equal to city
    // numbers. Entry 0 is the player's own city and entry 4 the undiscovered Kerma.
    EXPECT_FALSE(list.entries[0].shown || list.entries[4].shown);
    EXPECT_EQ(list.entries[1].text, "Gebtu\n<size=30>S <sprite=5><sprite=6>      B <sprite=5>");
    EXPECT_EQ(list.entries[3].text,
              "Kharga\n<size=30>S  " + lightGrey + "•</color>      B <sprite=3>");
    const Color32 white{255, 255, 255, 255};
    const Color32 grey{225, 220, 212, 255};
    // Gebtu is free to trade. Punt is taken and Kharga does not trade, and both get the same grey.
    EXPECT_EQ(list.entries[1].tint, white);
    EXPECT_EQ(list.entries[2].tint, grey);
    EXPECT_EQ(list.entries[3].tint, grey);

    // The button closes an open list; another special panel closes it too.
    cs().openTradeRoutesPanel();
    EXPECT_FALSE(list.shown);
    cs().openTradeRoutesPanel();
    cs().closeSpecialPanels();
    EXPECT_FALSE(list.shown);
}

TEST_F(TradeStationTest, AChosenPartnerIsLockedForSixMonths) {
    // A partly used volume shows that the selection itself refills it to 12.
    gebtu().remainingTradeVol = 3;
    partner(1);
    EXPECT_TRUE(gebtu().trading);
    EXPECT_EQ(gebtu().lb, station);
    EXPECT_EQ(gebtu().remainingTradeVol, 12);
    EXPECT_EQ(station->nextProduction, month() + 12);
    EXPECT_EQ(station->lastTradePartnerSelection, month());
    EXPECT_FALSE(cs().tradeRoutesPanel.shown);
    EXPECT_EQ(cs().bldPanel.tradePartnerButton.text, "Change\ntrade partner");

    // Five months after the choice is still inside the lock, so the list stays closed and only the
    // message appears.
    TimeScript::r->totalMonths += 5;
    cs().openTradeRoutesPanel();
    EXPECT_EQ(infoText(), "On cooldown!");
    EXPECT_FALSE(cs().tradeRoutesPanel.shown);

    // The sixth month ends the lock. Gebtu is lowered to 4 so that its return to 12 below can only
    // come from being released.
    TimeScript::r->totalMonths += 1;
    gebtu().remainingTradeVol = 4;
    cs().openTradeRoutesPanel();
    EXPECT_EQ(cs().tradeRoutesPanel.title, "Change trade partner");
    cs().selectTradeCity(2);
    // The new partner starts full, and the old one is free again with its capacity restored.
    EXPECT_EQ(station->tradeCity, 2);
    EXPECT_TRUE(punt().trading);
    EXPECT_EQ(punt().remainingTradeVol, 12);
    EXPECT_FALSE(gebtu().trading);
    EXPECT_EQ(gebtu().lb, nullptr);
    EXPECT_EQ(gebtu().remainingTradeVol, 12);
}

TEST_F(TradeStationTest, ACityThatWillNotTradeOrHasAStationIsRefused) {
    // The trading flag alone is enough for a refusal; no station is set in Punt's lb.
    punt().trading = true;
    struct Case {
        int city;
        const char* told;
    };
    for (const Case c : {Case{3, "Not trading!"}, Case{2, "Already has a trade station!"}}) {
        cs().openTradeRoutesPanel();
        cs().selectTradeCity(c.city);
        EXPECT_EQ(infoText(), c.told);
        // A tradeCity of 99 means no partner. The refusal leaves it so and keeps the list open for
        // another choice.
        EXPECT_EQ(station->tradeCity, 99);
        EXPECT_TRUE(cs().tradeRoutesPanel.shown);
        // Without this the next round's openTradeRoutesPanel would close the list instead of
        // opening it.
        cs().closeSpecialPanels();
    }
}

TEST_F(TradeStationTest, PricesFollowTheGoodsValueTheMerchantAndPunt) {
    struct Case {
        int partnerCity;
        bool merchant;
        int button;
        const char* label;
        int gold;  // the treasury's change
    };
    // Buying stone from Gebtu costs 10, or 8 with the merchant. The rows share one city and its
    // stocks, and those for the same partner stand together so that the partner changes only once.
    const Case cases[] = {
        {1, false, 0, "Buy\n<size=38><sprite=5></size>\n<color=#CD6868>-10 <size=28><sprite=8>",
         -10},
        {1, true, 0, "Buy\n<size=38><sprite=5></size>\n<color=#CD6868>-8 <size=28><sprite=8>", -8},
        {1, false, 1, "Buy\n<size=38><sprite=6></size>\n<color=#CD6868>-12 <size=28><sprite=8>",
         -12},
        {1, true, 2, "Sell\n<size=38><sprite=5></size>\n<color=#5A9642>+8 <size=28><sprite=8>", 8},
        {2, false, 3, "Sell\n<size=38><sprite=5></size>\n<color=#5A9642>+13 <size=28><sprite=8>",
         13},
        {2, false, 2, "Sell\n<size=38><sprite=0></size>\n<color=#5A9642>+9 <size=28><sprite=8>", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An advisor slot holding 99 is empty.
        cs().hiredAdvisors = {static_cast<std::uint8_t>(c.merchant ? advisor::merchant : 99), 99,
                              99};
        // Puts the last choice 36 months back from month 24, so that the change from Gebtu to Punt
        // is not stopped by the six-month lock.
        station->lastTradePartnerSelection = -12;
        // A city that already has a station is refused, so a partner is chosen only when the row
        // asks for a different one.
        if (station->tradeCity != c.partnerCity) {
            partner(c.partnerCity);
        }
        // The last row sells food to Punt and needs some in stock.
        items().foodStockpile = 10;
        const auto& panel = cs().smallTradePanel;
        // The advisors and the food were written directly, so the labels have to be rebuilt before
        // they are read.
        cs().updateSmallTradePanel();
        ASSERT_TRUE(panel.buttons[static_cast<std::size_t>(c.button)].shown);
        EXPECT_EQ(panel.buttons[static_cast<std::size_t>(c.button)].text, c.label);
        // Comparing the change rather than the total keeps the rows free of the gold earlier rows
        // spent or earned.
        const int before = items().treasury;
        cs().buySell2(c.button);
        EXPECT_EQ(items().treasury - before, c.gold);
    }
}

TEST_F(TradeStationTest, TwelveTradesUseUpTheCapacityAndTheTraderCanBeCalledForAuthority) {
    partner(1);
    items().authority = 10;
    const int stone = items().stoneStockpile;
    // Each trade moves one unit and uses one of the twelve, so the last pass ends at capacity 0
    // and brings up the call button.
    for (int i = 0; i < 12; ++i) {
        cs().buySell2(0);
    }
    EXPECT_EQ(items().stoneStockpile, stone + 12);
    EXPECT_EQ(gebtu().remainingTradeVol, 0);
    EXPECT_EQ(cs().smallTradePanel.capacity, 0);
    EXPECT_EQ(cs().smallTradePanel.capacityLabel, "0  /  12");
    EXPECT_TRUE(cs().bldPanel.callTraderButton.shown);
    EXPECT_EQ(cs().bldPanel.callTraderButton.text, "Call trader\n" + red + "-2 <sprite=9>");

    // The thirteenth trade must be refused before any gold moves.
    const int gold = items().treasury;
    cs().buySell2(0);
    EXPECT_EQ(infoText(), "No trade capacity!");
    EXPECT_EQ(items().treasury, gold);

    // Choosing the partner set the next arrival to month 24 + 12 = 36. Two months later the call
    // must move it to 26 + 12 = 38, which an unchanged date would not match.
    TimeScript::r->totalMonths += 2;
    cs().callTrader();
    EXPECT_EQ(items().authority, 8);
    EXPECT_EQ(gebtu().remainingTradeVol, 12);
    EXPECT_EQ(station->nextProduction, month() + 12);
    EXPECT_FALSE(cs().bldPanel.callTraderButton.shown);
    EXPECT_EQ(cs().smallTradePanel.capacityLabel, "12  /  12");

    // The call costs 2 authority, so 1 is just too little, and the empty capacity must stay empty.
    gebtu().remainingTradeVol = 0;
    items().authority = 1;
    cs().callTrader();
    EXPECT_EQ(infoText(), "Not enough authority!");
    EXPECT_EQ(UIScript::r->infoBoxView.xAdj, -120);
    EXPECT_EQ(UIScript::r->infoBoxView.yAdj, -60);
    EXPECT_EQ(gebtu().remainingTradeVol, 0);
}

TEST_F(TradeStationTest, CallingTheTraderMeasuresTheAuthorityGoalAtOnce) {
    partner(1);
    items().authority = 10;
    GlobalScript::r->currentEpisode().goals = {Goal(GoalType::authority, 50, "authority")};
    // Measures the goal once at authority 10, so a reading of 8 afterwards can only come from
    // callTrader measuring it again.
    GlobalScript::r->checkgoals();
    gebtu().remainingTradeVol = 0;
    cs().callTrader();
    ASSERT_EQ(items().authority, 8);
    EXPECT_EQ(GlobalScript::r->currentEpisode().goals[0].current, 8);
}

TEST_F(TradeStationTest, ATradeIsRefusedWithoutWorkerSpaceGoldOrGoods) {
    partner(1);
    struct Case {
        const char* told;
        int button;
        void (*set)(LocalBuilding&, Items&);
    };
    // Each row breaks one condition and leaves the others met. A treasury of 9 is one short of the
    // 10 that stone costs without a merchant, and a stockpile equal to its capacity has no room
    // for one more unit.
    const Case cases[] = {
        {"Building not staffed!", 2, [](LocalBuilding& lb, Items&) { lb.active = false; }},
        {"Not enough space!", 0,
         [](LocalBuilding&, Items& i) { i.currentStockpile = i.stockpileCapacity; }},
        {"Not enough gold!", 0, [](LocalBuilding&, Items& i) { i.treasury = 9; }},
        {"Not enough resources!", 2, [](LocalBuilding&, Items& i) { i.stoneStockpile = 0; }},
    };
    // Items is copied and put back whole, but active belongs to the station and is restored by
    // hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        const Items saved = items();
        c.set(*station, items());
        // Taken after the row's change, so the checks compare against the spoiled stocks rather
        // than the original ones.
        const Items before = items();
        cs().buySell2(c.button);
        EXPECT_EQ(infoText(), c.told);
        EXPECT_EQ(items().treasury, before.treasury);
        EXPECT_EQ(items().stoneStockpile, before.stoneStockpile);
        EXPECT_EQ(gebtu().remainingTradeVol, 12);
        items() = saved;
        station->active = true;
    }
}

TEST_F(TradeStationTest, TheTradersArrivalRenewsTheCapacity) {
    partner(1);
    gebtu().remainingTradeVol = 0;
    // The trader is due at month 25. Once months(1) reaches it, the next arrival counts from that
    // month: 25 + 12 = 37.
    station->nextProduction = month() + 1;
    months(1);
    EXPECT_EQ(gebtu().remainingTradeVol, 12);
    EXPECT_EQ(station->nextProduction, month() + 12);
}

TEST_F(TradeStationTest, TheStationsTextNamesThePartnerTheTraderAndTheLock) {
    EXPECT_EQ(cs().tradeStationTxt(), "\n\nNo trade partner\nselected!");
    partner(1);
    const std::string head =
        "\n\nTrade station for\n<b><size=32>Gebtu</size></b>\n\nNew trader arriving in\n"
        "<b><size=32>";
    struct Case {
        int monthsOn;
        int traderIn;
        bool active;
        std::string text;
    };
    // The city is at month 24, a January.
    const Case cases[] = {
        {0, 12, true, head + "next January</b></size>\n\n\n" + mediumGrey + "6  months cooldown"},
        {5, 2, true, head + "August</b></size>\n\n\n" + mediumGrey + "1  month cooldown"},
        {6, 3, false, head + "? - Building inactive</b></size>\n\n\n" + mediumGrey},
    };
    // Months count from 0 for January. The second row stands at 24 + 5 = 29 with the trader due at
    // 31, and 31 % 12 = 7 is August; five of the six locked months are gone, leaving one. An
    // arrival twelve months off falls in the same month, hence "next". Each row starts again from
    // this month, so the shifts do not add up.
    const int start = month();
    for (const Case& c : cases) {
        TimeScript::r->totalMonths = start + c.monthsOn;
        station->nextProduction = month() + c.traderIn;
        station->active = c.active;
        EXPECT_EQ(cs().tradeStationTxt(), c.text);
    }
}

TEST_F(TradeStationTest, WithoutAPartnerThePanelSaysSoAndTradesNothing) {
    const auto& panel = cs().smallTradePanel;
    EXPECT_TRUE(cs().bldPanel.tradePanelShown);
    EXPECT_TRUE(panel.noPartnerShown);
    EXPECT_EQ(panel.capacity, 0);
    EXPECT_EQ(panel.capacityLabel, "");
    for (const auto& button : panel.buttons) {
        EXPECT_FALSE(button.shown);
    }
    const int gold = items().treasury;
    // Without a partner both calls return silently: no gold moves and no message box opens.
    cs().buySell2(0);
    cs().callTrader();
    EXPECT_EQ(items().treasury, gold);
    EXPECT_EQ(UIScript::r->infoBoxView.count, 0);
}

TEST_F(TradeStationTest, ANewWorldKeepsOnlyPartnersThatStillTrade) {
    partner(1);
    const LbRef second = stand(bld::tradeStation, 6, 14);
    // Written directly, because selectTradeCity would refuse a city that does not trade.
    second->tradeCity = 3;  // Kharga, which no longer trades
    second->nextProduction = month() + 4;
    // Gebtu's side of the link is wiped and Kharga gets a stale flag, so updateTradeRoutes has to
    // rebuild both cities from what the stations hold.
    gebtu().lb.reset();
    gebtu().trading = false;
    kharga().trading = true;
    cs().updateTradeRoutes();
    EXPECT_TRUE(gebtu().trading);
    EXPECT_EQ(gebtu().lb, station);
    EXPECT_FALSE(kharga().trading);
    // A partner that no longer trades is dropped from the station as well, and its trader's date
    // goes back to 0.
    EXPECT_EQ(second->tradeCity, 99);
    EXPECT_EQ(second->nextProduction, 0);
}

TEST_F(TradeStationTest, ADemolishedStationFreesItsPartnerForAnother) {
    partner(1);
    // Lifts the lock so that the list opens, and the demolition then has an open list to close.
    station->lastTradePartnerSelection = -12;
    cs().openTradeRoutesPanel();
    cs().demolishBld();
    EXPECT_FALSE(cs().tradeRoutesPanel.shown);
    EXPECT_FALSE(gebtu().trading);
    EXPECT_EQ(gebtu().lb, nullptr);

    // Gebtu can be chosen again only if the demolition cleared its trading flag.
    station = stand(bld::tradeStation, 6, 14);
    open();
    partner(1);
    EXPECT_EQ(gebtu().lb, station);
}

TEST_F(TradeStationTest, LoadingMarksEachPartnerAsTradingWithItsStation) {
    partner(2);
    // Clears the cities' side; only the station's tradeCity still tells who the partner is.
    for (City& c : WorldScript::r->cities()) {
        c.trading = false;
        c.lb.reset();
    }
    // Passing a copy keeps the argument apart from the script's own list while insertBlds works on
    // it.
    const std::vector<LbRef> saved = cs().placedLbs;
    cs().insertBlds(saved);
    EXPECT_TRUE(punt().trading);
    EXPECT_EQ(punt().lb, station);
    EXPECT_FALSE(gebtu().trading);
}

}  // namespace
}  // namespace nc
