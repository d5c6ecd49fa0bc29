/*
 * Checks what happens when the player collects from a building's pop-up. Each test gives a
 * finished building some output, sets the free storage, clears earlier feedback and then collects.
 * Goods depend on free storage, while taxes, project progress and soldiers don't. The stored
 * produce, the pop-up, the floating text and the sound must all agree with what was taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "collection_fixture.hpp"
#include "economy/bld_pop_local.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using CollectionTest = test::CollectionTest;

TEST_F(CollectionTest, GoodsFillTheStorageAsFarAsItAllows) {
    const LbRef pit = finished(bld::clayPit, 3, 3);
    ASSERT_TRUE(pit);
    holdOutput(*pit, 20);
    // Of the 20 held only 7 fit, so 7 move to the clay stockpile and 13 stay in the building and
    // on its pop-up.
    leaveRoom(7);
    const int clay = items().clayStockpile;
    // Placing and finishing the building may leave sounds and messages behind, so they are cleared
    // to make the checks below see only the collection.
    forgetFeedback();

    BldPopLocal(pit).collect();

    EXPECT_EQ(items().clayStockpile, clay + 7);
    EXPECT_EQ(items().currentStockpile, items().stockpileCapacity);
    EXPECT_EQ(pit->storedProduce, 13);
    ASSERT_TRUE(popOf(*pit));
    EXPECT_TRUE(popOf(*pit)->collectShown);
    EXPECT_EQ(popOf(*pit)->amount, 13);
    ASSERT_EQ(UIScript::r->floatingChanges.size(), 1u);
    EXPECT_NE(UIScript::r->floatingChanges[0].text.find("+7 <sprite=3>"), std::string::npos);
    EXPECT_TRUE(played("playCollectResource"));
}

TEST_F(CollectionTest, AFullStorageRefusesAndKeepsTheProduce) {
    const LbRef pit = finished(bld::clayPit, 3, 3);
    ASSERT_TRUE(pit);
    holdOutput(*pit, 20);
    // With no room at all nothing moves, and the refusal replaces both the floating text and the
    // sound.
    leaveRoom(0);
    const Items before = items();
    forgetFeedback();

    BldPopLocal(pit).collect();

    EXPECT_EQ(infoText(), "Not enough space!");
    EXPECT_EQ(items().clayStockpile, before.clayStockpile);
    EXPECT_EQ(pit->storedProduce, 20);
    ASSERT_TRUE(popOf(*pit));
    EXPECT_EQ(popOf(*pit)->amount, 20);
    EXPECT_TRUE(UIScript::r->floatingChanges.empty());
    EXPECT_FALSE(played("playCollectResource"));
}

TEST_F(CollectionTest, TaxesAndGreatProjectProgressIgnoreTheStorage) {
    struct Case {
        const char* what;
        int type;
        int stored;
        // A plain function pointer is enough because the lambdas capture nothing. It lets one loop
        // read a different store for each row.
        int (*held)(const Items&);
        const char* sound;
    };
    const Case cases[] = {
        {"taxes", bld::hut, 5, [](const Items& i) { return i.treasury; }, "playCollectTax"},
        {"great-project progress", bld::constructionCamp, 3,
         [](const Items& i) { return static_cast<int>(i.greatProjProgress); },
         "playGreatProjCollect"},
    };
    int x = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LbRef lb = finished(c.type, x, 3);
        // Moves the next building six tiles on, clear of the one before.
        x += 6;
        ASSERT_TRUE(lb);
        holdOutput(*lb, c.stored);
        leaveRoom(0);
        const int before = c.held(items());
        forgetFeedback();

        BldPopLocal(lb).collect();

        EXPECT_EQ(c.held(items()), before + c.stored);
        EXPECT_TRUE(played(c.sound));
        EXPECT_EQ(lb->storedProduce, 0);
        EXPECT_EQ(popOf(*lb), nullptr);
        EXPECT_EQ(UIScript::r->floatingChanges.size(), 1u);
    }
}

TEST_F(CollectionTest, ASoldierJoinsTheArmyButStaysBoundToItsBuilding) {
    const LbRef barracks = finished(bld::barracks, 3, 10);
    const LbRef range = finished(bld::archeryRange, 10, 10);
    ASSERT_TRUE(barracks && range);
    holdOutput(*barracks, 1);
    holdOutput(*range, 1);
    // Only the barracks gets an alert, so its pop-up must survive the collection while that of the
    // range disappears.
    UIScript::r->newAlertPop(*barracks);
    leaveRoom(0);
    const int axemen = items().axemen;
    const int archers = items().archers;
    forgetFeedback();

    BldPopLocal(barracks).collect();
    BldPopLocal(range).collect();

    EXPECT_EQ(items().axemen, axemen + 1);
    EXPECT_EQ(items().archers, archers + 1);
    // Unlike goods or taxes, the soldier stays counted in the building after joining the army.
    EXPECT_EQ(barracks->storedProduce, 1);
    EXPECT_EQ(range->storedProduce, 1);
    // Only the collect part goes; the alert part keeps the pop-up.
    ASSERT_TRUE(popOf(*barracks));
    EXPECT_FALSE(popOf(*barracks)->collectShown);
    EXPECT_TRUE(popOf(*barracks)->alertShown);
    EXPECT_EQ(popOf(*range), nullptr);
    EXPECT_TRUE(played("playCollectResource"));
}

TEST_F(CollectionTest, CollectingEverythingKeepsTheAlertPart) {
    const LbRef hut = finished(bld::hut, 3, 3);
    ASSERT_TRUE(hut);
    UIScript::r->newAlertPop(*hut);
    holdOutput(*hut, 2);
    // The hut is emptied completely, yet its pop-up remains because the alert still needs it.
    BldPopLocal(hut).collect();
    ASSERT_TRUE(popOf(*hut));
    EXPECT_FALSE(popOf(*hut)->collectShown);
    EXPECT_TRUE(popOf(*hut)->alertShown);
}

}  // namespace
}  // namespace nc
