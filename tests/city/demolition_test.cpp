/*
 * Checks what is paid, refunded and undone when a building goes, by demolition or by a step up or
 * down to another type. Most tests finish a building, make it the current one and press the
 * button, then compare stock, effects and lists with values read beforehand. A step removes the
 * old building and puts a site in its place, provided that upDownGradeRefusal has no objection.
 * The tests that loop over cases call SetUp again for each, so that no case inherits the city of
 * the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/city_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {
namespace {

class DemolitionTest : public test::CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        setMap(test::dryRows(30));
        items().copperStockpile = 20;
        items().workerSupply = 50;  // every workplace staffed: staffing is not the subject here
        // Comes after the copper is set, so that the running total includes it.
        fitStorage();
    }

    // The store's running total as the rules keep it, with `free` places left.
    void fitStorage(int free = 200) {
        // The total is stored apart from the single stockpiles, so setting those directly leaves
        // it behind until this call. Capacity is then set from the total: with free at 0, no
        // refund fits.
        items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
        items().stockpileCapacity = static_cast<std::int16_t>(items().currentStockpile + free);
    }

    // Places a building and completes it through one month roll, which completes the other open
    // sites too and moves time on. Gives an empty reference when placing is refused, so callers
    // assert the result before using it.
    LbRef finished(int type, int x, int z, int rotations = 0) {
        const LbRef lb = place(type, x, z, rotations);
        if (lb) {
            cs().finishAllConst();
            rollMonth();
        }
        return lb;
    }

    // The panel is opened on `lb`, and its demolish button pressed.
    void demolish(const LbRef& lb) {
        cs().currentLb = lb;
        // Works out the price and refunds from currentLb, so it has to follow the assignment and
        // come before the button press.
        cs().updateDemolishPrice();
        cs().demolishBld();
    }

    std::vector<std::string> ids(const std::vector<LbRef>& list) {
        std::vector<std::string> out;
        for (const auto& lb : list) {
            out.push_back(lb->id);
        }
        return out;
    }

    // Looks through all sounds recorded so far. The tests that use it clear the record just before
    // the action, so a sound from placing or finishing cannot count.
    bool played(const std::string& sound) {
        const auto& p = SoundScript::r->played;
        return std::find(p.begin(), p.end(), sound) != p.end();
    }
};

TEST_F(DemolitionTest, PriceAndRefundsFollowTheCatalogue) {
    const std::string red = StandardColors::r->badRedTxt;
    const std::string green = StandardColors::r->goodGreenTxt;
    const std::string head = "Demolish<size=28>\n" + red + "-";
    struct Case {
        int type;
        int gold, brick, stone, sculptures;
        std::string text;
    };
    // The building is never placed, because the price depends on its type. In the text a refund of
    // 0 is left out, and a line break follows the first refund: the temple's 6 bricks end the
    // first line, and its 8 stones and 1 sculpture share the second.
    const Case cases[] = {
        {bld::hut, 2, 0, 0, 0, head + "2 <sprite=8>" + green},
        {bld::residence, 4, 1, 0, 0, head + "4 <sprite=8>" + green + "   +1 <sprite=4>\n"},
        {bld::obelisk, 3, 0, 1, 0, head + "3 <sprite=8>" + green + "   +1 <sprite=5>\n"},
        {bld::temple, 11, 6, 8, 1,
         head + "11 <sprite=8>" + green + "   +6 <sprite=4>\n   +8 <sprite=5>   +1 <sprite=7>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bldType(c.type).bldName);
        auto lb = std::make_shared<LocalBuilding>();
        lb->type = static_cast<std::uint8_t>(c.type);
        cs().currentLb = lb;
        cs().updateDemolishPrice();
        EXPECT_EQ(cs().removeBldCost, c.gold);
        EXPECT_EQ(cs().demolishbrick, c.brick);
        EXPECT_EQ(cs().demolishstone, c.stone);
        EXPECT_EQ(cs().demolishSculpture, c.sculptures);
        EXPECT_EQ(cs().demolishButtonText(), c.text);
    }
    // The current building is still the temple from the last case, which had a price and three
    // kinds of refund; free mode brings all four to 0.
    GlobalScript::r->freeMode = true;
    cs().updateDemolishPrice();
    EXPECT_EQ(cs().removeBldCost + cs().demolishbrick + cs().demolishstone + cs().demolishSculpture,
              0);
}

TEST_F(DemolitionTest, DemolishingPaysAndGetsBackWhatFits) {
    struct Case {
        const char* what;
        int room;
        int bricksBack;
    };
    const Case cases[] = {{"room to spare", 200, 1}, {"a full storage", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const LbRef residence = finished(bld::residence, 3, 3);
        ASSERT_TRUE(residence);
        // Set after the building is finished, since paying for it and rolling the month can move
        // the stock. In the full-storage case the 4 gold are still paid, but the one brick has no
        // room and is lost.
        fitStorage(c.room);
        const Items before = items();
        SoundScript::r->played.clear();

        demolish(residence);

        EXPECT_TRUE(cs().placedLbs.empty());
        EXPECT_EQ(items().treasury, before.treasury - 4);
        EXPECT_EQ(items().brickStockpile, before.brickStockpile + c.bricksBack);
        EXPECT_EQ(items().stoneStockpile, before.stoneStockpile);
        EXPECT_TRUE(played("playDemolish"));
    }
}

TEST_F(DemolitionTest, TooLittleGoldChangesNothing) {
    const LbRef residence = finished(bld::residence, 3, 3);
    ASSERT_TRUE(residence);
    // One less than the 4 gold a residence costs to demolish, and set after building so that
    // nothing else is taken from it.
    items().treasury = 3;
    demolish(residence);
    EXPECT_EQ(infoText(), "Not enough gold");
    EXPECT_EQ(items().treasury, 3);
    EXPECT_EQ(cs().placedLbs.size(), 1u);
}

// What a building leaves on the city, and what its removal must give back.
struct CityState {
    std::vector<std::vector<Tile>> grid;
    std::vector<RoadPieceView> roads;
    std::vector<std::int16_t> counts;
    std::vector<std::int16_t> completed;
    int authority, capacity, supply, demand;
    std::vector<int> householdOutputs;
    bool operator==(const CityState&) const = default;
};

CityState stateOf(const ConstructionScript& cs, const Items& items) {
    // The last member starts empty and is filled below from the catalogue of the scene passed in.
    CityState s{cs.tileGrid,        cs.roadContainer,   cs.nrOfBlds,
                cs.nrOfBldsCompl,   items.authority,    items.stockpileCapacity,
                items.workerSupply, items.workerDemand, {}};
    for (const int household : bld::households) {
        s.householdOutputs.push_back(cs.bldTypes[static_cast<std::size_t>(household)].outputAmount);
    }
    return s;
}

TEST_F(DemolitionTest, RemovalGivesBackTheCityAsItWasBeforeTheBuilding) {
    struct Case {
        const char* what;
        int type;
        bool finish;
    };
    const Case cases[] = {
        {"a market with its zone and paving", bld::market, true},
        {"a civic center with its ring", bld::civicCenter, true},
        {"a warehouse's storage", bld::warehouse, true},
        {"a workshop's job", bld::workshop, true},
        {"a house's worker", bld::hut, true},
        {"a building site", bld::temple, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Neighbours whose roads and zones reach the building's tiles.
        ASSERT_TRUE(finished(bld::market, 3, 8));
        ASSERT_TRUE(finished(bld::hut, 13, 9));
        // Taken with the neighbours finished, so that their own completion is not mistaken for a
        // trace of the building under test.
        const CityState before = stateOf(cs(), items());

        const LbRef lb = c.finish ? finished(c.type, 7, 8) : place(c.type, 7, 8);
        ASSERT_TRUE(lb);
        // The building must have changed something first; otherwise the comparison after its
        // removal would hold without proving anything.
        ASSERT_NE(stateOf(cs(), items()), before);

        cs().removePlacedBld(lb);
        EXPECT_EQ(stateOf(cs(), items()), before);
    }
}

TEST_F(DemolitionTest, TheListsObjectsAndRenderersStayInLine) {
    const LbRef a = finished(bld::hut, 3, 3);
    const LbRef b = finished(bld::warehouse, 8, 3);
    const LbRef c = finished(bld::hut, 14, 3);
    ASSERT_TRUE(a && b && c);
    // The inactive tint marks the last building. Removing the one in the middle must move the tint
    // from index 2 to index 1 together with its building.
    cs().onOffBldVisuals(*c, false);
    UIScript::r->newCollectPop(*b);
    UIScript::r->newAlertPop(*b);

    demolish(b);

    const std::vector<std::string> left{a->id, c->id};
    EXPECT_EQ(ids(cs().placedLbs), left);
    EXPECT_EQ(ids(cs().workerPrioList), left);
    ASSERT_EQ(cs().buildingContainer.size(), 2u);
    EXPECT_EQ(cs().buildingContainer[0].name, a->id);
    EXPECT_EQ(cs().buildingContainer[1].name, c->id);
    EXPECT_EQ(cs().bldRenderers, (std::vector{BldMaterial::normal, BldMaterial::inactive}));
    // The houses keep their own alerts; the demolished building's pop-up is gone.
    EXPECT_TRUE(std::none_of(UIScript::r->activeBldPops.begin(), UIScript::r->activeBldPops.end(),
                             [&](const BldPop& pop) { return pop.building == b.get(); }));
    EXPECT_FALSE(cs().bldPanel.shown);
    EXPECT_EQ(cs().currentLb, nullptr);
    // The panel no longer names it, so a second press removes nothing more.
    cs().demolishBld();
    EXPECT_EQ(cs().placedLbs.size(), 2u);
}

TEST_F(DemolitionTest, ThePanelsOwnReferenceMayBeTheLastOne) {
    cs().currentLb = finished(bld::hut, 3, 3);
    ASSERT_TRUE(cs().currentLb);
    UIScript::r->newCollectPop(*cs().currentLb);
    // The test keeps no reference of its own. Removal clears both the list entry and currentLb,
    // the very reference passed in, while pop-ups hold plain pointers to the record. The record
    // therefore has to last until the pop-ups are gone.
    cs().removePlacedBld(cs().currentLb);
    EXPECT_EQ(cs().currentLb, nullptr);
    EXPECT_TRUE(cs().placedLbs.empty());
    EXPECT_TRUE(UIScript::r->activeBldPops.empty());
}

TEST_F(DemolitionTest, IdleBuildingsGiveBackWhatSwitchingOffLeft) {
    const LbRef workshop = finished(bld::workshop, 3, 3);
    const LbRef hut = finished(bld::hut, 8, 3);
    ASSERT_TRUE(workshop && hut);
    const int demand = items().workerDemand;
    const int supply = items().workerSupply;
    // Switched off for want of workers, and abandoned, as the monthly update does it.
    cs().reverseImmidiateBldEffects(*workshop, false);
    cs().reverseImmidiateBldEffects(*hut, false);
    hut->abandon = 1;
    InventoryScript::r->changeAuthority(-cs().abandonAuthorityEffect, true);
    // Read after the charge for abandonment, so the 2 points expected below come from the
    // demolition alone. The hut's worker already left when it was switched off; withdrawing it
    // again would give supply - 2.
    const int authority = items().authority;

    demolish(workshop);
    EXPECT_EQ(items().workerDemand, demand - 1);
    demolish(hut);
    EXPECT_EQ(items().authority, authority + 2);
    EXPECT_EQ(items().workerSupply, supply - 1);
}

TEST_F(DemolitionTest, ABarracksTakesItsSoldierOutOfTheArmy) {
    struct Case {
        const char* what;
        int type;
        bool awaitingCollection;
        int army;
        int armyAfter;
    };
    const Case cases[] = {
        {"a collected axeman", bld::barracks, false, 3, 2},
        {"a collected archer", bld::archeryRange, false, 2, 1},
        {"an axeman still on its pop-up never joined", bld::barracks, true, 3, 3},
        {"an army of nobody stays at nobody", bld::barracks, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const LbRef lb = finished(c.type, 3, 3);
        ASSERT_TRUE(lb);
        // The same in all four cases, so the stored soldier alone does not tell whether he joined
        // the army. The waiting pop-up does: with one, the army of 3 stays at 3; without, it drops
        // to 2. An army of 0 must not go negative.
        lb->storedProduce = 1;
        if (c.awaitingCollection) {
            UIScript::r->newCollectPop(*lb);
        }
        // A reference to the count in the stock itself, so it shows the change that demolition
        // makes. It is set after finishing, which keeps the month roll out of the result.
        auto& army = c.type == bld::barracks ? items().axemen : items().archers;
        army = static_cast<std::int16_t>(c.army);
        demolish(lb);
        EXPECT_EQ(army, c.armyAfter);
    }
}

TEST_F(DemolitionTest, QueuedRunsAreRefunded) {
    const LbRef yard = finished(bld::brickyard, 3, 3);
    ASSERT_TRUE(yard);
    cs().currentLb = yard;
    cs().addProdMaterials();
    cs().addProdMaterials();
    ASSERT_EQ(yard->productionQue, 2);
    // Read after both runs have been paid for. Each queued run took 6 clay, so two give back 12.
    const int clay = items().clayStockpile;
    demolish(yard);
    EXPECT_EQ(items().clayStockpile, clay + 12);
}

TEST_F(DemolitionTest, ATradeStationFreesItsPartner) {
    auto& cities = GlobalScript::r->currentCampaign.cities;
    cities.resize(3);
    const LbRef station = finished(bld::tradeStation, 3, 3);
    ASSERT_TRUE(station);
    // The link runs both ways, by city index in the station and by reference in the city, and both
    // ends must be cut. The test's own reference keeps the station readable afterwards; 99 stands
    // for no partner.
    station->tradeCity = 2;
    cities[2].trading = true;
    cities[2].lb = station;
    demolish(station);
    EXPECT_FALSE(cities[2].trading);
    EXPECT_EQ(cities[2].lb, nullptr);
    EXPECT_EQ(station->tradeCity, 99);
}

TEST_F(DemolitionTest, TheCivicCenterDismissesItsAdvisorsUnlessItIsReplaced) {
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replaced by its next level" : "demolished");
        SetUp();
        const LbRef hall = finished(bld::civicCenter, 5, 5);
        ASSERT_TRUE(hall);
        ASSERT_EQ(cs().palaceId, hall->id);
        // 99 is an empty slot, so the mixed list shows whether the hired advisors at the first and
        // third places are kept or cleared.
        cs().hiredAdvisors = {0, 99, 3};
        cs().cityHallPanel.shown = true;
        // Tells the removal that a next level follows. Advisors, palace id and the open panel then
        // survive, but the raise in household output is withdrawn either way, since the new level
        // brings its own.
        cs().upDownGrading = replacing;
        cs().removePlacedBld(hall);
        // Put back by hand, because no upDownGradeBld runs here to do it.
        cs().upDownGrading = false;
        using Slots = std::vector<std::uint8_t>;
        EXPECT_EQ(cs().hiredAdvisors, replacing ? (Slots{0, 99, 3}) : (Slots{99, 99, 99}));
        EXPECT_EQ(cs().palaceId.empty(), !replacing);
        EXPECT_EQ(cs().cityHallPanel.shown, replacing);
        EXPECT_EQ(bldType(bld::hut).outputAmount, 1);
    }
}

TEST_F(DemolitionTest, UpgradingAHutPaysTheExtraBricksForAnAbodeSite) {
    const LbRef hut = finished(bld::hut, 6, 6, 1);
    ASSERT_TRUE(hut);
    const Items before = items();
    cs().currentLb = hut;
    SoundScript::r->played.clear();

    cs().upDownGradeBld(1);

    ASSERT_EQ(cs().placedLbs.size(), 1u);
    const LbRef abode = cs().placedLbs[0];
    EXPECT_EQ(abode->type, bld::abode);
    // The id stays because the place does, and the quarter turn is carried over to both the record
    // and the object.
    EXPECT_EQ(abode->id, hut->id);
    EXPECT_EQ(abode->rotation, 1);
    EXPECT_EQ(cs().buildingContainer[0].quarterTurns, 1);
    EXPECT_FALSE(abode->constCompleted);
    EXPECT_EQ(abode->constructionCompletionMonth, TimeScript::r->totalMonths + 3);
    EXPECT_EQ(cs().currentLb, abode);
    // The price of the step is the 3 bricks an abode costs beyond a hut. No gold is taken, not
    // even the 2 that demolishing the hut would cost.
    EXPECT_EQ(items().brickStockpile, before.brickStockpile - 3);
    EXPECT_EQ(items().clayStockpile, before.clayStockpile);
    EXPECT_EQ(items().treasury, before.treasury);
    EXPECT_EQ(items().workerSupply, before.workerSupply - 1);  // nobody lives on a site
    EXPECT_EQ(cs().nrOfBlds[bld::hut], 0);
    EXPECT_EQ(cs().nrOfBlds[bld::abode], 1);
    EXPECT_EQ(cs().nrOfBldsCompl[bld::hut], 0);
    EXPECT_FALSE(cs().upDownGrading);
    EXPECT_TRUE(played("playBldConstr"));
    // The hut's 2 by 2 tiles must be occupied again: the removal frees them before the site claims
    // them.
    for (int x = 6; x < 8; ++x) {
        for (int z = 6; z < 8; ++z) {
            EXPECT_TRUE(tile(x, z).building);
        }
    }
}

TEST_F(DemolitionTest, AnUpgradeCountsForTheGoalsBeforeItIsSaved) {
    auto& campaign = GlobalScript::r->currentCampaign;
    campaign.episodes.assign(1, Episode{});
    // Taken after the episodes are assigned, since assigning replaces the elements that a
    // reference would point into.
    auto& goals = campaign.episodes[0].goals;
    goals = {Goal(GoalType::abodesNr, 2, "2 abodes")};
    const LbRef hut = finished(0, 6, 6);
    ASSERT_TRUE(hut);
    cs().currentLb = hut;
    cs().upDownGradeBld(1);
    // The site counts at once; a save with the old count would load with another.
    EXPECT_EQ(goals[0].current, 1);
}

TEST_F(DemolitionTest, DowngradingIsFreeButStillABuildingSite) {
    const LbRef abode = finished(bld::abode, 6, 6);
    ASSERT_TRUE(abode);
    // With no material at all, a step that charged anything could not go through.
    items().clayStockpile = items().brickStockpile = items().stoneStockpile = 0;
    cs().currentLb = abode;
    cs().upDownGradeBld(-1);
    ASSERT_EQ(cs().placedLbs.size(), 1u);
    EXPECT_EQ(cs().placedLbs[0]->type, bld::hut);
    EXPECT_FALSE(cs().placedLbs[0]->constCompleted);
}

// A clay pit beside a farm once became a palace over the farm: a step is taken only where the
// panel offers it, and any other is logged and leaves the city as it was.
TEST_F(DemolitionTest, AStepThePanelDoesNotOfferChangesNothing) {
    auto rows = test::dryRows(30);
    // Lays a 14 by 14 block of 'w' from 2 to 15 in both directions, which covers the spot where
    // the buildings of each case stand.
    for (int z = 2; z < 16; ++z) {
        rows[z].replace(2, 14, 14, 'w');
    }
    setMap(rows);
    struct Case {
        const char* what;
        int type;
        int upDown;
        bool site;  // still a building site
        bool abandoned;
        const char* logged;
    };
    // The step is added to the type number, so a hut, type 0, would become type -1. For the others
    // a type of that number may exist, yet it is no step of the same building and has to be
    // refused too.
    const Case cases[] = {
        {"a clay pit down to a palace", bld::clayPit, -1, false, false, "offers no step of -1"},
        {"a residence up to a market", bld::residence, 1, false, false, "offers no step of 1"},
        {"a hut down to no type", bld::hut, -1, false, false, "there is no building type -1"},
        {"an abandoned hut up", bld::hut, 1, false, true, "offers no step of 1"},
        {"a hut still being built up", bld::hut, 1, true, false, "offers no step of 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // SetUp has just laid plain dry ground, so the changed map has to be set again for each
        // case.
        setMap(rows);
        // The farm touches the right edge of the building, so a larger successor would run over
        // it. It is placed first because finishing it completes every open site; the hut that is
        // meant to stay a site must come after that roll.
        const LbRef farm = finished(bld::grainFarm, 4 + bldType(c.type).width, 4);
        const LbRef lb = c.site ? place(c.type, 4, 4) : finished(c.type, 4, 4);
        ASSERT_TRUE(lb && farm);
        if (c.abandoned) {
            cs().reverseImmidiateBldEffects(*lb, false);
        }
        const Items before = items();
        const auto counts = cs().nrOfBlds;
        const int boxes = UIScript::r->infoBoxView.count;
        cs().currentLb = lb;

        const Verdict verdict = cs().upDownGradeRefusal(c.upDown);
        // A verdict with a value is a refusal; an empty one means that the step may be taken.
        ASSERT_TRUE(verdict);
        EXPECT_NE(verdict->log.find(c.logged), std::string::npos) << verdict->log;
        cs().upDownGradeBld(c.upDown);

        // The button's own log line equals the verdict asked for beforehand, so both follow the
        // same rule. The player sees no new info box, since the panel does not offer such a step.
        EXPECT_EQ(scene->log().lines().back(), verdict->log);
        EXPECT_EQ(UIScript::r->infoBoxView.count, boxes);
        EXPECT_EQ(cs().placedLbs, (std::vector<LbRef>{farm, lb}));
        EXPECT_EQ(lb->type, c.type);
        EXPECT_EQ(cs().nrOfBlds, counts);
        EXPECT_EQ(items().brickStockpile, before.brickStockpile);
        EXPECT_TRUE(tile(4 + bldType(c.type).width, 4).building);
    }
}

TEST_F(DemolitionTest, TheStepButtonsShowExactlyTheStepsThatWouldBeTaken) {
    struct Case {
        const char* what;
        int type;
        bool abandoned;
    };
    const Case cases[] = {
        {"a hut", bld::hut, false},
        {"an abode", bld::abode, false},
        {"a residence", bld::residence, false},
        {"a mansion", bld::mansion, false},
        {"an abandoned abode", bld::abode, true},
        {"an abandoned hut", bld::hut, true},
        {"a warehouse", bld::warehouse, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const LbRef lb = finished(c.type, 4, 4);
        ASSERT_TRUE(lb);
        if (c.abandoned) {
            cs().reverseImmidiateBldEffects(*lb, false);
        }
        cs().currentLb = lb;
        cs().displayBldPanel();
        // Compares the buttons with the rule itself and not with a fixed list, so a change to the
        // rule that the panel does not follow fails here.
        EXPECT_EQ(cs().bldPanel.upgradeButton.shown, !cs().upDownGradeRefusal(1));
        EXPECT_EQ(cs().bldPanel.downgradeButton.shown, !cs().upDownGradeRefusal(-1));
    }
}

TEST_F(DemolitionTest, UpgradeRefusalsChangeNothing) {
    struct Case {
        const char* what;
        bool tutorial;
        int bricks;
        const char* refusal;
    };
    // The tutorial case has bricks in plenty, so lack of material cannot be its reason. The other
    // is one brick short of the 3 that an abode costs beyond a hut.
    const Case cases[] = {
        {"in the tutorial", true, 100, "Not allowed in tutorial"},
        {"two bricks of three", false, 2, "Not enough resources!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const LbRef hut = finished(bld::hut, 6, 6);
        ASSERT_TRUE(hut);
        TutorialScript::r->tutorialActive = c.tutorial;
        items().brickStockpile = static_cast<std::int16_t>(c.bricks);
        cs().currentLb = hut;
        cs().upDownGradeBld(1);
        // These steps are offered by the panel, so the refusal is told to the player in an info
        // box, in contrast to the steps that are merely logged.
        EXPECT_EQ(infoText(), c.refusal);
        EXPECT_EQ(UIScript::r->infoBoxView.xAdj, -120);
        EXPECT_EQ(UIScript::r->infoBoxView.yAdj, -60);
        EXPECT_EQ(items().brickStockpile, c.bricks);
        ASSERT_EQ(cs().placedLbs.size(), 1u);
        // The same record as before, not an equal replacement: the check comes before anything is
        // removed.
        EXPECT_EQ(cs().placedLbs[0], hut);
    }
}

}  // namespace
}  // namespace nc
