/*
 * Checks the building panel by its exact rich text and by the buttons it shows. A test typically
 * stands a building, sets its fields or the city's stores directly, and opens it through the
 * fixture, which makes it current and has the panel drawn. The panel is one shared view, so a
 * reference taken at the first opening also shows later redraws, and several tests change state
 * and read the same reference again. The later tests cover what opens and closes along with the
 * panel: the frame, the zone and the special panels.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/building_script_local.hpp"
#include "economy_fixture.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Colour tags as the panel writes them. Expected texts are compared character by character,
// including tags left open: the upgrade price opens red and never closes it.
const std::string red = "<color=#CD6868>";
const std::string green = "<color=#5A9642>";
const std::string grey = "<color=#A0968C>";

std::string met(const std::string& label) {
    return "\n" + green + "•</color>  " + label;
}
std::string unmet(const std::string& label) {
    return "\n" + red + "x</color>  " + label;
}

// A market and a well serve the tile (8, 8); (14, 14) lies beyond both.
class BuildingPanelTest : public test::EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Ten workers to spare, so that a workplace a test stands gets its worker, as the grain
        // farm below shows. Tests about shortage change this afterwards.
        items().workerSupply = 10;
        stand(bld::market, 4, 8);
        stand(bld::well, 8, 5);
    }

    // Makes the building current, then draws, in that order because the draw takes no argument.
    // The result refers to the one shared panel: opening a second building changes what an earlier
    // reference shows.
    const BldPanelView& open(const LbRef& lb) {
        cs().currentLb = lb;
        cs().displayBldPanel();
        return cs().bldPanel;
    }

    // A household that moved in last month.
    LbRef settled(int type, int x, int z) {
        const LbRef lb = stand(type, x, z);
        // Completion one month back takes the household past its moving-in month; without this
        // line the panel would say Newcomers and leave out the list of needs.
        lb->constructionCompletionMonth = TimeScript::r->totalMonths - 1;
        return lb;
    }
};

TEST_F(BuildingPanelTest, AHappyHutListsItsNeedsAndItsUpgrade) {
    const LbRef hut = settled(bld::hut, 8, 8);
    hut->employed = true;
    hut->unhappy = 0;
    hut->foodStock = 12;
    const auto& panel = open(hut);
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.text,
              "<b>Hut</b>\n<size=30>1 worker      -2 <sprite=9>"
              "\n\n<size=34><b>1</size></b>  <sprite=8> in  <b>next January</b>"
              "\n\n" +
                  green + "<b>Happy</color></b>" + met("Employed") + met("Access to well") +
                  met("12 months of food"));
    EXPECT_EQ(panel.upgradeButton.text, "Upgrade\nto abode\n" + red + "-3 <sprite=4>");
    EXPECT_TRUE(panel.upgradeButton.shown);
    EXPECT_FALSE(panel.downgradeButton.shown || panel.staffing.shown);
    EXPECT_EQ(panel.demolishButton.text, "Demolish<size=28>\n" + red + "-2 <sprite=8>" + green);
    EXPECT_TRUE(panel.demolishButton.shown);
}

TEST_F(BuildingPanelTest, AnUnhappyResidenceShowsEveryUnmetNeed) {
    // Tile (14, 14) is out of reach of well and market, so those two lines fail without a field
    // being set. Of the stocks only linnen is above 0: 3 months counts as met, 0 does not.
    const LbRef residence = settled(bld::residence, 14, 14);
    residence->employed = false;
    residence->unhappy = 6;
    residence->financeUnhappy = true;
    residence->foodStock = 0;
    residence->linnenStock = 3;
    residence->potteryStock = 0;
    residence->nextProduction = TimeScript::r->totalMonths + 2;
    const auto& panel = open(residence);
    EXPECT_EQ(panel.text,
              "<b>Residence</b>\n<size=30>1 worker      4 <sprite=9>"
              "\n\n<size=34><b>6</size></b>  <sprite=8> in  <b>March</b>"
              "\n\n" +
                  red + "<b>Unhappy</color></b>" + unmet("Employed") + unmet("Access to well") +
                  unmet("0 months of food") + met("3 months of linnen") +
                  unmet("0 months of pottery") + unmet("In fancy area") + unmet("Bad finances") +
                  "\n" + red + "No market access");
    EXPECT_EQ(panel.downgradeButton.text, "Downgrade\nto abode");
    EXPECT_TRUE(panel.downgradeButton.shown);
    EXPECT_FALSE(panel.upgradeButton.shown);
}

TEST_F(BuildingPanelTest, NewcomersShowOnlyTheirTaxLine) {
    const LbRef hut = stand(bld::hut, 8, 8);
    EXPECT_EQ(open(hut).text,
              "<b>Hut</b>\n<size=30>1 worker      -2 <sprite=9>"
              "\n\n<size=34><b>1</size></b>  <sprite=8> in  <b>next January</b>"
              "\n\n<b>Newcomers</b>\nBusy moving in");
}

TEST_F(BuildingPanelTest, AnAbodeOffersItsUpgradeAndDowngrade) {
    const auto& panel = open(settled(bld::abode, 8, 8));
    EXPECT_EQ(panel.upgradeButton.text,
              "Upgrade\nto residence\n" + red + "-1 <sprite=4>    -2 <sprite=5>");
    EXPECT_EQ(panel.downgradeButton.text, "Downgrade\nto shack");
}

TEST_F(BuildingPanelTest, AnAbandonedHouseTellsWhetherItWouldBeLivedInAgain) {
    const LbRef abode = settled(bld::abode, 8, 8);
    abode->active = false;
    abode->abandon = 1;
    // No workers against a demand of 2 means jobs are to be had. Food is in store and linnen is
    // not, so of the two goods only linnen gets the cross.
    items().workerSupply = 0;
    items().workerDemand = 2;
    items().foodStockpile = 5;
    items().linnenStockpile = 0;
    // An extra tax two months ago still counts as high taxes; further down, one six months ago no
    // longer does, and the verdict turns to Yes.
    cs().lastExtraTax = TimeScript::r->totalMonths - 2;
    const std::string dot = green + "•</color>   ";
    const std::string cross = red + "x</color>   ";
    const auto& panel = open(abode);
    EXPECT_EQ(panel.text,
              "<b>Abandoned Abode</b>\n<size=30>-2 <sprite=9>"
              "\n\n<b>Desirable :  " +
                  red + "No</color></b>\n" + dot + "Jobs available\n" + dot + "Well access\n" +
                  dot + "Market access\n" + dot + "Enough food in city\n" + cross +
                  "  Enough linnen in city\n" + cross + "High taxes");
    EXPECT_EQ(panel.downgradeButton.text, "Downgrade\nto shack");
    EXPECT_FALSE(panel.upgradeButton.shown);
    EXPECT_TRUE(panel.demolishButton.shown);

    items().linnenStockpile = 1;
    cs().lastExtraTax = TimeScript::r->totalMonths - 6;
    // Compares the position with the header's length, so the verdict has to follow the header
    // directly. An absent verdict fails as well, since npos can't equal that length.
    EXPECT_EQ(open(abode).text.find("\n\n<b>Desirable :  " + green + "Yes</color></b>"),
              std::string("<b>Abandoned Abode</b>\n<size=30>-2 <sprite=9>").size());
    items().treasuryDefMonths = 4;
    EXPECT_NE(open(abode).text.find(cross + "Treasury deficit"), std::string::npos);
}

TEST_F(BuildingPanelTest, AnAutomaticProducerShowsItsHarvestAndStaffing) {
    const LbRef farm = stand(bld::grainFarm, 2, 14);
    const auto& panel = open(farm);
    EXPECT_EQ(panel.text,
              "<b>Grain farm</b>\n<size=30>\n\n<size=34><b>6</size></b> <sprite=0> "
              "next January");
    EXPECT_EQ(panel.staffing.text, green + "Staffed");
    EXPECT_TRUE(panel.staffing.shown);
    EXPECT_FALSE(panel.takeWorkerButton.shown || panel.addToQueueButton.shown);

    cs().onOffBld(*farm, false);  // redraws the open panel
    EXPECT_EQ(panel.text,
              "<b>Grain farm</b>\n<size=30>\n\n<size=34><b>6</size></b> <sprite=0> "
              "in ???\nBuilding inactive");
    EXPECT_EQ(panel.staffing.text, red + "No worker");
    EXPECT_TRUE(panel.takeWorkerButton.shown);
}

TEST_F(BuildingPanelTest, AProducerOnDemandShowsItsQueueAndWhatARunTakes) {
    const LbRef yard = stand(bld::brickyard, 2, 14);
    yard->productionQue = 2;
    yard->nextProduction = TimeScript::r->totalMonths + 3;
    const auto& panel = open(yard);
    EXPECT_EQ(panel.text,
              "<b>Brickyard</b>\n<size=30>\n\n<size=34><b>5</size></b> <sprite=4> "
              "in April\n\nProduction queue :  2");
    EXPECT_EQ(panel.addToQueueButton.text, "Add   5 <sprite=4>   to production queue");
    EXPECT_EQ(panel.queuePrice.text, "-6 <sprite=3>");
    EXPECT_TRUE(panel.clearQueueButton.shown && cs().enoughMaterialsA);

    // The store redraws the panel when the stock changes.
    InventoryScript::r->changeStockpile("clay", 5 - items().clayStockpile, true);
    // The call above takes a difference, so 5 minus the stock leaves exactly 5 clay, one short of
    // the 6 a run takes. That is enough to mark the price and clear enoughMaterialsA.
    EXPECT_EQ(panel.queuePrice.text, "-6 <sprite=3>" + red + "x</color>");
    EXPECT_FALSE(cs().enoughMaterialsA);

    cs().clearQue(*yard);
    EXPECT_EQ(panel.text,
              "<b>Brickyard</b>\n<size=30>\n\n<size=34><b>5</size></b> <sprite=4> "
              "in ???\nNothing in queue\n\nProduction queue :  0");
    EXPECT_FALSE(panel.clearQueueButton.shown);
}

TEST_F(BuildingPanelTest, TheSecondInputIsMarkedOnItsOwn) {
    // Only the second good is short. The cross follows its price and enoughMaterialsB falls while
    // A stays true, so the two goods are judged apart.
    items().copperStockpile = 0;
    const auto& panel = open(stand(bld::sculptor, 2, 14));
    EXPECT_EQ(panel.queuePrice.text, "-2 <sprite=5>    -1 <sprite=6>" + red + "x</color>");
    EXPECT_TRUE(cs().enoughMaterialsA);
    EXPECT_FALSE(cs().enoughMaterialsB);
}

TEST_F(BuildingPanelTest, TheCivicCenterListsItsAdvisorPosts) {
    const LbRef hall = stand(bld::civicCenter, 10, 12);
    // One entry per post: 0 reads as Minister and 5 as Architect, while 99 marks a post nobody
    // holds. At level 1 the two empty posts print as blank lines; with palaceLevel 2, shown as
    // level 3, they read as vacant.
    cs().hiredAdvisors = {0, 99, 99};
    const auto& panel = open(hall);
    EXPECT_EQ(panel.text,
              "<b>Civic center</b>\n<size=30>12 <sprite=9>   \n\nLevel  1\n\n"
              "Hired advisors\n<b>•  Minister\n\n\n");
    EXPECT_TRUE(panel.cityHallButton.shown);
    EXPECT_FALSE(cs().zoneContainer.tiles.empty());  // its fancy zone

    cs().palaceLevel = 2;
    cs().hiredAdvisors = {99, 5, 99};
    const std::string vacant = green + "•  Vacant position\n</color>";
    EXPECT_EQ(cs().cityHallTxt(),
              "\n\nLevel  3\n\nHired advisors\n<b>" + vacant + "•  Architect\n" + vacant);
}

TEST_F(BuildingPanelTest, MilitaryBuildingsShowTheirSoldiers) {
    items().copperStockpile = 5;
    const LbRef barracks = stand(bld::barracks, 2, 2);
    // One stored unit stands for soldiers awaiting their command; the archery range below stores
    // none and shows its production lines instead, with attack and health after them.
    barracks->storedProduce = 1;
    const auto& panel = open(barracks);
    EXPECT_EQ(panel.text,
              "<b>Barracks</b>\n<size=30>The soldiers are awaiting\nyour command"
              "\n\nAttack   7 -14\nHealth   40");
    EXPECT_FALSE(panel.staffing.shown);
    EXPECT_EQ(panel.queuePrice.text, "-2 <sprite=6>    -10 <sprite=8>");
    cs().hiredAdvisors[0] = 1;  // the General
    // Taking the text from Attack on drops whatever stands before it. Both ends of the range rise
    // by 2, from 7-14 to 9-16, and health stays at 40.
    EXPECT_EQ(cs().militaryText(true).substr(cs().militaryText(true).find("Attack")),
              "Attack   9 -16\nHealth   40");

    const auto& range = open(stand(bld::archeryRange, 14, 2));
    EXPECT_EQ(range.text,
              "<b>Archery range</b>\n<size=30>\n\n<size=34><b>1</size></b> "
              "<sprite=11> in ???\nNothing in queue\n\nProduction queue :  0"
              "\n\nAttack   4 -8\nHealth   20");
}

TEST_F(BuildingPanelTest, OtherBuildingsDescribeThemselves) {
    struct Case {
        int type;
        std::string text;
        bool throwAway;
    };
    const Case cases[] = {
        {bld::warehouse,
         "<b>Warehouse</b>\n<size=30>20 storage space   " + grey +
             "\n\nGoods from far and wide\ncan safely be stored here",
         true},
        {bld::palm,
         "<b>Palm</b>\n<size=30>" + grey +
             "\n\nThis palm provides some much\nappriciated shade during\nthe hot summer months",
         false},
        {bld::obelisk,
         "<b>Obelisk</b>\n<size=30>" + grey +
             "\n\nAn impressive structure\neasily seen from most of\nthe city",
         false},
        {bld::park,
         "<b>Park</b>\n<size=30>3 <sprite=9>   " + grey +
             "\n\nOur citizens love spending\nsome quality time in this park",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The rows share one panel, so buttons must not linger: after the warehouse, which offers
        // throwing goods away, the palm has to hide that button again.
        const auto& panel = open(stand(c.type, 14, 14));
        EXPECT_EQ(panel.text, c.text);
        EXPECT_EQ(panel.throwAwayButton.shown, c.throwAway);
        EXPECT_FALSE(panel.staffing.shown || panel.upgradeButton.shown);
    }
}

TEST_F(BuildingPanelTest, ASiteCountsDownItsMonthsAndPricesItsDemolition) {
    // The last argument is the number of months left, printed back as 3 months remaining. Moving
    // the completion month to one ahead then checks the singular.
    const LbRef temple = site(bld::temple, 12, 12, 3);
    const auto& panel = open(temple);
    EXPECT_EQ(panel.text, "<b>Temple</b>\n<size=30>8 <sprite=9>   " + grey +
                              "\n\nUnder construction\n<b><color=#877D73>3  months remaining");
    // Demolishing costs 11 and gives back three goods; the text breaks after the first, so the
    // other two refunds stand on a row of their own.
    EXPECT_EQ(panel.demolishButton.text, "Demolish<size=28>\n" + red + "-11 <sprite=8>" + green +
                                             "   +6 <sprite=4>\n   +8 <sprite=5>   +1 <sprite=7>");
    EXPECT_TRUE(cs().zoneContainer.tiles.empty());  // a site gives no zone yet
    temple->constructionCompletionMonth = TimeScript::r->totalMonths + 1;
    EXPECT_NE(open(temple).text.find("1  month remaining"), std::string::npos);
}

TEST_F(BuildingPanelTest, TheTradeStationNamesItsPartner) {
    const LbRef station = stand(bld::tradeStation, 2, 14);
    const auto& panel = open(station);
    EXPECT_EQ(panel.text, "<b>Trade station</b>\n<size=30>\n\nNo trade partner\nselected!");
    EXPECT_EQ(panel.tradePartnerButton.text, "Select\ntrade partner");
    EXPECT_TRUE(panel.tradePanelShown && panel.staffing.shown);
    EXPECT_FALSE(panel.callTraderButton.shown);

    City gebtu;
    gebtu.name = "Gebtu";
    gebtu.remainingTradeVol = 0;
    WorldScript::r->cities().push_back(gebtu);
    // tradeCity is an index into the world's list of cities, where Gebtu is now entry 0. Its
    // remaining volume of 0 makes the panel announce when the next trader comes.
    station->tradeCity = 0;
    open(station);
    EXPECT_EQ(panel.text,
              "<b>Trade station</b>\n<size=30>\n\nTrade station for\n<b><size=32>"
              "Gebtu</size></b>\n\nNew trader arriving in\n<b><size=32>next January</b></size>"
              "\n\n\n<color=#877D73>");
    EXPECT_EQ(panel.tradePartnerButton.text, "Change\ntrade partner");
    EXPECT_TRUE(panel.callTraderButton.shown);
}

TEST_F(BuildingPanelTest, NoPanelOpensWhileABuildingIsBeingPlaced) {
    const LbRef hut = settled(bld::hut, 8, 8);
    cs().selectedBld = bld::hut;
    // Puts a new hut out for placing. The assertion makes sure that state really holds, or the
    // hidden panel would prove nothing.
    cs().build();
    ASSERT_TRUE(cs().constructing);
    EXPECT_FALSE(open(hut).shown);
}

TEST_F(BuildingPanelTest, AnotherBuildingClosesTheSpecialPanels) {
    const LbRef hall = stand(bld::civicCenter, 10, 12);
    const LbRef hut = settled(bld::hut, 8, 8);
    open(hall);
    // Set by hand, since only their closing is tested. A redraw of the same building must leave
    // both open; a change of building closes them.
    cs().cityHallPanel.shown = true;
    cs().takeWorkerPanel.shown = true;
    open(hall);  // a redraw of the same building
    EXPECT_TRUE(cs().cityHallPanel.shown && cs().takeWorkerPanel.shown);
    open(hut);
    EXPECT_FALSE(cs().cityHallPanel.shown || cs().takeWorkerPanel.shown);
    EXPECT_EQ(cs().currentBldId, hut->id);
    EXPECT_TRUE(cs().zoneContainer.tiles.empty());  // the hall's zone went with its panel
}

TEST_F(BuildingPanelTest, TheFrameSurroundsTheBuilding) {
    const LbRef temple = stand(bld::temple, 10, 10);
    // Raised by 1 to show that the frame follows the building's height: 1 plus 0.15 gives 1.15,
    // while the fishery, left unraised, gives 0.15.
    temple->yPos = 1;
    open(temple);
    const auto& frame = cs().bldInd;
    const Building& type = bldType(bld::temple);
    EXPECT_TRUE(frame.shown);
    // The frame's centre need not be the building's own tile: for the temple it lies 1 further on
    // both axes, for the fishery 1 back along z only.
    EXPECT_EQ(frame.position, (Vec3{11, 1.15f, 11}));
    const auto across = static_cast<float>((type.width - 2) * 100);
    const auto along = static_cast<float>((type.depth - 2) * 100);
    // Each side is 100 per tile after taking 2 off the width or depth; the fourth is 30 longer, as
    // in the fishery's 200, 200, 200, 230.
    EXPECT_EQ(frame.sides, (std::array<float, 4>{across, along, across, along + 30}));

    const LbRef fishery = stand(bld::fishery, 4, 14);
    open(fishery);
    EXPECT_EQ(frame.position, (Vec3{4, 0.15f, 13}));
    EXPECT_EQ(frame.sides, (std::array<float, 4>{200, 200, 200, 230}));
    EXPECT_EQ(frame.showings, 2);
}

TEST_F(BuildingPanelTest, ClosingThePanelTakesItsFrameZoneAndSubPanels) {
    // The market is the first building SetUp stands, hence entry 0. It suits this test because its
    // panel draws a zone, which closing has to clear.
    const LbRef market = cs().placedLbs[0];
    open(market);
    ASSERT_FALSE(cs().zoneContainer.tiles.empty());
    cs().takeWorkerPanel.shown = true;
    cs().resourcePanel.shown = true;
    cs().closeBldPanel();
    EXPECT_FALSE(cs().bldPanel.shown || cs().bldInd.shown || cs().takeWorkerPanel.shown ||
                 cs().resourcePanel.shown);
    EXPECT_TRUE(cs().zoneContainer.tiles.empty());
}

TEST_F(BuildingPanelTest, TheMonthlyRedrawKeepsTheOpenPanelsCurrent) {
    const LbRef farm = stand(bld::grainFarm, 2, 14);
    const auto& panel = open(farm);
    // Marked as shown without filling its entries, which is left to the monthly update; the same
    // call rewrites the farm's date from the new nextProduction.
    cs().takeWorkerPanel.shown = true;
    farm->nextProduction = TimeScript::r->totalMonths + 3;
    cs().updateBldPanels();
    EXPECT_NE(panel.text.find("in April"), std::string::npos);
    EXPECT_TRUE(cs().takeWorkerPanel.entries[6].shown);  // "Grain farm"
}

TEST_F(BuildingPanelTest, ATapOpensTheBuildingsPanel) {
    const LbRef hut = settled(bld::hut, 8, 8);
    BuildingScriptLocal handler(hut);
    handler.press();
    handler.release();
    EXPECT_TRUE(cs().bldPanel.shown);
    EXPECT_EQ(cs().currentBldId, hut->id);
    EXPECT_TRUE(cs().bldPanelOnManualProd() == false);
}

}  // namespace
}  // namespace nc
