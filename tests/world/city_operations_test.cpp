/*
 * Exercises the world operations that change or weigh a city: its opinion, its army and defences,
 * its strength, and the chance that it yields to a demand. The tests write a city's record in the
 * current campaign, call WorldScript, then read back either the record or the panel views it
 * redrew. City 0 is special, as its strength comes from the inventory and not from its record. The
 * last test sends the same operations through the headless driver, where arguments arrive as text
 * and are checked before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "headless/driver_fixture.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

class CityOperationsTest : public test::SceneTest {
  protected:
    WorldScript& world() { return *WorldScript::r; }
    Items& store() { return InventoryScript::r->items; }
    // A reference into the live campaign, so a value written through it is what the world's next
    // call reads; at() throws on an index without a city.
    City& cityAt(std::size_t i) { return GlobalScript::r->currentCampaign.cities.at(i); }

    // Abdju's world, with the player's city selected.
    void SetUp() override {
        SceneTest::SetUp();
        GlobalScript::r->currentCampaign = *CampaignMaker::r->make("Abdju campaign");
        // The cities must be created before a panel is opened, since the panel shows one of them
        // by index.
        world().createCities(GlobalScript::r->currentCampaign.cities);
        world().openCityPanel(0);
    }
};

TEST_F(CityOperationsTest, OpinionStaysWithinItsLimits) {
    struct Case {
        int from;
        int amount;
        int to;
    };
    // Opinion is held within -10 and 10. Amounts at both ends of int8 are cut the same way: -10 +
    // 127 would be 117 and stops at 10.
    const Case cases[] = {{10, 1, 10}, {-8, -5, -10}, {3, -2, 1}, {-10, 127, 10}, {0, -128, -10}};
    for (const auto& c : cases) {
        cityAt(2).opinion = static_cast<std::int8_t>(c.from);
        world().changeOpinion(2, static_cast<std::int8_t>(c.amount));
        EXPECT_EQ(cityAt(2).opinion, c.to) << c.from << " " << c.amount;
    }
}

TEST_F(CityOperationsTest, ArmyAndDefencesStayWithinTheirLimits) {
    struct Case {
        int axemen, archers, defenses;
        int axeAmount, archAmount, defAmount;
        int toAxemen, toArchers, toDefenses;
    };
    // Abdju's Abu holds at most 30 axemen, 15 archers and 3 defences.
    const Case cases[] = {
        {0, 2, 1, -1, -1, -1, 0, 1, 1},  {5, 5, 2, -9, -9, -9, 0, 0, 1},
        {29, 14, 3, 1, 1, 1, 30, 15, 3}, {30, 15, 3, 127, 127, 127, 30, 15, 3},
        {10, 4, 0, 0, 0, 0, 10, 4, 1},  // a city whose defences were never set
    };
    // Units bottom out at 0, but defences at 1, even when the change is 0. At the top, 30 + 127 =
    // 157 no longer fits an int8, so the sum has to be limited before it is stored back; otherwise
    // it would turn negative.
    for (const auto& c : cases) {
        City& abu = cityAt(2);
        abu.maxAxemen = 30;
        abu.maxArchers = 15;
        abu.maxDefenses = 3;
        abu.axemen = static_cast<std::int8_t>(c.axemen);
        abu.archers = static_cast<std::int8_t>(c.archers);
        abu.defenses = static_cast<std::int8_t>(c.defenses);
        world().changeMilStr(2, static_cast<std::int8_t>(c.axeAmount),
                             static_cast<std::int8_t>(c.archAmount),
                             static_cast<std::int8_t>(c.defAmount));
        SCOPED_TRACE(std::to_string(c.axemen) + " " + std::to_string(c.axeAmount));
        EXPECT_EQ(abu.axemen, c.toAxemen);
        EXPECT_EQ(abu.archers, c.toArchers);
        EXPECT_EQ(abu.defenses, c.toDefenses);
    }
}

TEST_F(CityOperationsTest, OnlyTheSelectedCitysChangeRedrawsThePanel) {
    cityAt(2).opinion = 1;
    cityAt(3).opinion = 1;
    // Raised because changeMilStr cuts at maxAxemen, and the 1 + 4 = 5 axemen further down must
    // fit.
    cityAt(2).maxAxemen = 30;
    world().openCityPanel(2);
    // City 3 goes to opinion 5, yet the saved price keeps the 20 that belongs to city 2, the one
    // on the panel.
    world().changeOpinion(3, 4);
    EXPECT_EQ(world().currentCityIndex, 2);
    EXPECT_EQ(world().savedGiftCostSilver, 20);
    world().changeOpinion(2, -4);
    // Silver costs 15 plus 5 per point of opinion away from zero: 1 - 4 = -3 gives 15 + 15 = 30.
    EXPECT_EQ(world().savedGiftCostSilver, 30);
    // rfind with position 0 can match at the very start alone, so this tests a prefix.
    EXPECT_EQ(world().cityPanel.statistics.rfind("Opinion  <size=36>-3</size>\n", 0), 0u);

    cityAt(2).axemen = 1;
    world().changeMilStr(2, 4, 0, 0);
    EXPECT_NE(world().cityPanel.statistics.find("5 <sprite=10>"), std::string::npos);
}

TEST_F(CityOperationsTest, StrengthOfCityZeroIsThePlayersArmy) {
    store().axemen = 10;
    store().archers = 3;
    cityAt(0).axemen = 2;  // the record of the player's city is not its army
    cityAt(2).axemen = 3;
    cityAt(2).archers = 2;
    // An axeman counts 1.5 and an archer 1: 10 x 1.5 + 3 = 18. Reading city 0's record instead
    // would give 3.
    EXPECT_EQ(world().getMilStr(0), 18);
    EXPECT_EQ(world().getMilStr(2), 6.5f);
    EXPECT_EQ(world().getMilStr(8), 0);  // no such city
}

TEST_F(CityOperationsTest, DemandChance) {
    store().axemen = 10;  // strength 15
    struct Case {
        std::uint8_t type;
        int opinion;
        bool canTrade;
        float chance;
        int percentage;
    };
    // Against a city of strength 6.5 the armies alone give 0.85.
    const Case cases[] = {
        {1, 2, false, 1.3f, 100},  {3, 2, false, 1.2f, 100}, {3, -6, false, 0.4f, 40},
        {3, -6, true, 0.5f, 50},   {1, -6, true, 0.6f, 60},  {2, -6, false, -0.1f, 0},
        {4, -10, false, -0.5f, 0}, {4, -3, true, 0.3f, 30},
    };
    // On top of the armies' 0.85 come a fixed 0.15, 0.1 per point of opinion, 0.1 for trading, 0.1
    // for type 1, and -0.5 for types 2 and 4. Type 4 at opinion -3 and trading: 1 - 0.3 + 0.1 -
    // 0.5 = 0.3.
    for (const auto& c : cases) {
        City& abu = cityAt(2);
        abu.axemen = 3;
        abu.archers = 2;
        abu.type = c.type;
        abu.opinion = static_cast<std::int8_t>(c.opinion);
        abu.canTrade = c.canTrade;
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.opinion));
        EXPECT_NEAR(world().getDemandChance(abu), c.chance, 1e-5);
        // The raw chance may leave 0 to 1, but the percentage is cut to 0 to 100: 1.3 shows as 100
        // and -0.1 as 0.
        EXPECT_EQ(world().demandChancePercentage(abu), c.percentage);
    }
}

class CityOperationsDriverTest : public test::DriverScriptTest {};

TEST_F(CityOperationsDriverTest, ScriptsCallTheSharedOperations) {
    // The opinion change of -128 stops at -10, which prices the silver gift at 15 + 50 = 65. Only
    // the three calls that return a value write a line to out.
    ASSERT_EQ(run("start\n"
                  "call GlobalScript.selectCamp \"Abdju campaign\"\n"
                  "call GlobalScript.startCamp\n"
                  "call InventoryScript.changeAxemen 10\n"
                  "call WorldScript.openCityPanel 2\n"
                  "call WorldScript.changeOpinion 2 -128\n"
                  "expect /ui/panels/interactionPanel/giftButtons/2/label \"65 <sprite=8>\"\n"
                  "call WorldScript.changeMilStr 2 2 1 0\n"
                  "call WorldScript.getMilStr 0\n"
                  "call WorldScript.getMilStr 2\n"
                  "call WorldScript.demandChancePercentage 2\n"
                  "call WorldScript.updateCityPanel 1\n"
                  "expect /world/currentCityIndex 1\n"),
              headless::Driver::finished)
        << err.str();
    // Abu holds at most one axeman and two archers. Its chance: 0.1 x (16.5 - 3.5) + 0.15, -1 for
    // the opinion, +0.1 for a city of the kingdom.
    EXPECT_EQ(out.str(), "16.5\n3.5\n55\n");

    // 128 is one past the int8 range and must be refused, not wrapped to -128, which the script
    // above passes as a valid amount.
    EXPECT_EQ(run("start\ncall WorldScript.changeOpinion 2 128\n"), headless::Driver::scriptError);
    EXPECT_NE(err.str().find("must be an int8 from -128 to 127"), std::string::npos) << err.str();
    // The script names a city by index, so an index without a city ends the script with an error
    // before any chance is worked out.
    EXPECT_EQ(run("start\ncall WorldScript.getDemandChance 99\n"), headless::Driver::scriptError);
    EXPECT_NE(err.str().find("the world has no city 99"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace nc
