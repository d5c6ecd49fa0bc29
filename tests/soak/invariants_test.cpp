/*
 * Tests the invariant checker from both sides: a sound city must give no message, and a city
 * damaged on purpose must give the message that belongs to the damage. The tests begin the same
 * small city and take a baseline with observe(); those that plant a fault then change the live
 * game state directly before they call brokenInvariants. The baseline has to come before the
 * change, since some checks compare the two. Messages are matched by a fragment of their text, so
 * rewording one in the checker can fail a test here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "invariants.hpp"
#include "placement_commands.hpp"
#include "records/building_types.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc::soak {
namespace {

class InvariantsTest : public test::SceneTest {
  protected:
    void SetUp() override {
        // Set ahead of the base set-up, so whatever that set-up starts already finds the flag
        // true.
        gameStart = true;
        SceneTest::SetUp();
    }

    // Abdju with a hut and a market standing.
    void beginAbdju() {
        auto& global = *GlobalScript::r;
        global.selectCamp("Abdju campaign");
        global.startCamp();
        global.closeEpisodePanel();
        headless::placeBuilding({"Hut", "44", "28"});
        headless::placeBuilding({"Market", "48", "28"});
        // The cases below reach into placedLbs[0] and need both buildings to be there. ASSERT_EQ
        // returns from the enclosing function, which is why this helper must stay void.
        ASSERT_EQ(ConstructionScript::r->placedLbs.size(), 2u);
    }

    // True when at least one message contains the fragment. Other messages are ignored, because
    // one planted fault may break several invariants at once.
    static bool names(const std::vector<std::string>& broken, const std::string& part) {
        for (const auto& b : broken) {
            if (b.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(InvariantsTest, APlayedCityBreaksNone) {
    beginAbdju();
    const Baseline before = observe();
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the messages.
    EXPECT_EQ(brokenInvariants(before, {}), std::vector<std::string>{});
}

TEST_F(InvariantsTest, EachPlantedFaultIsNamed) {
    // `plants` labels the case in a failure trace, `plant` does the damage, and `named` is the
    // fragment that one of the messages must contain.
    struct Case {
        const char* plants;
        std::function<void()> plant;
        const char* named;
    };
    // These look the singleton up at each call. The table is built before restart() runs, so a
    // reference kept here could belong to an earlier scene.
    const auto cs = []() -> ConstructionScript& { return *ConstructionScript::r; };
    const auto items = []() -> Items& { return InventoryScript::r->items; };
    const auto world = []() -> WorldScript& { return *WorldScript::r; };
    const std::vector<Case> cases = {
        {"a negative stockpile", [&] { items().clayStockpile = -1; }, "clay stockpile is -1"},
        {"a total that is not the goods' sum", [&] { ++items().currentStockpile; },
         "stockpile total"},
        {"goods beyond the room",
         [&] {
             // One more than the capacity is the smallest overrun. The total is then recomputed
             // from the goods, so that this case does not also plant the wrong total of the case
             // before it.
             items().foodStockpile = static_cast<std::int16_t>(items().stockpileCapacity + 1);
             items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
         },
         "goods in room for"},
        {"room that no building gives", [&] { items().stockpileCapacity += 5; },
         "storage capacity"},
        {"a runaway treasury", [&] { items().treasury = 2'000'000'000; }, "treasury"},
        {"a month count apart from the days", [&] { ++TimeScript::r->totalMonths; }, "calendar"},
        {"a building counted twice", [&] { ++cs().nrOfBlds[0]; }, "count of type 0"},
        {"a second building on the first one's tiles",
         [&] {
             // The copy keeps the position and type of the first building but gets its own id and
             // is counted in nrOfBlds, so the overlap is what remains to be found, not a wrong
             // count.
             auto copy = std::make_shared<LocalBuilding>(*cs().placedLbs[0]);
             copy->id = "copy";
             cs().placedLbs.push_back(copy);
             ++cs().nrOfBlds[copy->type];
         },
         "overlaps building"},
        {"a building past the grid's edge",
         [&] { cs().placedLbs[0]->xPos = static_cast<std::uint8_t>(cs().gridSize - 1); },
         "outside the grid"},
        {"a priority list of a building not placed",
         [&] { cs().workerPrioList.push_back(std::make_shared<LocalBuilding>()); }, "not placed"},
        {"more workers counted than the households give", [&] { ++items().workerSupply; },
         "workers, its households give"},
        {"an opinion past its limit", [&] { world().cities()[1].opinion = 11; }, "opinion is 11"},
        {"a foreign army past its maximum",
         [&] {
             world().cities()[1].axemen =
                 static_cast<std::int8_t>(world().cities()[1].maxAxemen + 1);
         },
         "axemen"},
        {"a request that never runs out",
         [&] { world().cities()[1].requestDeadline = TimeScript::r->totalMonths; },
         "request ran out"},
        {"a battle whose month passed without the battle screen",
         [&] {
             auto& cd = world().conflictData;
             cd.enemyCity = 1;
             cd.battleType = 4;
             cd.battleMonth = TimeScript::r->totalMonths;
         },
         "is not on screen"},
        {"an army away in the enemy's attack",
         [&] {
             auto& cd = world().conflictData;
             cd.enemyCity = 1;
             cd.battleType = 5;
             cd.armyHome = false;
         },
         "army is away"},
        {"an expedition without a return month", [&] { world().expeditionData.destination = 1; },
         "the expedition to city 1"},
        {"a city trading with no station", [&] { world().cities()[1].trading = true; },
         "trades without a station"},
        {"a station whose partner does not trade with it",
         [&] {
             // The reverse of the case above: here the station names a city whose trading flag was
             // not set. The building changes type while nrOfBlds stays as it was, so a message
             // about the counts may come as well.
             cs().placedLbs[0]->type = bld::tradeStation;
             cs().placedLbs[0]->tradeCity = 1;
         },
         "which does not trade with it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plants);
        // Faults are left in the live state, so each case needs a fresh game before it plants its
        // own.
        restart();
        beginAbdju();
        const Baseline before = observe();
        c.plant();
        const auto broken = brokenInvariants(before, {});
        EXPECT_TRUE(names(broken, c.named)) << ::testing::PrintToString(broken);
    }
}

TEST_F(InvariantsTest, ASecondExpeditionNeverReplacesTheFirst) {
    beginAbdju();
    auto& ex = WorldScript::r->expeditionData;
    ex = {1, TimeScript::r->totalMonths + 12};
    WorldScript::r->cities()[1].undiscovered = true;
    WorldScript::r->cities()[2].undiscovered = true;
    const Baseline before = observe();
    // Only the destination changes, from 1 to 2, while the return month stays. That is a second
    // expedition taking the place of one still under way.
    ex.destination = 2;
    EXPECT_TRUE(names(brokenInvariants(before, {}), "replaced the one to city 1"));
    // The same state is allowed under newGame, since an expedition of another game is no longer
    // comparable.
    EXPECT_FALSE(names(brokenInvariants(before, {.newGame = true}), "replaced"));
    // An expedition that has gone, leaving the default value, counts as ended and not as replaced.
    ex = {};
    EXPECT_FALSE(names(brokenInvariants(before, {}), "replaced"));
}

}  // namespace
}  // namespace nc::soak
