/*
 * Pins down what the world's city panel shows for a selected city, from its title and statistics
 * to the goods slots, action buttons, gift prices and request deadline. A small two-city campaign
 * is built for each case, with the player's city at 0 and the city under test at 1. Opening or
 * updating the panel turns the city's record, the current month and the expedition into view data,
 * which the tests compare as text and flags. The views do not follow the records by themselves:
 * after a change to a record, updateCityPanel has to run before the view is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "records/building_types.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Opening tags only. In a discovered city's title the name closes its grey with a </color>, while
// the light grey of the line below stays open.
const std::string grey = "<color=#6E645A>";
const std::string lightGrey = "<color=#A0968C>";

class CityPanelTest : public test::SceneTest {
  protected:
    WorldScript& world() { return *WorldScript::r; }
    City& cityAt(std::size_t i) { return GlobalScript::r->currentCampaign.cities.at(i); }
    const CityPanelView& panel() { return world().cityPanel; }

    // The player's city at 0 and this city at 1, shown in the panel in month 20.
    City& show(City city) {
        City player;
        player.type = 0;
        player.name = "Abdju";
        // The index must match the city's place in the list, since the panel and the expedition
        // refer to cities by it.
        city.index = 1;
        // Replaces the whole list, so a reference returned by an earlier show no longer holds
        // after this.
        GlobalScript::r->currentCampaign.cities = {player, city};
        world().createCities(GlobalScript::r->currentCampaign.cities);
        // Deadlines and the diplomat's return are counted from this month, so it is set before the
        // panel is drawn.
        TimeScript::r->totalMonths = 20;
        world().openCityPanel(1);
        return cityAt(1);
    }
    // Fields not set here keep City's defaults; a test sets just those it is about.
    static City named(const char* name, std::uint8_t type, std::uint8_t culture = 0) {
        City c;
        c.name = name;
        c.type = type;
        c.culture = culture;
        return c;
    }
};

TEST_F(CityPanelTest, TitleNamesTheKindOfCity) {
    struct Case {
        std::uint8_t type;
        std::uint8_t culture;
        bool capital;
        const char* label;
    };
    // Type picks the group and, for types 1 and 3, culture picks the wording within it; a capital
    // overrides its culture. Types 5 and 95 have no label, and from 96 on the place is a distant
    // land. Culture 4 reads as liberated under type 1 but as occupied under type 3.
    const Case cases[] = {
        {1, 3, true, "Royal capital"},
        {1, 0, false, "Egyptian city"},
        {1, 1, false, "Conquered settlement"},
        {1, 2, false, "Conquered Nubian city"},
        {1, 3, false, "Conquered Canaanite city"},
        {1, 4, false, "Liberated Egyptian city"},
        {1, 7, false, "Conquered foreign city"},
        {2, 2, false, "Rebelling Egyptian city"},
        {3, 0, false, "Foreign city"},
        {3, 1, false, "Small settlement"},
        {3, 2, false, "Nubian city"},
        {3, 3, false, "Canaanite city"},
        {3, 4, false, "Occupied Egyptian city"},
        {4, 2, false, "Foreign overlord"},
        {5, 0, false, ""},
        {95, 0, false, ""},
        {96, 2, false, "Distant land"},
        {99, 0, false, "Distant land"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.culture));
        City city = named("Mennefer", c.type, c.culture);
        city.imperialCapital = c.capital;
        show(city);
        EXPECT_EQ(panel().title,
                  "<size=64><b>" + grey + "Mennefer</color></b></size>\n" + lightGrey + c.label);
        // Type 4 rules over the player, so the same button offers to break free instead of to
        // attack.
        EXPECT_EQ(panel().actions.attackButton.label, c.type == 4 ? "Break free" : "Attack");
    }
    // This ten-character name is set at size 56, where the eight characters of Mennefer get 64.
    show(named("Nomad camp", 3, 1));
    EXPECT_EQ(panel().title, "<size=56><b>" + grey + "Nomad camp</color></b></size>\n" + lightGrey +
                                 "Small settlement");
}

TEST_F(CityPanelTest, ThePlayersOwnCityShowsOnlyItsStrength) {
    show(named("Gebtu", 3, 2));
    // Cleared so that no building other than the huts set next can count towards the strength
    // shown.
    std::fill(ConstructionScript::r->nrOfBldsCompl.begin(),
              ConstructionScript::r->nrOfBldsCompl.end(), 0);
    ConstructionScript::r->nrOfBldsCompl[bld::hut] = 23;
    InventoryScript::r->items.axemen = 4;
    InventoryScript::r->items.archers = 3;
    // The panel was drawn for city 1 before the army and huts were set, so city 0 is opened after
    // them to show the new numbers.
    world().openCityPanel(0);
    EXPECT_EQ(panel().title, "<size=64><b>" + grey + "Abdju</color></b></size>\nOur city");
    // A blank at the opinion's size stands in its place, which keeps the strength on the second
    // line as for other cities.
    EXPECT_EQ(panel().statistics,
              "<size=36> </size>\n2 <sprite=12>     4 <sprite=10>     3 <sprite=11>");
    EXPECT_FALSE(panel().resourceSlotsShown);
    EXPECT_FALSE(panel().actions.shown);
    EXPECT_EQ(panel().tradeLabel, "");
}

TEST_F(CityPanelTest, OpinionArmyAndTrade) {
    City city = named("Gebtu", 3, 2);
    city.opinion = -4;
    city.defenses = 2;
    city.axemen = 7;
    city.archers = 5;
    show(city);
    EXPECT_EQ(panel().statistics,
              "Opinion  <size=36>-4</size>\n2 <sprite=12>     7 <sprite=10>     5 <sprite=11>");
    EXPECT_EQ(panel().tradeLabel, "Needs\n\nProduces");
    // Trading changes two texts: the opinion line gains a note, and the goods go from what the
    // city needs and produces to what it buys and sells.
    cityAt(1).canTrade = true;
    world().updateCityPanel(1);
    EXPECT_EQ(panel().statistics,
              "Opinion  <size=36>-4</size>  (trading)\n2 <sprite=12>     7 "
              "<sprite=10>     5 <sprite=11>");
    EXPECT_EQ(panel().tradeLabel, "Buys\n\nSells");
}

TEST_F(CityPanelTest, TheDiplomatIsAwayForThreeMonths) {
    struct Case {
        int monthsAgo;  // -1: never dealt with
        const char* status;
    };
    // Months left are lastInterraction + 3 - 20. A deal two months ago, in month 18, leaves 18 + 3
    // - 20 = 1, written in the singular; at three months nothing is left and the diplomat is back.
    const Case cases[] = {
        {-1, ""},
        {0, "Waiting for diplomat to return\n\n3 months remaining"},
        {1, "Waiting for diplomat to return\n\n2 months remaining"},
        {2, "Waiting for diplomat to return\n\n1 month remaining"},
        {3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monthsAgo);
        City city = named("Gebtu", 1);
        city.lastInterraction = c.monthsAgo == -1 ? -1 : 20 - c.monthsAgo;
        show(city);
        // Set by hand so that the update has an open frame to close. With the diplomat at home the
        // frame must stay open.
        world().cityInterFrame.shown = true;
        world().updateCityPanel(1);
        // An empty status in the table means that the diplomat is at home.
        const bool away = *c.status != '\0';
        EXPECT_EQ(panel().actions.status, c.status);
        EXPECT_EQ(panel().actions.buttonRowShown, !away);
        EXPECT_EQ(world().cityInterFrame.shown, !away);
        EXPECT_TRUE(panel().actions.shown);
    }
}

TEST_F(CityPanelTest, AnOpenRequestShowsItsDeadline) {
    struct Case {
        int deadline;
        const char* type;
        bool shown;
        const char* text;
    };
    // The deadline is a month number, not a duration: 25 - 20 leaves 5 months. -1 stands for no
    // request.
    const Case cases[] = {
        {-1, "", false, ""},
        {21, "gold", true, "Requesting\n<size=40>12 <sprite=8></size>\n1 month left"},
        {25, "stone", true, "Requesting\n<size=40>12 <sprite=5></size>\n5 months left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deadline);
        City city = named("Gebtu", 1);
        city.requestDeadline = c.deadline;
        city.requestType = c.type;
        city.requestAmount = 12;
        show(city);
        EXPECT_EQ(world().requestPanel.shown, c.shown);
        // The text is compared only while the panel is shown, as the case without a request makes
        // no claim about it.
        if (c.shown) {
            EXPECT_EQ(world().requestPanel.text, c.text);
        }
    }
}

TEST_F(CityPanelTest, GiftPricesFollowTheOpinion) {
    struct Case {
        int opinion;
        const char* buyTypeA;
        const char* buyTypeB;
        int silver;
        int priceA;
        int priceB;
    };
    // Silver grows with the distance from zero on either side: 15 + 5 x 3 = 30 at -3, and 15 + 5 x
    // 10 = 65 at 10. The prices in goods depend on the good as well.
    const Case cases[] = {
        {-3, "food", "sculpture", 30, 6, 2},
        {0, "food", "sculpture", 15, 3, 1},
        {1, "food", "sculpture", 20, 5, 1},
        {10, "stone", "copper", 65, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opinion);
        City city = named("Gebtu", 1);
        city.opinion = static_cast<std::int8_t>(c.opinion);
        city.buyTypeA = c.buyTypeA;
        city.buyTypeB = c.buyTypeB;
        show(city);
        EXPECT_EQ(world().savedGiftCostSilver, c.silver);
        EXPECT_EQ(world().savedGiftCostResourceA, c.priceA);
        EXPECT_EQ(world().savedGiftCostResourceB, c.priceB);
        const auto& gifts = world().cityInterPanel.giftButtons;
        EXPECT_EQ(gifts[2].label, std::to_string(c.silver) + " <sprite=8>");
        EXPECT_TRUE(gifts[0].shown && gifts[1].shown && gifts[2].shown);
    }
    // The panel still holds the last case, stone and copper at opinion 10, so the labels carry the
    // sprites of those goods.
    const auto& gifts = world().cityInterPanel.giftButtons;
    EXPECT_EQ(gifts[0].label, "7 <sprite=5>");
    EXPECT_EQ(gifts[1].label, "6 <sprite=6>");
}

TEST_F(CityPanelTest, SlotsAndButtonsFollowWhatTheCityNeedsAndMakes) {
    City city = named("Gebtu", 3, 2);
    city.buyTypeA = "pottery";
    city.sellTypeB = "copper";
    show(city);
    EXPECT_TRUE(panel().resourceSlotsShown);
    // The slots run in the order buy A, buy B, sell A, sell B, so a city with one need and one
    // product leaves the middle two empty.
    EXPECT_EQ(panel().resourceSlots, (std::array<std::string, 4>{"pottery", "", "", "copper"}));
    // References and not copies, so after the next city is shown the same names read its buttons.
    const auto& gifts = world().cityInterPanel.giftButtons;
    const auto& demands = world().cityInterPanel.demandButtons;
    EXPECT_TRUE(gifts[0].shown);
    EXPECT_FALSE(gifts[1].shown);
    EXPECT_FALSE(demands[0].shown);
    EXPECT_TRUE(demands[1].shown);
    EXPECT_EQ(demands[1].label, "<sprite=6>");
    EXPECT_TRUE(gifts[2].shown && demands[2].shown);  // gold is always offered
    EXPECT_EQ(demands[2].label, "<sprite=8>");

    // The next city needs and makes nothing: none of the last one's buttons stays.
    City next = named("Abu", 1);
    show(next);
    EXPECT_EQ(panel().resourceSlots, (std::array<std::string, 4>{"", "", "", ""}));
    // These two were shown for Gebtu; the update has to hide them again, not just show new ones.
    EXPECT_FALSE(gifts[0].shown || demands[1].shown);
}

// A needed type that is no good has no unit value: pricing it would divide by zero.
TEST_F(CityPanelTest, ANeedThatIsNoGoodIsNotOfferedAsAGift) {
    City city = named("Gebtu", 1);
    // Gold has its own gift button, the third, and does not count as a good here, so this need
    // gets neither a slot nor a price.
    city.buyTypeA = "gold";
    city.buyTypeB = "food";
    show(city);
    const auto& gifts = world().cityInterPanel.giftButtons;
    EXPECT_FALSE(gifts[0].shown);
    EXPECT_EQ(panel().resourceSlots[0], "");
    // The second need is handled on its own: dropping the first neither hides it nor moves it to
    // the first button.
    EXPECT_TRUE(gifts[1].shown);
    EXPECT_EQ(world().savedGiftCostResourceB, 5);
}

TEST_F(CityPanelTest, WhichActionsThePlaceOffers) {
    struct Case {
        std::uint8_t type;
        bool undiscovered;
        bool attack;
        bool diplomacy;
        bool explore;
    };
    // Being undiscovered outweighs the type: types 3 and 97 then offer exploring and nothing else.
    // Once discovered, types 1 to 4 offer attack and diplomacy, while 96 and 99 offer none of the
    // three.
    const Case cases[] = {
        {1, false, true, true, false},    {2, false, true, true, false},
        {3, false, true, true, false},    {4, false, true, true, false},
        {96, false, false, false, false}, {99, false, false, false, false},
        {3, true, false, false, true},    {97, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.undiscovered ? " undiscovered" : ""));
        City city = named("Kharga", c.type, 1);
        city.undiscovered = c.undiscovered;
        show(city);
        EXPECT_EQ(panel().actions.attackButton.shown, c.attack);
        EXPECT_EQ(panel().actions.diplomacyButtonShown, c.diplomacy);
        EXPECT_EQ(panel().actions.exploreButtonShown, c.explore);
    }
}

TEST_F(CityPanelTest, AnUndiscoveredPlaceHidesWhatItIs) {
    City city = named("Kharga", 3, 1);
    city.undiscovered = true;
    city.buyTypeA = "food";
    city.sellTypeA = "stone";
    show(city);
    EXPECT_EQ(panel().title,
              grey + "<b><size=64>?</b></size>\n" + lightGrey + "Unexplored location");
    EXPECT_EQ(panel().statistics, "");
    // Even the two slots without a good read unknown, so the panel does not give away how much the
    // place trades.
    EXPECT_EQ(panel().resourceSlots,
              (std::array<std::string, 4>{"unknown", "unknown", "unknown", "unknown"}));
    EXPECT_EQ(panel().actions.status, "");

    // While the expedition is on its way there, nothing more can be done about it.
    world().expeditionData.destination = 1;
    world().cityInterFrame.shown = true;
    // The destination equals this city's index, so the update takes away the explore button,
    // closes the frame and gives the reason in the status.
    world().updateCityPanel(1);
    EXPECT_FALSE(panel().actions.exploreButtonShown);
    EXPECT_FALSE(world().cityInterFrame.shown);
    EXPECT_EQ(panel().actions.status, "Waiting for expedition to return");

    // Once explored, the same selection shows the place as it is.
    cityAt(1).undiscovered = false;
    // 99 matches no city of this two-city world, so the expedition no longer holds this one back.
    world().expeditionData.destination = 99;
    world().updateCityPanel(1);
    EXPECT_EQ(panel().title, "<size=64><b>" + grey + "Kharga</color></b></size>\n" + lightGrey +
                                 "Small settlement");
    EXPECT_EQ(panel().resourceSlots, (std::array<std::string, 4>{"food", "", "stone", ""}));
    EXPECT_EQ(panel().actions.status, "");
    EXPECT_TRUE(panel().actions.attackButton.shown && panel().actions.diplomacyButtonShown);
    EXPECT_FALSE(panel().actions.exploreButtonShown);
}

TEST_F(CityPanelTest, UpdatingSelectsTheCity) {
    show(named("Gebtu", 1));
    world().updateCityPanel(0);
    EXPECT_EQ(world().currentCityIndex, 0);
    EXPECT_EQ(world().currentCity()->name, "Abdju");
    // Index 2 is one past the end. The update is ignored and the earlier selection stays, so
    // currentCity keeps pointing at a real city.
    world().updateCityPanel(2);  // no such city
    EXPECT_EQ(world().currentCityIndex, 0);
}

}  // namespace
}  // namespace nc
