/*
 * Follows a building from the menu to the map: build() checks the price and makes a ghost, the
 * ghost follows the camera or moveGhost and is judged at each new anchor, and confirmBld() either
 * places it or shows a refusal and keeps it in hand. Payment happens on confirming, so cancelBld()
 * has nothing to give back. The tests drive the shared script objects through the CityTest
 * fixture, and many loop over a table of cases. State carries over between the cases of one loop,
 * which is why they cancel the old ghost, and often clear the info text, before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/city_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {
namespace {

using PlacementTest = test::CityTest;

// Searches the whole list of recorded sounds, so it tells that a sound was played at some point,
// not that it was the latest.
bool played(const std::string& sound) {
    const auto& p = SoundScript::r->played;
    return std::find(p.begin(), p.end(), sound) != p.end();
}

TEST_F(PlacementTest, BuildRefusesWhatCannotBePaid) {
    struct Case {
        const char* what;
        int gold;
        int clay;
        bool freeMode;
        const char* refusal;  // null: a ghost is made
    };
    // A hut costs 5 gold and 4 clay. The rows sit right at those limits, and the one that lacks
    // both shows that gold is checked before resources.
    const Case cases[] = {
        {"gold short by one", 4, 10, false, "Not enough gold!"},
        {"clay short by one", 10, 3, false, "Not enough resources!"},
        {"both short: gold is named", 0, 0, false, "Not enough gold!"},
        {"free mode", 0, 0, true, nullptr},
        {"exactly enough", 5, 4, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A ghost left by an accepted case would keep constructing true, and an old message would
        // stay in the box, so both are reset before the next case.
        cs().cancelBld();
        UIScript::r->infoBoxView.text.clear();
        items().treasury = c.gold;
        items().clayStockpile = static_cast<std::int16_t>(c.clay);
        GlobalScript::r->freeMode = c.freeMode;
        cs().selectedBld = bld::hut;
        // The menu dims a type by the rule the build button applies.
        EXPECT_EQ(cs().canAfford(bld::hut), c.refusal == nullptr);
        cs().build();
        EXPECT_EQ(cs().constructing, c.refusal == nullptr);
        EXPECT_EQ(infoText(), c.refusal ? c.refusal : "");
    }
}

TEST_F(PlacementTest, TheFirstWarehouseIsFreeTheSecondIsNot) {
    items().treasury = 0;
    items().clayStockpile = 0;
    // With nothing in the treasury or the clay stock, the free first warehouse is the one reason
    // this can succeed.
    EXPECT_TRUE(cs().canAfford(bld::warehouse));
    const auto first = place(bld::warehouse, 3, 3);
    ASSERT_TRUE(first);
    EXPECT_TRUE(cs().hasBuiltWarehouse);
    EXPECT_EQ(items().treasury, 0);

    cs().selectedBld = bld::warehouse;
    EXPECT_FALSE(cs().canAfford(bld::warehouse));
    cs().build();
    EXPECT_FALSE(cs().constructing);
    EXPECT_EQ(infoText(), "Not enough gold!");

    items().treasury = 100;
    items().clayStockpile = 50;
    ASSERT_TRUE(place(bld::warehouse, 10, 10));
    // The second warehouse costs 10 gold, 6 clay and 3 bricks. Bricks started at 100 and were not
    // topped up, so 97 also shows that the first warehouse took none.
    EXPECT_EQ(items().treasury, 90);
    EXPECT_EQ(items().clayStockpile, 44);
    EXPECT_EQ(items().brickStockpile, 97);
}

TEST_F(PlacementTest, PlacementInterfaceIsShownAndRestored) {
    // The panel is opened by hand so that build() has something to hide and cancelBld() something
    // to bring back.
    cs().bldCatPanel.shown = true;
    cs().selectedBld = bld::hut;
    cs().build();
    ASSERT_TRUE(cs().constructing);
    EXPECT_FALSE(cs().bldCatPanel.shown);
    EXPECT_TRUE(cs().placementControls.shown);
    EXPECT_TRUE(cs().accessText.shown);
    EXPECT_EQ(cs().cornerElementTint, (Color32{220, 220, 220, 255}));
    EXPECT_EQ(cs().pausePanelPos, cs().pausePanelHighPos);
    EXPECT_FLOAT_EQ(CameraScript::r->buildSlow, 0.8f);
    ASSERT_TRUE(cs().instBld);
    // A ghost has no completion date yet; -1 stands in until confirming sets a real month.
    EXPECT_EQ(cs().instLb->constructionCompletionMonth, -1);

    // A second build makes no second ghost.
    const auto ghost = cs().instLb;
    cs().build();
    EXPECT_EQ(cs().instLb, ghost);

    cs().cancelBld();
    EXPECT_FALSE(cs().constructing);
    EXPECT_FALSE(cs().instBld);
    EXPECT_FALSE(cs().instLb);
    EXPECT_TRUE(cs().bldCatPanel.shown);
    EXPECT_FALSE(cs().placementControls.shown);
    EXPECT_FALSE(cs().accessText.shown);
    EXPECT_EQ(cs().cornerElementTint, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(cs().pausePanelPos, cs().pausePanelLowPos);
    EXPECT_FLOAT_EQ(CameraScript::r->buildSlow, 1.0f);
    // The money is untouched because build() checks the price without taking it.
    EXPECT_EQ(items().treasury, 1000);
    EXPECT_TRUE(cs().placedLbs.empty());
    // The ghost's frame step went with it.
    scene->advance(0);
}

TEST_F(PlacementTest, TheGhostFollowsTheCentreOfTheView) {
    setMap(test::dryRows(20), test::terrain(20, 0.1f, 12, 1.0f));
    cs().selectedBld = bld::hut;  // 2 x 2: offsets 1, 1
    cs().build();
    auto& ghost = *cs().instBld;

    // Halves round to even: 4.5 - 1 = 3.5 gives 4, 5.5 - 1 = 4.5 gives 4.
    CameraScript::r->viewCentre = {4.5f, 0, 5.5f};
    scene->advance(0);
    EXPECT_EQ(ghost.position, (Vec3{4, 0.21f, 4}));  // the ground at 0.1 is raised to 0.21
    EXPECT_EQ(cs().instLb->xPos, 4);
    EXPECT_EQ(cs().instLb->zPos, 4);
    EXPECT_TRUE(cs().canConfirm);
    EXPECT_EQ(ghost.material, BldMaterial::normal);

    // The same anchor again: nothing is measured anew.
    CameraScript::r->viewCentre = {4.6f, 0, 5.4f};
    // The terrain is swapped for one at height 3 to expose any new measurement. 4.6 - 1 = 3.6 and
    // 5.4 - 1 = 4.4 both round to 4, so the anchor stays (4, 4) and the height stays 0.21.
    cs().cityScene = test::terrain(20, 3.0f);
    scene->advance(0);
    EXPECT_FLOAT_EQ(ghost.position.y, 0.21f);

    // Off the terrain the ray misses and the last height stays; at x 0 the ghost is invalid.
    CameraScript::r->viewCentre = {1, 0, -5};
    scene->advance(0);
    EXPECT_EQ(ghost.position, (Vec3{0, 0.21f, -6}));
    EXPECT_FALSE(cs().canConfirm);
    EXPECT_EQ(ghost.material, BldMaterial::inactive);

    // A new anchor forces a fresh measurement, which now finds the swapped terrain. Ground at 3.0
    // is used as it is, unlike the low ground that was lifted to 0.21.
    moveGhost(13, 5);
    EXPECT_FLOAT_EQ(ghost.position.y, 3.0f);
}

TEST_F(PlacementTest, GroundCheckKeepsTheEdgesAndOccupiedLandFree) {
    auto rows = test::dryRows(20);
    // Rows are indexed z first, then x, so the water tile below is at x = 12, z = 10.
    rows[10][10] = '#';
    rows[10][12] = '~';
    setMap(rows);
    ASSERT_TRUE(place(bld::hut, 5, 5));
    struct Case {
        int x, z;
        bool valid;
    };
    // A 2 x 2 hut on a 20-tile map: x and z from 1 to 17.
    const Case cases[] = {{1, 1, true},   {0, 5, false},  {5, 0, false}, {17, 17, true},
                          {18, 3, false}, {3, 18, false}, {9, 9, false}, {11, 9, false},
                          {10, 11, true}, {6, 6, false},  {4, 4, false}, {7, 5, true}};
    cs().selectedBld = bld::hut;
    cs().build();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.z));
        moveGhost(c.x, c.z);
        EXPECT_EQ(cs().canConfirm, c.valid);
        EXPECT_EQ(cs().instBps->groundOK, c.valid);
    }
    moveGhost(6, 6);
    cs().confirmBld();
    EXPECT_EQ(infoText(), "Needs clear land");
    // A refused confirm keeps the ghost, and the one placed building is the hut from the start of
    // the test.
    EXPECT_TRUE(cs().constructing);
    EXPECT_EQ(cs().placedLbs.size(), 1u);
}

TEST_F(PlacementTest, ResourceChecksAndTheirRefusals) {
    auto rows = test::dryRows(20);
    // Moist land at x 2..6, z 2..6, with one wet tile at (6, 6); stone at (10, 2) and (2, 14),
    // copper at (14, 2).
    for (int z = 2; z <= 6; ++z) {
        for (int x = 2; x <= 6; ++x) {
            rows[z][x] = 'm';
        }
    }
    rows[6][6] = 'w';
    rows[2][10] = 's';
    rows[2][14] = 'c';
    rows[14][2] = 's';
    setMap(rows);
    struct Case {
        const char* what;
        int type, x, z;
        const char* refusal;  // null: placed
    };
    // Accepted buildings stay on the map for the later rows, so a new row must avoid their land.
    // The farm at (4, 4) is accepted for the single wet tile it reaches at (6, 6), whereas a well
    // is content with moist land. Deposits must lie under the building: a quarry at x = 11 misses
    // the stone at x = 10. The mine at (13, 1) reaches the copper at (14, 2), so a deposit need
    // not be at the anchor.
    const Case cases[] = {
        {"farm on moist land only", bld::grainFarm, 2, 2, "Needs more ground water"},
        {"farm touching the wet tile", bld::grainFarm, 4, 4, nullptr},
        {"well on moist land", bld::well, 2, 2, nullptr},
        {"clay pit on dry land", bld::clayPit, 10, 10, "Needs more ground water"},
        {"quarry beside its stone", bld::stoneQuarry, 11, 2, "Needs stone deposit"},
        {"quarry over its stone", bld::stoneQuarry, 10, 2, nullptr},
        {"copper mine on stone", bld::copperMine, 2, 14, "Needs copper deposit"},
        {"copper mine over copper", bld::copperMine, 13, 1, nullptr},
        {"park on dry land", bld::park, 8, 10, "Needs more ground water"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cs().cancelBld();
        UIScript::r->infoBoxView.text.clear();
        const auto lb = place(c.type, c.x, c.z);
        EXPECT_EQ(lb != nullptr, c.refusal == nullptr);
        EXPECT_EQ(infoText(), c.refusal ? c.refusal : "");
    }
}

TEST_F(PlacementTest, FisheryNeedsWaterInFrontAndRotationTurnsTheFront) {
    auto rows = test::dryRows(20);
    rows[4][6] = '~';  // in front (-z) of a fishery at (6, 5)
    setMap(rows);
    cs().selectedBld = bld::fishery;
    cs().build();
    moveGhost(6, 5);
    EXPECT_TRUE(cs().canConfirm);
    cs().rotateBld();  // the front now faces -x: (5, 5..6) is dry
    EXPECT_EQ(cs().instLb->rotation, 1);
    EXPECT_FALSE(cs().canConfirm);
    // The land itself is still fine, so the refusal comes from the water check alone and names
    // water access instead of clear land.
    EXPECT_TRUE(cs().instBps->groundOK);
    cs().confirmBld();
    EXPECT_EQ(infoText(), "Needs water access");
    // One turn was made above; three more make four quarter turns, which brings the front back to
    // the water.
    for (int i = 0; i < 3; ++i) {
        cs().rotateBld();
    }
    EXPECT_TRUE(cs().canConfirm);
    cs().confirmBld();
    EXPECT_EQ(cs().placedLbs.size(), 1u);
}

TEST_F(PlacementTest, RotationSwapsTheFootprintOfANonSquareType) {
    cs().selectedBld = bld::warehouse;  // 3 x 2
    cs().build();
    const auto& ghost = *cs().instBld;
    // The tap box is centred on the footprint and 0.1 smaller than it each way: 3 x 2 tiles give
    // 2.9 x 1.9. After a quarter turn, both the centre and the sizes swap x and z.
    EXPECT_EQ(ghost.tapBox, (TapBox{{1.5f, 0.4f, 1}, {2.9f, 0.8f, 1.9f}}));
    cs().rotateBld();
    EXPECT_EQ(cs().instLb->width, 2);
    EXPECT_EQ(cs().instLb->depth, 3);
    EXPECT_FLOAT_EQ(cs().xOffset, 1);
    EXPECT_FLOAT_EQ(cs().zOffset, 1.5f);
    EXPECT_EQ(ghost.quarterTurns, 1);
    EXPECT_EQ(ghost.partsPosition, (Vec3{1, 0, 1.5f}));
    EXPECT_EQ(ghost.tapBox, (TapBox{{1, 0.4f, 1.5f}, {1.9f, 0.8f, 2.9f}}));
    // The anchor still uses the unrotated half sizes.
    CameraScript::r->viewCentre = {11.5f, 0, 11};
    scene->advance(0);
    EXPECT_EQ(ghost.position.x, 10);
    EXPECT_EQ(ghost.position.z, 10);
    cs().rotateBld();
    EXPECT_EQ(cs().instLb->width, 3);
    EXPECT_EQ(cs().instLb->depth, 2);
}

TEST_F(PlacementTest, CitiesTurnTheirGhostsToTheirDefaultFacing) {
    const struct {
        const char* city;
        int rotation;
    } cases[] = {{"Zawty", 3}, {"Abdju sandbox", 3}, {"Abu", 1}, {"Waset sandbox", 1}, {"Iunu", 0}};
    // currentEpisode() needs an episode to refer to before its city name can be set.
    GlobalScript::r->currentCampaign.episodes.resize(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        cs().cancelBld();
        GlobalScript::r->currentEpisode().cityName = c.city;
        cs().selectedBld = bld::warehouse;
        cs().build();
        EXPECT_EQ(cs().instLb->rotation, c.rotation);
        // An odd number of quarter turns swaps the 3 x 2 footprint, so a ghost that starts at
        // rotation 1 or 3 is 2 wide from the outset.
        EXPECT_EQ(cs().instLb->width, c.rotation % 2 ? 2 : 3);
    }
}

TEST_F(PlacementTest, ConfirmingPaysMarksRegistersAndSelectsAgain) {
    items().treasury = 20;
    TimeScript::r->totalMonths = 7;
    cs().selectedBld = bld::residence;  // 15 gold, 4 brick, 2 stone
    ASSERT_TRUE(place(bld::residence, 5, 6));
    const auto& lb = *cs().placedLbs.back();
    EXPECT_EQ(items().treasury, 5);
    EXPECT_EQ(items().brickStockpile, 96);
    EXPECT_EQ(items().stoneStockpile, 98);
    EXPECT_TRUE(lb.placed);
    // The id is the anchor's x and z with a space between them, and the object in
    // buildingContainer carries the same text as its name.
    EXPECT_EQ(lb.id, "5 6");
    EXPECT_EQ(lb.xPos, 5);
    EXPECT_EQ(lb.zPos, 6);
    EXPECT_FLOAT_EQ(lb.yPos, 1.0f);
    // Placed in month 7 and due in month 11, so a residence takes four months to build.
    EXPECT_EQ(lb.constructionCompletionMonth, 11);
    EXPECT_FALSE(lb.constCompleted);
    EXPECT_EQ(lb.accessX, 5);  // the model's access point: the left tile in front
    EXPECT_EQ(lb.accessZ, 5);
    for (int x = 5; x <= 6; ++x) {
        for (int z = 6; z <= 7; ++z) {
            EXPECT_FALSE(tile(x, z).clear);
            EXPECT_TRUE(tile(x, z).building);
        }
    }
    EXPECT_EQ(cs().workerPrioList.back(), cs().placedLbs.back());
    EXPECT_EQ(cs().nrOfBlds[bld::residence], 1);
    // The two counters part ways here: a site counts in nrOfBlds from the moment it is placed, but
    // enters nrOfBldsCompl only once finished.
    EXPECT_EQ(cs().nrOfBldsCompl[bld::residence], 0);
    EXPECT_EQ(items().workerSupply, 0);  // a building site houses nobody

    ASSERT_EQ(cs().buildingContainer.size(), 1u);
    const auto& obj = cs().buildingContainer[0];
    EXPECT_EQ(obj.name, "5 6");
    EXPECT_FALSE(obj.finishedShown);
    EXPECT_FLOAT_EQ(obj.finishedDrop, 2.5f);
    EXPECT_TRUE(obj.constructionShown);
    EXPECT_TRUE(obj.scaffoldingShown);
    EXPECT_EQ(obj.tapBox, (TapBox{{1, 0.25f, 1}, {1.9f, 0.5f, 1.9f}}));
    EXPECT_TRUE(obj.dustPlaying);
    EXPECT_EQ(cs().bldRenderers.size(), 1u);
    EXPECT_FALSE(cs().roadContainer.empty());

    EXPECT_FALSE(cs().constructing);
    EXPECT_FALSE(cs().instBld);
    EXPECT_TRUE(played("playBldPlacement"));
    EXPECT_EQ(cs().selectedBld, bld::residence);
    // The purchase left 5 gold and a residence costs 15, so money is added before building again.
    // The type is not chosen anew, because the selection outlives the placement.
    items().treasury = 100;
    cs().build();
    EXPECT_TRUE(cs().constructing);
}

TEST_F(PlacementTest, OneOfAKindBuildingsAreRefusedWhateverTheGround) {
    items().treasury = 10000;
    setMap(test::dryRows(40));
    ASSERT_TRUE(place(bld::palace, 5, 5));
    EXPECT_FALSE(place(bld::palace, 20, 20));
    EXPECT_EQ(infoText(), "Can only have one palace!");
    EXPECT_TRUE(cs().constructing);  // the ghost stays for another try
    cs().cancelBld();

    // Setting the counter directly stands for a hall already upgraded. The base type must be
    // refused as well, so the rule has to look at the higher level's count too.
    cs().nrOfBlds[bld::civicCenterLevel3] = 1;  // a city hall of the third level
    EXPECT_FALSE(place(bld::civicCenter, 20, 20));
    EXPECT_EQ(infoText(), "Can only have one city hall!");
    cs().cancelBld();
    cs().nrOfBlds[bld::civicCenterLevel3] = 0;
    const auto hall = place(bld::civicCenter, 20, 20);
    ASSERT_TRUE(hall);
    // The palace fields are shared with the city hall: though a palace was placed earlier, they
    // now point to the hall, the later of the two.
    EXPECT_EQ(cs().palaceId, "20 20");
    EXPECT_EQ(cs().palaceLb, hall);
}

TEST_F(PlacementTest, TutorialHutsMustStandInAMarketZone) {
    TutorialScript::r->tutorialActive = true;
    TutorialScript::r->currentStep = 3;
    EXPECT_FALSE(place(bld::hut, 5, 5));
    EXPECT_EQ(infoText(), "Build in market zone!");
    // The refusal comes before payment, so the full 1000 gold is still there.
    EXPECT_EQ(items().treasury, 1000);
    cs().cancelBld();
    TutorialScript::r->currentStep = 4;
    // Same spot, next step: the market zone rule applied at step 3 and no longer holds at step 4.
    EXPECT_TRUE(place(bld::hut, 5, 5));
}

TEST_F(PlacementTest, TwoHutsAlternateTheirLooks) {
    const auto first = place(bld::hut, 3, 3);
    const auto second = place(bld::hut, 7, 3);
    const auto third = place(bld::hut, 11, 3);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->variant, 0);
    EXPECT_EQ(second->variant, 1);
    EXPECT_EQ(third->variant, 0);
    // The second object's look follows the variant of the second hut.
    EXPECT_EQ(cs().buildingContainer[1].look, 1);
}

TEST_F(PlacementTest, ATypeWithoutConstructionTimeWorksAtOnce) {
    const auto palm = place(bld::palm, 4, 4);
    ASSERT_TRUE(palm);
    // With no months to wait, confirming also finishes the building: it is active and counted as
    // complete without a month having passed.
    EXPECT_TRUE(palm->constCompleted);
    EXPECT_TRUE(palm->active);
    EXPECT_EQ(palm->nextProduction, 0);
    EXPECT_EQ(cs().nrOfBldsCompl[bld::palm], 1);
    const auto& obj = cs().buildingContainer.back();
    EXPECT_TRUE(obj.finishedShown);
    EXPECT_TRUE(obj.rising);
    EXPECT_EQ(obj.tapBox, (TapBox{{0.5f, 0.8f, 0.5f}, {0.9f, 0.8f, 0.9f}}));

    const auto road = place(bld::road, 8, 8);
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->constCompleted);
    EXPECT_TRUE(tile(8, 8).hasRoad);  // a road paves its own tile
}

TEST_F(PlacementTest, MarketsPaveTheirGroundOnlyWhenFinished) {
    const auto market = place(bld::market, 5, 5);
    ASSERT_TRUE(market);
    // Its markers lie on the middle tile and the one in front of it.
    EXPECT_FALSE(tile(6, 6).hasRoad);
    // The tiles are checked before and after the two months, since paving at placement would
    // otherwise pass unnoticed.
    EXPECT_FALSE(tile(6, 5).hasRoad);
    rollMonth();
    rollMonth();
    EXPECT_TRUE(market->constCompleted);
    EXPECT_TRUE(tile(6, 6).hasRoad);
    EXPECT_TRUE(tile(6, 5).hasRoad);
}

TEST_F(PlacementTest, AskingWhetherAGhostWouldBePlacedChangesNothingAndConfirmAgrees) {
    auto rows = test::dryRows(30);
    rows[5][5] = '#';
    setMap(rows);
    items().treasury = 10000;
    struct Case {
        const char* what;
        int type, x, z;
        bool tutorialHut;
        const char* refusal;  // null: confirm places it
    };
    const Case cases[] = {
        {"on blocked land", bld::hut, 4, 4, false, "Needs clear land"},
        {"a farm on dry land", bld::grainFarm, 10, 10, false, "Needs more ground water"},
        {"a second palace", bld::palace, 20, 20, false, "Can only have one palace!"},
        {"the tutorial's hut outside a market", bld::hut, 10, 10, true, "Build in market zone!"},
        {"a hut on clear land", bld::hut, 10, 10, false, nullptr},
    };
    // Raising the counter is enough to make the palace row a second one, without a palace taking
    // up land on the map.
    cs().nrOfBlds[bld::palace] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cs().cancelBld();
        TutorialScript::r->tutorialActive = c.tutorialHut;
        TutorialScript::r->currentStep = c.tutorialHut ? 3 : 0;
        cs().selectedBld = c.type;
        cs().build();
        moveGhost(c.x, c.z);
        // The state is recorded before asking, so that the checks after confirmRefusal() show that
        // it opened no info box, took no gold, placed nothing and kept the ghost.
        const Items before = items();
        const int boxes = UIScript::r->infoBoxView.count;
        const auto placed = cs().placedLbs.size();

        const Verdict verdict = cs().confirmRefusal();
        // An empty verdict means that confirming would succeed; otherwise it carries the text that
        // confirmBld() then shows.
        EXPECT_EQ(verdict == std::nullopt, c.refusal == nullptr);
        EXPECT_EQ(verdict ? verdict->infoBox : "", c.refusal ? c.refusal : "");
        EXPECT_EQ(UIScript::r->infoBoxView.count, boxes);
        EXPECT_EQ(items().treasury, before.treasury);
        EXPECT_EQ(cs().placedLbs.size(), placed);
        EXPECT_TRUE(cs().constructing);

        cs().confirmBld();
        EXPECT_EQ(cs().placedLbs.size(), placed + (c.refusal ? 0 : 1));
        // The box is not cleared between cases, so after a successful placement it may still hold
        // an earlier refusal and is not compared.
        if (c.refusal) {
            EXPECT_EQ(infoText(), c.refusal);
        }
    }
    TutorialScript::r->tutorialActive = false;
    // Without a ghost there is nothing to confirm and nothing to tell.
    const Verdict noGhost = cs().confirmRefusal();
    ASSERT_TRUE(noGhost);
    EXPECT_EQ(noGhost->infoBox, "");
}

TEST_F(PlacementTest, ReplacementsSkipCostsAndChecks) {
    cs().upDownGrading = true;
    auto rows = test::dryRows(20);
    rows[5][5] = '#';
    setMap(rows);
    // Calling instantiateBld() directly makes the ghost without going through build(), where the
    // price is checked.
    cs().instantiateBld(bld::grainFarm);  // a farm on blocked dry land
    moveGhost(5, 5);
    EXPECT_FALSE(cs().canConfirm);
    // The ghost is invalid here, yet while upDownGrading is set the confirm goes through, takes no
    // gold or clay and plays no placement sound.
    cs().confirmBld();
    ASSERT_EQ(cs().placedLbs.size(), 1u);
    EXPECT_EQ(items().treasury, 1000);
    EXPECT_EQ(items().clayStockpile, 100);
    EXPECT_FALSE(played("playBldPlacement"));
    // An invalid ghost wears the inactive material, so the placed building must have been switched
    // back to the normal one.
    EXPECT_EQ(cs().bldRenderers.back(), BldMaterial::normal);
}

}  // namespace
}  // namespace nc
