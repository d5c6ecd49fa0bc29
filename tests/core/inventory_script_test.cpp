/*
 * Drives the store of goods, gold, authority, workers and soldiers and compares both its numbers
 * and the texts it draws from them. Tests either call the store's change methods, which keep
 * limits and the stockpile total, or write into its Items directly to set up a state, which
 * updates neither the total nor a panel. The bool passed to several change methods asks for a
 * redraw, so a test that passes false and then reads a text needs another call that redraws.
 * Expected values often build on the defaults of a fresh Items, such as authority 15 and capacity
 * 50.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/inventory_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/episode.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// The accessors look the store up through InventoryScript::r on each call and return references,
// so a test sees the live state and can overwrite it. Tests read starting values they never set,
// which means each one must begin with a fresh store.
class InventoryTest : public test::SceneTest {
  protected:
    InventoryScript& store() { return *InventoryScript::r; }
    Items& items() { return store().items; }
    const std::vector<std::string>& log() { return scene->log().lines(); }
};

// Other tests lean on these numbers without repeating them: the 15 is the second line of the top
// bar texts, and the 43 free spaces in ThrowingGoods are 50 - 7.
TEST_F(InventoryTest, NewItemsHaveTheirDefaults) {
    const Items fresh;
    EXPECT_EQ(fresh.authority, 15);
    EXPECT_EQ(fresh.stockpileCapacity, 50);
    EXPECT_EQ(fresh.treasury, 0);
    EXPECT_EQ(fresh.potteryVal, 7);
    EXPECT_EQ(fresh.sculptureVal, 30);
}

// The total follows as 7 + 3 - 2 = 8. Stone is changed without a redraw, yet its 3 is in the text,
// because the redraw asked for by the last call writes all eight lines and not just the good that
// changed.
TEST_F(InventoryTest, StockpileChangesKeepTheTotalInStep) {
    store().changeStockpile("clay", 7, true);
    store().changeStockpile("stone", 3, false);
    store().changeStockpile("clay", -2, true);
    EXPECT_EQ(items().clayStockpile, 5);
    EXPECT_EQ(items().currentStockpile, 8);
    EXPECT_EQ(store().resourceList.text, "0\n0\n0\n5\n0\n3\n0\n0");
}

// Gold is not a stored good, so the total stays at clay's 4. The top bar is drawn although both
// calls pass false: the gold branch redraws regardless of the flag.
TEST_F(InventoryTest, GoldThroughTheStockpileGoesToTheTreasuryAndRedrawsTheTopBar) {
    store().changeStockpile("clay", 4, false);
    store().changeStockpile("gold", 25, false);
    EXPECT_EQ(items().treasury, 25);
    EXPECT_EQ(items().currentStockpile, 4);
    EXPECT_EQ(store().topList.text, "25\n15\n0\n0\n");
}

TEST_F(InventoryTest, AStringThatIsNoTypeIsLoggedAndChangesNothing) {
    items().clayStockpile = 3;  // set behind the store's back: only the total is recomputed
    store().changeStockpile("wool", 5, false);
    EXPECT_EQ(log().back(), "ERROR: no match on type 'wool'");
    EXPECT_EQ(items().currentStockpile, 3);
    EXPECT_EQ(items().clayStockpile, 3);
}

// A change of zero returns before any redraw, even where the flag asks for one. The marker text
// would be replaced by the first write to the top bar, and the resource list would no longer be
// empty.
TEST_F(InventoryTest, ZeroChangesDoNothingAtAll) {
    store().topList.text = "untouched";
    store().changeTreasury(0, true);
    store().changeAuthority(0, true);
    store().changeAxemen(0);
    store().changeStockpile("food", 0, true);
    EXPECT_EQ(store().topList.text, "untouched");
    EXPECT_EQ(store().resourceList.text, "");
}

// Authority is held within -999..999: 995 + 10 stops at 999, and -995 - 10 at -999.
TEST_F(InventoryTest, LimitsOfAuthorityWorkersAndCapacity) {
    items().authority = 995;
    store().changeAuthority(10, false);
    EXPECT_EQ(items().authority, 999);
    items().authority = -995;
    store().changeAuthority(-10, false);
    EXPECT_EQ(items().authority, -999);
    // Authority moves by the amount taken as a signed byte.
    items().authority = 0;
    // 200 does not fit a signed byte and becomes 200 - 256 = -56, so a large gain turns into a
    // loss.
    store().changeAuthority(200, false);
    EXPECT_EQ(items().authority, -56);

    // Supply and demand stay within 0..10000 and capacity within 0..999. The capacity calls run in
    // sequence: 50 - 100 stops at 0, then 0 + 5000 stops at 999.
    store().changeWorkerSupply(-5);
    EXPECT_EQ(items().workerSupply, 0);
    store().changeWorkerSupply(20000);
    EXPECT_EQ(items().workerSupply, 10000);
    store().changeWorkerDemand(-1);
    EXPECT_EQ(items().workerDemand, 0);
    store().changeStockpileCap(-100, false);
    EXPECT_EQ(items().stockpileCapacity, 0);
    store().changeStockpileCap(5000, false);
    EXPECT_EQ(items().stockpileCapacity, 999);
}

// Scripts and saves may bring any amount: the store's numbers stop at their limits instead of
// wrapping round.
TEST_F(InventoryTest, AmountsFromOutsideStopAtTheStoresLimits) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The change and the reading are kept as functions so that they run inside the loop, after the
    // store has been reset, and not while the table is being built.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<int()> value;
        int expected;
    };
    // The expected values include what the loop puts in beforehand. Food ends at mostStored - 4
    // because 4 clay already take up room, and gold at 70000 + 10 = 70010, since the treasury is
    // not bound by the 16-bit limit of the goods.
    const Case cases[] = {
        {"treasury up", [&] { store().changeTreasury(most, false); },
         [&] { return items().treasury; }, most},
        {"treasury down", [&] { store().changeTreasury(least, false); },
         [&] { return items().treasury; }, least},
        {"capacity up", [&] { store().changeStockpileCap(most, false); },
         [&] { return items().stockpileCapacity; }, 999},
        {"capacity down", [&] { store().changeStockpileCap(least, false); },
         [&] { return items().stockpileCapacity; }, 0},
        {"a good beyond 16 bits", [&] { store().changeStockpile("food", 70000, false); },
         [&] { return items().foodStockpile; }, Items::mostStored - 4},
        {"a good below nothing", [&] { store().changeStockpile("clay", least, false); },
         [&] { return items().clayStockpile; }, 0},
        {"gold beyond 16 bits", [&] { store().changeStockpile("gold", 70000, false); },
         [&] { return items().treasury; }, 70010},
        {"axemen up", [&] { store().changeAxemen(most); }, [&] { return items().axemen; }, 32767},
        {"axemen down", [&] { store().changeAxemen(-40000); }, [&] { return items().axemen; }, 0},
        {"archers down", [&] { store().changeArchers(least); }, [&] { return items().archers; }, 0},
        {"workers up", [&] { store().changeWorkerSupply(most); },
         [&] { return items().workerSupply; }, 10000},
        {"workers down", [&] { store().changeWorkerSupply(least); },
         [&] { return items().workerSupply; }, 0},
        {"jobs up", [&] { store().changeWorkerDemand(most); }, [&] { return items().workerDemand; },
         10000},
    };
    for (const auto& c : cases) {
        items() = Items{};
        // The starting treasury lies on the side of the limit being tested, so the plain sum would
        // overflow: 10 plus the largest int, or -10 plus the smallest.
        items().treasury = c.expected > 0 ? 10 : -10;
        items().clayStockpile = 4;
        // Writing clay directly does not update the total, so it is set to match by hand.
        // Otherwise the sum check at the end of the loop would fail for changes that leave the
        // goods alone.
        items().currentStockpile = 4;
        items().axemen = 3;
        items().archers = 3;
        c.change();
        EXPECT_EQ(c.value(), c.expected) << c.what;
        EXPECT_EQ(items().currentStockpile, items().stockpileSum()) << c.what;
    }
}

// The limit applies to the total and not to each good. With 7 clay stored, food gets mostStored -
// 7 and stone gets nothing. Taking out 2 clay makes room for 2, so a request for 5 stone stores 2
// and drops the rest.
TEST_F(InventoryTest, AFullStoreTakesNoMoreOfAnyGood) {
    store().changeStockpile("clay", 7, false);
    store().changeStockpile("food", Items::mostStored, false);
    EXPECT_EQ(items().foodStockpile, Items::mostStored - 7);
    store().changeStockpile("stone", 1, false);
    EXPECT_EQ(items().stoneStockpile, 0);
    EXPECT_EQ(items().currentStockpile, Items::mostStored);
    store().changeStockpile("clay", -2, false);
    store().changeStockpile("stone", 5, false);
    EXPECT_EQ(items().stoneStockpile, 2);
    EXPECT_EQ(items().currentStockpile, Items::mostStored);
}

TEST_F(InventoryTest, LargestPossibleFitsWhatStorageAllows) {
    items().stockpileCapacity = 100;
    // The result is the smaller of the request and the free space, never below zero: 100 - 95
    // leaves 5, and an overfull 120 gives 0 and not -20. Only the first pair needs its type
    // spelled out, since the braced list takes its element type from it.
    for (const auto& [stored, fits] : {std::pair{95, 5}, {100, 0}, {120, 0}, {90, 10}}) {
        items().currentStockpile = static_cast<std::int16_t>(stored);
        EXPECT_EQ(store().largestPossible(10), fits) << stored;
    }
}

// The names are singular, so "axeman" is a type and "axemen" is logged and counts as 0. The empty
// name also gives 0 but leaves the log empty. available() caps a request at what is held: 20 of 12
// gold gives 12.
TEST_F(InventoryTest, CheckItemReadsTheTypesAndLogsWhatIsNoType) {
    items().treasury = 12;
    items().axemen = 3;
    items().archers = 2;
    items().linnenStockpile = 4;
    EXPECT_EQ(store().checkItem("gold"), 12);
    EXPECT_EQ(store().checkItem("axeman"), 3);
    EXPECT_EQ(store().checkItem("archer"), 2);
    EXPECT_EQ(store().checkItem("linnen"), 4);
    EXPECT_EQ(store().checkItem(""), 0);
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(store().checkItem("axemen"), 0);
    EXPECT_EQ(log().back(), "No match on type ' axemen ' will return 0");
    EXPECT_EQ(store().available(10, "gold"), 10);
    EXPECT_EQ(store().available(20, "gold"), 12);
}

TEST_F(InventoryTest, EachGoodKeepsItsOwnNamedStockpileInDisplayOrder) {
    // This is the order of the lines in the resource list and of the throw panel's rows, so clay
    // is row 3 and stone row 5. Giving each good a different amount exposes two goods that are
    // swapped.
    const char* names[] = {"food",  "linnen", "pottery", "clay",
                           "brick", "stone",  "copper",  "sculpture"};
    for (int i = 0; i < 8; ++i) {
        store().changeStockpile(names[i], i + 1, false);
    }
    const Items& x = items();
    EXPECT_EQ((std::vector<int>{x.foodStockpile, x.linnenStockpile, x.potteryStockpile,
                                x.clayStockpile, x.brickStockpile, x.stoneStockpile,
                                x.copperStockpile, x.sculptureStockpile}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(items().currentStockpile, 36);
    // The changes above were made without a redraw, so the text has to be asked for.
    store().updateStorageUI();
    EXPECT_EQ(store().resourceList.text, "1\n2\n3\n4\n5\n6\n7\n8");
}

TEST_F(InventoryTest, UnitValuesAndTheirErrorLine) {
    const std::pair<const char*, int> values[] = {
        {"food", 4},  {"linnen", 4}, {"pottery", 7}, {"clay", 3},
        {"brick", 6}, {"stone", 8},  {"copper", 10}, {"sculpture", 30},
    };
    for (const auto& [name, value] : values) {
        EXPECT_EQ(items().getResourceVal(name), value) << name;
    }
    EXPECT_TRUE(log().empty());
    // Gold has no unit value: the answer is 0 with a line in the log, while the eight goods leave
    // the log empty.
    EXPECT_EQ(items().getResourceVal("gold"), 0);
    EXPECT_EQ(log().back(), "ERROR: gold");
}

// The share of workers without a job, in percent, where the argument counts as extra jobs: (50 -
// 40) / 50 is 20. With 20 more jobs demand exceeds supply, which gives 0 and not a negative share.
// A city with no workers gives 0 as well, so the division by supply must be guarded.
TEST_F(InventoryTest, Unemployment) {
    items().workerSupply = 50;
    items().workerDemand = 40;
    EXPECT_EQ(store().getUnemployment(0), 20);
    EXPECT_EQ(store().getUnemployment(20), 0);
    items().workerSupply = 8;
    items().workerDemand = 7;
    EXPECT_EQ(store().getUnemployment(0), 12);  // 12.5 rounds to the even neighbour
    items().workerSupply = 0;
    EXPECT_EQ(store().getUnemployment(0), 0);
    // A hypothetical count from outside: never beyond all of the workers or below none.
    items().workerSupply = 1;
    items().workerDemand = 0;
    EXPECT_EQ(store().getUnemployment(std::numeric_limits<int>::min()), 100);
    EXPECT_EQ(store().getUnemployment(std::numeric_limits<int>::max()), 0);
}

// Each control() call counts one month while treasury is below 10 or authority below 2, and stops
// at 100. One call with the value at its threshold sets the counter back to 0 and does not merely
// lower it.
TEST_F(InventoryTest, MonthlyCountersGrowUpToAHundredAndReset) {
    items().treasury = 9;
    items().authority = 1;
    for (int i = 0; i < 120; ++i) {
        store().control();
    }
    EXPECT_EQ(items().treasuryLowMonths, 100);
    EXPECT_EQ(items().authorityLowMonths, 100);
    items().treasury = 10;
    items().authority = 2;
    store().control();
    EXPECT_EQ(items().treasuryLowMonths, 0);
    EXPECT_EQ(items().authorityLowMonths, 0);
}

// An episode with the default index replaces the stock: the 40 clay are gone and 5 remain, with a
// total of 10 + 5 = 15. Index 1 adds to what is there, so gold becomes 80 + 80 and clay 5 + 5.
// Zawty starts with its own capacity of 250.
TEST_F(InventoryTest, StartingInventoryOfAFirstAndOfALaterEpisode) {
    items().clayStockpile = 40;
    Episode first;
    first.cityName = "Abdju";
    first.startingGold = 80;
    first.startingFood = 10;
    first.startingClay = 5;
    store().setStartingInventory(first);
    EXPECT_EQ(items().treasury, 80);
    EXPECT_EQ(items().stockpileCapacity, 100);
    EXPECT_EQ(items().axemen, 1);
    EXPECT_EQ(items().archers, 0);
    EXPECT_EQ(items().clayStockpile, 5);
    EXPECT_EQ(items().currentStockpile, 15);

    Episode later = first;
    later.index = 1;
    store().setStartingInventory(later);
    EXPECT_EQ(items().treasury, 160);
    EXPECT_EQ(items().clayStockpile, 10);

    Episode zawty;
    zawty.cityName = "Zawty";
    store().setStartingInventory(zawty);
    EXPECT_EQ(items().stockpileCapacity, 250);
}

TEST_F(InventoryTest, StorageBarColourTurnsAtEightyAndAHundredPercent) {
    items().stockpileCapacity = 100;
    const Color32 green{140, 184, 120, 255}, orange{200, 160, 100, 255}, red{200, 115, 100, 255};
    for (const auto& [amount, colour] :
         {std::pair{79, green}, {80, orange}, {99, orange}, {100, red}, {130, red}}) {
        // Good and total are both cleared so that each amount starts from nothing. Capacity does
        // not stop changeStockpile(): 130 goes into a store of 100, and only the colour shows the
        // excess.
        items().clayStockpile = 0;
        items().currentStockpile = 0;
        store().changeStockpile("clay", amount, true);
        EXPECT_EQ(store().storageBar.color, colour) << amount;
        EXPECT_EQ(store().storageBar.value, amount);
        EXPECT_EQ(store().storageBar.maxValue, 100);
    }
    EXPECT_EQ(store().totalStorageText.text, std::string(StandardColors::r->badRedTxt) + "130");
}

// The treasury change asks for no redraw, but the authority change draws the whole bar, so both
// values appear in red. Authority is 15 - 20 = -5.
TEST_F(InventoryTest, TopBarMarksNegativeValues) {
    store().changeTreasury(-4, false);
    store().changeAuthority(-20, true);
    EXPECT_EQ(store().topList.text, "<color=#CD6868>-4</color>\n<color=#CD6868>-5</color>\n0\n0\n");
}

// A month's many changes write the value panels once at its end; the throw panel, which the
// player may have open, follows every change.
TEST_F(InventoryTest, HeldValueRedrawsWaitForTheEndOfThePass) {
    // The panel must be open before the hold, since its row for clay is expected to follow while
    // the other texts stay empty.
    store().openCloseThrowPanel();
    store().holdValueRedraws();
    store().changeTreasury(30, true);
    store().changeStockpile("clay", 6, true);
    store().changeStockpile(*findGood("stone"), 2, true);
    EXPECT_EQ(store().topList.text, "");
    EXPECT_EQ(store().resourceList.text, "");
    EXPECT_EQ(store().throwPanel.rows[3], "6");
    store().redrawHeldValues();
    EXPECT_EQ(store().topList.text, "30\n15\n0\n0\n");
    EXPECT_EQ(store().resourceList.text, "0\n0\n0\n6\n0\n2\n0\n0");
    EXPECT_EQ(store().totalStorageText.text, "8");
    // redrawHeldValues() also ends the hold, so this change is drawn at once.
    store().changeTreasury(1, true);
    EXPECT_EQ(store().topList.text, "31\n15\n0\n0\n");
}

TEST_F(InventoryTest, ThrowingGoods) {
    store().openCloseThrowPanel();
    ASSERT_TRUE(store().throwPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playButtonPress");
    store().changeStockpile("clay", 3, true);
    store().changeStockpile("stone", 12, true);

    // One throw removes up to 5 units: 3 clay go completely, 12 stone drop to 7. The title then
    // offers 50 - 7 = 43 spaces.
    store().throwResource("clay");
    EXPECT_EQ(items().clayStockpile, 0);
    store().throwResource("stone");
    EXPECT_EQ(items().stoneStockpile, 7);
    EXPECT_EQ(SoundScript::r->played.back(), "playClosePanel");
    EXPECT_EQ(store().throwPanel.rows[5], "7");
    EXPECT_EQ(store().throwPanel.title,
              "Throw resources\n<size=32><color=#877D73>43  available storage spaces");

    // The count is compared with its value before the throw because a repeated message would leave
    // the text alone unchanged.
    const int boxes = UIScript::r->infoBoxView.count;
    store().throwResource("clay");
    EXPECT_EQ(UIScript::r->infoBoxView.text, "Nothing to throw!");
    EXPECT_EQ(UIScript::r->infoBoxView.count, boxes + 1);
    items().copperStockpile = -2;  // a debt is nothing to throw, never a gain
    store().throwResource("copper");
    EXPECT_EQ(items().copperStockpile, -2);

    store().openCloseThrowPanel();
    EXPECT_FALSE(store().throwPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playClosePanel");
}

// The total is 5 + 5 + 5 + 1 + 1 = 17; the 10 gold go to the treasury and are not part of it.
TEST_F(InventoryTest, CheatAddsItsGoods) {
    store().cheat();
    EXPECT_EQ(items().treasury, 10);
    EXPECT_EQ(items().currentStockpile, 17);
    EXPECT_EQ(store().resourceList.text, "5\n5\n5\n1\n0\n1\n0\n0");
    EXPECT_EQ(store().topList.text, "10\n15\n0\n0\n");
}

// 250 + 10 = 260, and 260 - 256 = 4: progress is a byte and is not held at a limit as the goods
// are.
TEST_F(InventoryTest, GreatProjectProgressWrapsAtAByte) {
    store().changeGreatProjProgress(250);
    store().changeGreatProjProgress(10);
    EXPECT_EQ(items().greatProjProgress, 4);
}

}  // namespace
}  // namespace nc
