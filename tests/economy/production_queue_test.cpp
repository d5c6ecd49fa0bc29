/*
 * Checks the queue of paid production runs: what a press of the add button takes from the city,
 * when it is refused, and what clearing the queue gives back. addProdMaterials() and
 * clearQueButton() take no argument and act on currentLb, so a test has to select a building
 * before pressing. An accepted press moves goods or gold out of the items, raises productionQue
 * and, for the first run, sets nextProduction. Clearing reverses the payment and resets both
 * fields. The results are read from the items, the building record and the info text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campaign/global_script.hpp"
#include "collection_fixture.hpp"
#include "records/building_types.hpp"
#include "save/save_file.hpp"

namespace nc {
namespace {

// Adds to the collection fixture the step these tests share, which is choosing the building that
// the panel's buttons work on.
class ProductionQueueTest : public test::CollectionTest {
  protected:
    // The details panel is open on a finished building of `type`.
    LbRef shown(int type, int x = 3, int z = 3) {
        const LbRef lb = finished(type, x, z);
        cs().currentLb = lb;
        cs().bldPanel.shown = true;
        return lb;
    }
    int month() { return TimeScript::r->totalMonths; }
};

// Staffing is checked ahead of materials, as the case that fails both shows. The amounts sit one
// below the price of a run: 5 clay where 6 are needed, 1 copper where a barracks needs 2, and 9
// gold where it needs 10. The second input is tested too, and a shortage there must not cost the
// player the first one.
TEST_F(ProductionQueueTest, RefusalsComeInTheirOrderAndTakeNothing) {
    struct Case {
        const char* what;
        int type;
        std::function<void(Items&, LocalBuilding&)> arrange;
        const char* refusal;
    };
    const Case cases[] = {
        {"idle", bld::brickyard, [](auto&, auto& lb) { lb.active = false; },
         "Building not staffed!"},
        {"idle and short of clay", bld::brickyard,
         [](auto& i, auto& lb) {
             lb.active = false;
             i.clayStockpile = 0;
         },
         "Building not staffed!"},
        {"short of clay", bld::brickyard, [](auto& i, auto&) { i.clayStockpile = 5; },
         "Not enough clay!"},
        {"the panel found too little clay", bld::brickyard,
         [](auto&, auto&) { ConstructionScript::r->enoughMaterialsA = false; }, "Not enough clay!"},
        {"copper takes an s", bld::barracks, [](auto& i, auto&) { i.copperStockpile = 1; },
         "Not enough coppers!"},
        {"the second input", bld::barracks, [](auto& i, auto&) { i.treasury = 9; },
         "Not enough gold!"},
        {"but not on the second input", bld::sculptor,
         [](auto& i, auto&) { i.copperStockpile = 0; }, "Not enough copper!"},
        {"ten runs queued", bld::brickyard, [](auto&, auto& lb) { lb.productionQue = 10; },
         "Queue full!"},
        {"a soldier in training", bld::barracks, [](auto&, auto& lb) { lb.productionQue = 1; },
         "Max 1 unit per building"},
        {"a soldier awaiting orders", bld::archeryRange,
         [](auto&, auto& lb) { lb.storedProduce = 1; }, "Max 1 unit per building"},
        {"no great project", bld::constructionCamp,
         [](auto&, auto&) { GlobalScript::r->canBuildGreatProject = false; },
         "No great project under construction!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh city for every case
        const LbRef lb = shown(c.type);
        ASSERT_TRUE(lb);
        // The building is finished and selected before the case spoils something, so the press is
        // what has to notice the change. The great project flag, for one, is read at that moment.
        c.arrange(items(), *lb);
        // This is a copy taken after the arrangement, so the comparisons below measure the press
        // alone.
        const Items before = items();
        const auto queued = lb->productionQue;

        cs().addProdMaterials();

        EXPECT_EQ(infoText(), c.refusal);
        EXPECT_EQ(items().clayStockpile, before.clayStockpile);
        EXPECT_EQ(items().copperStockpile, before.copperStockpile);
        EXPECT_EQ(items().treasury, before.treasury);
        EXPECT_EQ(lb->productionQue, queued);
    }
}

// The site is selected by hand because shown() would finish it. An unfinished building is refused
// with the same text as an unstaffed one.
TEST_F(ProductionQueueTest, ABuildingSiteTakesNoOrders) {
    const LbRef yard = place(bld::brickyard, 3, 3);
    ASSERT_TRUE(yard);
    cs().currentLb = yard;
    const int clay = items().clayStockpile;
    cs().addProdMaterials();
    EXPECT_EQ(infoText(), "Building not staffed!");
    EXPECT_EQ(items().clayStockpile, clay);
}

// An idle barracks carries an alert, so one is put up first to see that the accepted order takes
// it down. The run costs 2 copper and 10 gold and is due in 12 months. The second press is refused
// because a barracks holds one unit at a time, unlike the ten runs of a workshop queue.
TEST_F(ProductionQueueTest, ABarracksRunTakesBothInputsAndStartsTheTimer) {
    const LbRef barracks = shown(bld::barracks);
    ASSERT_TRUE(barracks);
    UIScript::r->newAlertPop(*barracks);
    const Items before = items();
    forgetFeedback();

    cs().addProdMaterials();

    EXPECT_EQ(infoText(), "");
    EXPECT_EQ(items().copperStockpile, before.copperStockpile - 2);
    EXPECT_EQ(items().treasury, before.treasury - 10);
    EXPECT_EQ(barracks->productionQue, 1);
    EXPECT_EQ(barracks->nextProduction, month() + 12);
    EXPECT_EQ(popOf(*barracks), nullptr);
    EXPECT_TRUE(played("playBldProd"));

    cs().addProdMaterials();
    EXPECT_EQ(infoText(), "Max 1 unit per building");
}

TEST_F(ProductionQueueTest, TheQueueTakesTenRunsAndTheTimerStartsWithTheFirst) {
    const LbRef yard = shown(bld::brickyard);
    ASSERT_TRUE(yard);
    // Eleven runs' worth of clay at 6 a run. After ten presses 6 are left, enough for one more, so
    // the last refusal can come from the queue limit and not from a shortage.
    items().clayStockpile = 66;
    const int start = month();
    for (int run = 1; run <= 10; ++run) {
        cs().addProdMaterials();
        ASSERT_EQ(yard->productionQue, run);
        // Later runs wait their turn: the first run's due month stands.
        ASSERT_EQ(yard->nextProduction, start + 7);
        // Moving the clock in the middle of the presses is what gives the due-month check its
        // force. A press that restarted the timer would now give start + 8 instead of start + 7.
        if (run == 3) {
            rollMonth();
        }
    }
    EXPECT_EQ(items().clayStockpile, 6);
    EXPECT_EQ(infoText(), "");
    cs().addProdMaterials();
    EXPECT_EQ(infoText(), "Queue full!");
    EXPECT_EQ(items().clayStockpile, 6);
    EXPECT_EQ(yard->productionQue, 10);
}

// A sculptor's run costs 2 stone and 1 copper, so two runs return 4 and 2. The refund ignores the
// storage limit: with no room left, the stockpile ends above its capacity, and none of the paid
// goods are lost.
TEST_F(ProductionQueueTest, ClearingRefundsEveryQueuedRunBeyondTheStorage) {
    const LbRef sculptor = shown(bld::sculptor);
    ASSERT_TRUE(sculptor);
    cs().addProdMaterials();
    cs().addProdMaterials();
    ASSERT_EQ(sculptor->productionQue, 2);
    // The room is taken away after the runs are queued, so that the refund meets a full store.
    leaveRoom(0);
    const Items before = items();

    cs().clearQueButton();

    EXPECT_EQ(items().stoneStockpile, before.stoneStockpile + 4);
    EXPECT_EQ(items().copperStockpile, before.copperStockpile + 2);
    EXPECT_GT(items().currentStockpile, items().stockpileCapacity);
    EXPECT_EQ(sculptor->productionQue, 0);
    EXPECT_EQ(sculptor->nextProduction, 0);
}

// clearQue() takes the building as an argument, where the button uses the selected one. The refund
// is the number of queued runs times the price of one, here 3 * 6 = 18.
TEST_F(ProductionQueueTest, ClearingThreeBrickyardRunsGivesBackEighteenClay) {
    const LbRef yard = shown(bld::brickyard);
    ASSERT_TRUE(yard);
    for (int i = 0; i < 3; ++i) {
        cs().addProdMaterials();
    }
    const int clay = items().clayStockpile;
    cs().clearQue(*yard);
    EXPECT_EQ(items().clayStockpile, clay + 18);
    EXPECT_EQ(yard->productionQue, 0);
    EXPECT_EQ(yard->nextProduction, 0);
}

// The counterpart of the refusal above: with a project to build, a camp's run is accepted and
// costs one brick and one stone.
TEST_F(ProductionQueueTest, AConstructionCampWorksWhileAProjectCanBeBuilt) {
    GlobalScript::r->canBuildGreatProject = true;
    const LbRef camp = shown(bld::constructionCamp);
    ASSERT_TRUE(camp);
    const Items before = items();
    cs().addProdMaterials();
    EXPECT_EQ(camp->productionQue, 1);
    EXPECT_EQ(items().brickStockpile, before.brickStockpile - 1);
    EXPECT_EQ(items().stoneStockpile, before.stoneStockpile - 1);
}

// Each press has to refresh the goals and write the save by itself, as the test does neither. The
// treasury goal makes this visible, since a barracks run moves gold in both directions.
TEST_F(ProductionQueueTest, QueuePressesAreInTheGoalsAndInTheSave) {
    for (const bool clearing : {false, true}) {
        SCOPED_TRACE(clearing ? "clearing the queue" : "adding a run");
        SetUp();
        auto& campaign = GlobalScript::r->currentCampaign;
        // SetUp() has just renewed the city, so the episode is filled in again for each pass. The
        // reference to its goals is taken after assign(), which would invalidate an earlier one.
        campaign.episodes.assign(1, Episode{});
        campaign.episodes[0].cityName = "Abdju";
        auto& goals = campaign.episodes[0].goals;
        goals = {Goal(GoalType::treasury, 1000, "1000 gold")};
        const LbRef barracks = shown(23);
        ASSERT_TRUE(barracks);
        // Clearing needs a run to refund. It is queued before the gold is noted, so the difference
        // checked below is the refund alone.
        if (clearing) {
            cs().addProdMaterials();
        }
        const int gold = items().treasury;
        clearing ? cs().clearQueButton() : cs().addProdMaterials();
        ASSERT_NE(items().treasury, gold);  // a run of the barracks is paid in gold
        EXPECT_EQ(goals[0].current, items().treasury);
        SaveData saved;
        // The file is found by the city name and episode index set above. Reading it back from
        // disk shows that the saved treasury is the one after the press, not a state written
        // earlier.
        ASSERT_EQ(readSaveFile(*saveFileName(folder.path(), "Abdju", 0), saved).status,
                  SaveReadResult::Status::loaded);
        EXPECT_EQ(saved.items.treasury, items().treasury);
    }
}

}  // namespace
}  // namespace nc
