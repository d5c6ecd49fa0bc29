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
#include "scene_fixture.hpp"

namespace nc::soak {
namespace {

class InvariantsTest : public test::SceneTest {
  protected:
    void SetUp() override {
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
        ASSERT_EQ(ConstructionScript::r->placedLbs.size(), 2u);
    }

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
    EXPECT_EQ(brokenInvariants(before, {}), std::vector<std::string>{});
}

TEST_F(InvariantsTest, EachPlantedFaultIsNamed) {
    struct Case {
        const char* plants;
        std::function<void()> plant;
        const char* named;
    };
    const auto cs = []() -> ConstructionScript& { return *ConstructionScript::r; };
    const auto items = []() -> Items& { return InventoryScript::r->items; };
    const std::vector<Case> cases = {
        {"a negative stockpile", [&] { items().clayStockpile = -1; }, "clay stockpile is -1"},
        {"a total that is not the goods' sum", [&] { ++items().currentStockpile; },
         "stockpile total"},
        {"goods beyond the room",
         [&] {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plants);
        restart();
        beginAbdju();
        const Baseline before = observe();
        c.plant();
        const auto broken = brokenInvariants(before, {});
        EXPECT_TRUE(names(broken, c.named)) << ::testing::PrintToString(broken);
    }
}

}  // namespace
}  // namespace nc::soak
