/*
 * Checks the city hall through the construction script: its panel texts, its expansion, the extra
 * tax, the imperial actions and the reset for a new city. Most tests set the state directly, call
 * one action and then compare stockpiles, counters, panel views and the last sound. The clock is
 * set by hand, because both cooldowns are measured from the month of the last use against the
 * total months. Successful actions are checked for their exact price, refused ones for their
 * message and for leaving the stores untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "economy/city_hall_fixture.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using CityHallTest = test::CityHallTest;

// Reads the outputs from the shared building catalogue, not from placed houses. Comparing two of
// these lists shows whether a hall's bonus is currently applied.
std::vector<int> householdOutputs() {
    std::vector<int> out;
    for (const int type : bld::households) {
        out.push_back(ConstructionScript::r->bldTypes[static_cast<std::size_t>(type)].outputAmount);
    }
    return out;
}

// What the buildings make of the tiles: road values, paving and occupation.
std::vector<int> groundOf(const ConstructionScript& cs) {
    // Packs each tile into one number so that whole grids compare with a single equality. With
    // flags of 0 or 1 the parts don't overlap: road value 1 with a road, not clear and without a
    // building, gives 8 + 4 = 12.
    std::vector<int> out;
    for (const auto& column : cs.tileGrid) {
        for (const Tile& t : column) {
            out.push_back(t.roadVal * 8 + t.hasRoad * 4 + t.clear * 2 + t.building);
        }
    }
    return out;
}

// The level decides how many advisor slots are open: slot 0 at level 0, slots 0 and 1 at level 1,
// and all three at level 2, where the expand button turns grey as well.
TEST_F(CityHallTest, PanelTextsFollowTheLevel) {
    // Levels 0 and 1 share this text, since both expansions show the same price of 15 and 10.
    const std::string expand = "Expand\n<size=32>" + red() + "-15 <sprite=8>     -10 <sprite=5>";
    const std::string vacant = green() + "Vacant position";
    const struct {
        int level;
        std::string expandText;
        bool expandable;
        std::string slot1;
        std::string slot2;
    } cases[] = {
        {0, expand, true, "Locked", "Locked"},
        {1, expand, true, vacant, "Locked"},
        {2, "<size=32>" + mediumGrey() + "Max level reached", false, vacant, vacant},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        cs().palaceLevel = c.level;
        cs().updateCityHallPanel();
        const auto& panel = cs().cityHallPanel;
        EXPECT_EQ(panel.expandButton.text, c.expandText);
        EXPECT_EQ(panel.expandButton.interactable, c.expandable);
        EXPECT_EQ(panel.expandButton.tint, c.expandable ? panelTint::white : panelTint::greyed);
        EXPECT_EQ(panel.slots[0].name, vacant);
        EXPECT_EQ(panel.slots[0].icon, UIScript::r->emptyImg);
        EXPECT_EQ(panel.slots[1].name, c.slot1);
        EXPECT_EQ(panel.slots[2].name, c.slot2);
        const Color32 lockedTint{220, 220, 220, 255};
        EXPECT_EQ(panel.slots[2].tint, c.level == 2 ? panelTint::white : lockedTint);
        EXPECT_EQ(panel.slots[2].icon, c.level == 2 ? UIScript::r->emptyImg : "locked");
    }

    // The level is still 2 from the last case. The value 99 marks an empty slot, so only slot 0
    // gets a name and an icon, those of advisor 5.
    cs().hiredAdvisors = {5, 99, 99};
    cs().updateCityHallPanel();
    EXPECT_EQ(cs().cityHallPanel.slots[0].name, "Architect");
    EXPECT_EQ(cs().cityHallPanel.slots[0].icon, "architect");
}

TEST_F(CityHallTest, ExtraTaxButtonShowsTheAmountOrTheCooldown) {
    // The amount is set by hand and the panel shows it as it stands; updating the panel doesn't
    // recount the households.
    cs().extraTaxAmount = 12;
    TimeScript::r->totalMonths = 30;
    cs().updateCityHallPanel();
    EXPECT_EQ(cs().cityHallPanel.extraTaxButton.text,
              "Extra tax\n<size=32>+" + green() + "12 <sprite=8>     " + red() + "-3 <sprite=9>");
    EXPECT_EQ(cs().cityHallPanel.extraTaxButton.tint, panelTint::white);

    // A tax in month 20 blocks the next one until month 44, so in month 30 the button shows 44 -
    // 30 = 14 months.
    cs().lastExtraTax = 20;
    cs().updateCityHallPanel();
    EXPECT_EQ(cs().cityHallPanel.extraTaxButton.text,
              "Extra tax\n<size=32>" + mediumGrey() + "14 months cooldown");
    EXPECT_EQ(cs().cityHallPanel.extraTaxButton.tint, panelTint::greyed);
}

TEST_F(CityHallTest, OpeningTheHallClosesTheOtherPanelsAndTogglesWithSounds) {
    // Both panels are marked as shown beforehand, so the checks below prove that opening the hall
    // is what hides them.
    InventoryScript::r->throwPanel.shown = true;
    cs().impActPanel.shown = true;
    cs().openCityHallPanel();
    EXPECT_TRUE(cs().cityHallPanel.shown);
    EXPECT_FALSE(InventoryScript::r->throwPanel.shown);
    EXPECT_FALSE(cs().impActPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playCityHallPanel");
    cs().openCityHallPanel();
    EXPECT_FALSE(cs().cityHallPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playClosePanel");
}

TEST_F(CityHallTest, ExpandingReplacesTheHallInPlaceAndKeepsItsAdvisors) {
    // Taken before any hall stands, so these are the plain outputs without a bonus.
    const auto base = householdOutputs();
    // The last argument is the rotation, which the replacement has to take over.
    const LbRef hall = place(bld::civicCenter, 5, 5, 1);
    ASSERT_TRUE(hall);
    cs().finishAllConst();
    rollMonth();
    ASSERT_TRUE(hall->constCompleted);
    cs().hiredAdvisors = {0, 99, 99};
    // Read once the first level is finished, so this figure already contains the 12 authority that
    // level gives.
    const int authority = items().authority;
    const int gold = items().treasury;
    const int stone = items().stoneStockpile;
    const auto ground = groundOf(cs());
    cs().openCityHallPanel();

    cs().upgradePalace();
    EXPECT_EQ(items().treasury, gold - 15);
    EXPECT_EQ(items().stoneStockpile, stone - 10);
    EXPECT_EQ(cs().palaceLevel, 1);
    // Checked with an assert because the next line indexes the list. A count of one also shows
    // that the old hall was taken out and not left beside the new one.
    ASSERT_EQ(cs().placedLbs.size(), 1u);
    const LbRef site = cs().placedLbs[0];
    // The replacement is a new object with the same id, so a reference held from before the
    // upgrade no longer names the hall of the city.
    EXPECT_NE(site, hall);
    EXPECT_EQ(site->type, bld::civicCenterLevel2);
    EXPECT_EQ(site->id, "5 5");
    EXPECT_EQ(site->rotation, 1);
    EXPECT_FALSE(site->constCompleted);
    EXPECT_EQ(site->constructionCompletionMonth, TimeScript::r->totalMonths + 6);
    EXPECT_EQ(cs().palaceLb, site);
    EXPECT_EQ(cs().palaceId, "5 5");
    // The old hall must leave the worker list, the container and the renderers too, or it would
    // linger there after its replacement.
    EXPECT_EQ(cs().workerPrioList, (std::vector<LbRef>{site}));
    EXPECT_EQ(cs().buildingContainer.size(), 1u);
    EXPECT_EQ(cs().bldRenderers.size(), 1u);
    EXPECT_EQ(cs().nrOfBlds[bld::civicCenter], 0);
    EXPECT_EQ(cs().nrOfBlds[bld::civicCenterLevel2], 1);
    EXPECT_EQ(cs().nrOfBldsCompl[bld::civicCenter], 0);
    EXPECT_EQ(cs().hiredAdvisors, (std::vector<std::uint8_t>{0, 99, 99}));
    // The first level's effects are gone while the second is built.
    EXPECT_EQ(items().authority, authority - 12);
    EXPECT_EQ(householdOutputs(), base);
    EXPECT_FALSE(tile(5, 5).clear);
    EXPECT_EQ(groundOf(cs()), ground);
    EXPECT_FALSE(cs().cityHallPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playBldPlacement");

    cs().finishAllConst();
    rollMonth();
    EXPECT_TRUE(site->constCompleted);
    // The second level gives 16 where the first gave 12, so the finished expansion is a net gain
    // of 4.
    EXPECT_EQ(items().authority, authority - 12 + 16);
    // The bonus is one above the plain output, not one on top of the first level's bonus, because
    // that was taken back when the upgrade began.
    EXPECT_EQ(householdOutputs()[0], base[0] + 1);

    cs().upgradePalace();
    // Levels count from zero, so palace level 2 belongs to the building type of the third level.
    EXPECT_EQ(cs().palaceLevel, 2);
    EXPECT_EQ(cs().placedLbs[0]->type, bld::civicCenterLevel3);
    EXPECT_EQ(cs().nrOfBlds[bld::civicCenterLevel2], 0);
    EXPECT_EQ(cs().nrOfBlds[bld::civicCenterLevel3], 1);
    EXPECT_EQ(items().treasury, gold - 30);

    // At the last level the expansion does nothing.
    cs().upgradePalace();
    EXPECT_EQ(cs().palaceLevel, 2);
    EXPECT_EQ(items().treasury, gold - 30);
}

TEST_F(CityHallTest, ExpandingNeedsGoldAndStoneOutsideTheSandbox) {
    // Measured against a price of 15 gold and 10 stone, the rows are one gold short, short of
    // both, and one stone short. Each combination has its own message.
    const struct {
        int gold;
        int stone;
        const char* refusal;
    } cases[] = {
        {14, 12, "Not enough gold!"},
        {14, 9, "Not enough gold & stone!"},
        {20, 9, "Not enough stone!"},
    };
    ASSERT_TRUE(finishedHall());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        items().treasury = c.gold;
        items().stoneStockpile = static_cast<std::int16_t>(c.stone);
        // The refusal can be asked for without paying. A filled verdict means the upgrade is
        // refused, an empty one that it may go ahead.
        const Verdict asked = cs().palaceUpgradeRefusal();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->infoBox, c.refusal);
        EXPECT_EQ(items().treasury, c.gold);
        // The upgrade itself gives the same refusal and must leave gold, stone, level and building
        // as they were.
        cs().upgradePalace();
        EXPECT_EQ(infoText(), c.refusal);
        EXPECT_EQ(items().treasury, c.gold);
        EXPECT_EQ(items().stoneStockpile, c.stone);
        EXPECT_EQ(cs().palaceLevel, 0);
        EXPECT_EQ(cs().placedLbs[0]->type, bld::civicCenter);
    }

    // Free mode waives the price entirely: with nothing in store the upgrade succeeds and both
    // stores stay at zero instead of going negative.
    GlobalScript::r->freeMode = true;
    items().treasury = 0;
    items().stoneStockpile = 0;
    EXPECT_FALSE(cs().palaceUpgradeRefusal());
    cs().upgradePalace();
    EXPECT_EQ(cs().palaceLevel, 1);
    EXPECT_EQ(items().treasury, 0);
    EXPECT_EQ(items().stoneStockpile, 0);
}

TEST_F(CityHallTest, ExtraTaxCountsEveryFinishedHouseholdAtItsCurrentOutput) {
    // The counters are filled by hand, without placed houses: two huts at 1, an abode at 3 and a
    // mansion at 7 make 12.
    cs().nrOfBldsCompl[bld::hut] = 2;
    cs().nrOfBldsCompl[bld::abode] = 1;
    cs().nrOfBldsCompl[bld::mansion] = 1;
    cs().updateExtraTaxAmount();
    EXPECT_EQ(cs().extraTaxAmount, 2 * 1 + 3 + 7);

    // Placed and finished houses, one of them abandoned, under a civic center.
    cs().nrOfBldsCompl.assign(cs().nrOfBldsCompl.size(), 0);
    ASSERT_TRUE(finishedHall());
    // The finished hall adds one to each output, so the hut counts 2 and the abode 4. The test
    // doesn't ask for a recount; the amount is already up to date after the month roll.
    const LbRef hut = place(bld::hut, 12, 12);
    const LbRef abode = place(bld::abode, 14, 12);
    ASSERT_TRUE(hut && abode);
    cs().finishAllConst();
    rollMonth();
    EXPECT_EQ(cs().extraTaxAmount, 2 + 4);
    // Taking back the hut's effects this way leaves the amount at 6, so an abandoned house still
    // counts.
    cs().reverseImmidiateBldEffects(*hut, false);
    EXPECT_EQ(cs().extraTaxAmount, 2 + 4);
}

TEST_F(CityHallTest, ExtraTaxHasATwoYearCooldownAndCostsAuthority) {
    cs().extraTaxAmount = 12;
    TimeScript::r->totalMonths = 10;
    const int gold = items().treasury;
    const int authority = items().authority;
    cs().extraTax();
    EXPECT_EQ(items().treasury, gold + 12);
    EXPECT_EQ(items().authority, authority - 3);
    EXPECT_EQ(cs().lastExtraTax, 10);
    EXPECT_EQ(SoundScript::r->played.back(), "playExtraTax");

    // Month 33 is 23 months after the tax of month 10 and still refused; month 34 completes the 24
    // and is allowed.
    TimeScript::r->totalMonths = 33;
    cs().extraTax();
    EXPECT_EQ(infoText(), "Already collected an extra tax recently! (On cooldown)");
    EXPECT_EQ(items().treasury, gold + 12);

    TimeScript::r->totalMonths = 34;
    // One authority too few. The refusal must not restart the cooldown, so the last tax stays at
    // month 10 and the next call can succeed.
    items().authority = 2;
    cs().extraTax();
    EXPECT_EQ(infoText(), "Not enough authority!");
    EXPECT_EQ(cs().lastExtraTax, 10);
    // Exactly the price is enough and leaves zero authority.
    items().authority = 3;
    cs().extraTax();
    EXPECT_EQ(items().treasury, gold + 24);
    EXPECT_EQ(items().authority, 0);
    EXPECT_EQ(cs().lastExtraTax, 34);
}

TEST_F(CityHallTest, ImperialActionsSpendAuthorityForTheirGains) {
    const struct {
        const char* type;
        int authority;
        int food, clay, stone, gold, axemen;
        std::vector<int> opinions;
    } cases[] = {
        {"food", 3, 5, 0, 0, 0, 0, {0, 2, 10, -3}},
        {"soldier", 6, 0, 0, 0, 0, 1, {0, 2, 10, -3}},
        {"material", 5, 0, 5, 3, 0, 0, {0, 2, 10, -3}},
        {"loyal", 6, 0, 0, 0, 0, 0, {0, 3, 10, -3}},
        {"money", 4, 0, 0, 0, 30, 0, {0, 2, 10, -3}},
    };
    // The loop runs by index because the position of a row is also the panel entry that the
    // indicator must mark.
    for (int i = 0; i < 5; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.type);
        // Clears the cooldown left by the previous row, which would otherwise refuse this one.
        cs().lastImpAction = -100;
        // The loyal action raises this city from 2 to 3, so the opinion goes back to 2 for each
        // row. The cities at 0, 10 and -3 are expected to stay unchanged by every action.
        cities()[1].opinion = 2;
        items().authority = 15;
        // A full copy, so that a row can check what its action leaves alone as well as what it
        // changes.
        const Items before = items();
        TimeScript::r->totalMonths = 40;
        cs().impAct(c.type);
        EXPECT_EQ(items().authority, before.authority - c.authority);
        EXPECT_EQ(items().foodStockpile, before.foodStockpile + c.food);
        EXPECT_EQ(items().clayStockpile, before.clayStockpile + c.clay);
        EXPECT_EQ(items().stoneStockpile, before.stoneStockpile + c.stone);
        EXPECT_EQ(items().treasury, before.treasury + c.gold);
        EXPECT_EQ(items().axemen, before.axemen + c.axemen);
        EXPECT_EQ(opinions(), c.opinions);
        EXPECT_EQ(cs().lastImpAction, 40);
        EXPECT_TRUE(cs().impActPanel.actionTakenInd.shown);
        EXPECT_EQ(cs().impActPanel.actionTakenInd.entry, i);
        EXPECT_EQ(SoundScript::r->played.back(), "playButtonPress");
    }
}

TEST_F(CityHallTest, ImperialActionsAreRefusedOnCooldownWithoutAuthorityOrRoom) {
    // Four free places are too few for 5 food or for 5 clay and 3 stone. Nothing is delivered in
    // part: the whole action is refused.
    items().stockpileCapacity = static_cast<std::int16_t>(items().currentStockpile + 4);
    const Items before = items();
    cs().impAct("food");
    EXPECT_EQ(infoText(), "Not enough space!");
    cs().impAct("material");
    EXPECT_EQ(infoText(), "Not enough space!");
    // The soldier costs 6 authority, so 5 is just too little.
    items().authority = 5;
    cs().impAct("soldier");
    EXPECT_EQ(infoText(), "Not enough authority!");
    items().authority = before.authority;
    EXPECT_EQ(items().foodStockpile, before.foodStockpile);
    EXPECT_EQ(items().axemen, before.axemen);
    // None of the refusals may start the cooldown, so the month of the last action keeps its
    // starting value.
    EXPECT_EQ(cs().lastImpAction, -100);

    TimeScript::r->totalMonths = 10;
    // Gold needs no storage room: the action succeeds although only four places are still free.
    cs().impAct("money");
    ASSERT_EQ(cs().lastImpAction, 10);
    TimeScript::r->totalMonths = 33;
    cs().impAct("money");
    EXPECT_EQ(infoText(), "Imperial actions are on cooldown!");
    EXPECT_EQ(items().treasury, before.treasury + 30);
    // The action of month 10 blocks month 33, after 23 months, and no longer month 34, after 24.
    TimeScript::r->totalMonths = 34;
    cs().impAct("money");
    EXPECT_EQ(items().treasury, before.treasury + 60);
}

TEST_F(CityHallTest, ImperialPanelShowsTheCooldownAndTogglesWithSounds) {
    TimeScript::r->totalMonths = 50;
    // With false the call toggles the panel, opening it here and closing it at the end. With true
    // it refreshes the title and hides the indicator while the panel stays open.
    cs().openimpActPanel(false);
    EXPECT_TRUE(cs().impActPanel.shown);
    EXPECT_EQ(cs().impActPanel.title, "Imperial actions");
    EXPECT_EQ(cs().impActPanel.entryTints[2], panelTint::white);
    EXPECT_EQ(SoundScript::r->played.back(), "playCommandsPanel");

    // The action redraws the open panel itself, so the cooldown title appears without opening it
    // again.
    cs().impAct("money");
    EXPECT_EQ(cs().impActPanel.title, "Imperial actions<size=28>\n" +
                                          std::string(StandardColors::r->lightGreyTxt) +
                                          "24 months cooldown");
    EXPECT_EQ(cs().impActPanel.entryTints[0], panelTint::greyed);
    EXPECT_TRUE(cs().impActPanel.actionTakenInd.shown);
    EXPECT_EQ(cs().impActPanel.actionTakenInd.entry, 4);

    // The action of month 50 blocks until month 74, leaving one month, which the title must write
    // in the singular.
    TimeScript::r->totalMonths = 73;
    cs().openimpActPanel(true);
    EXPECT_EQ(cs().impActPanel.title, "Imperial actions<size=28>\n" +
                                          std::string(StandardColors::r->lightGreyTxt) +
                                          "1 month cooldown");
    EXPECT_FALSE(cs().impActPanel.actionTakenInd.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playButtonPress");

    cs().openimpActPanel(false);
    EXPECT_FALSE(cs().impActPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playClosePanel");
}

TEST_F(CityHallTest, ANewCityStartsWithoutBuildingsAdvisorsOrCooldowns) {
    ASSERT_TRUE(finishedHall());
    cs().hiredAdvisors = {5, 3, 99};
    // The effects are applied by hand because writing the list of hired advisors doesn't do it.
    // They change the shared catalogue, which the reset has to restore.
    cs().applyAdvisorEffect(5, false);
    cs().applyAdvisorEffect(3, false);
    cs().palaceLevel = 1;
    cs().lastExtraTax = 12;
    cs().lastImpAction = 13;
    cs().selectedAdvisor = 2;
    cs().hasBuiltWarehouse = true;
    cs().cityHallPanel.shown = true;
    cs().bldPanel.shown = true;
    cs().selectedBld = bld::hut;
    // Leaves a hut placement in progress, so that the reset has to end it as well.
    cs().build();
    ASSERT_TRUE(cs().constructing);

    cs().resetValuesForNewCity();
    EXPECT_FALSE(cs().constructing);
    EXPECT_TRUE(cs().placedLbs.empty());
    EXPECT_TRUE(cs().workerPrioList.empty());
    EXPECT_TRUE(cs().bldRenderers.empty());
    EXPECT_TRUE(cs().buildingContainer.empty());
    EXPECT_TRUE(cs().roadContainer.empty());
    // The counters are zeroed but keep their 35 places, because other code indexes them by
    // building type.
    EXPECT_EQ(cs().nrOfBlds, std::vector<std::int16_t>(35, 0));
    EXPECT_EQ(cs().nrOfBldsCompl, std::vector<std::int16_t>(35, 0));
    EXPECT_EQ(cs().hiredAdvisors, (std::vector<std::uint8_t>{99, 99, 99}));
    EXPECT_EQ(cs().palaceId, "");
    EXPECT_FALSE(cs().palaceLb);
    EXPECT_EQ(cs().palaceLevel, 0);
    // Far enough in the past that the 24 months are already over in month 0, so a new city starts
    // without a cooldown.
    EXPECT_EQ(cs().lastExtraTax, -100);
    EXPECT_EQ(cs().lastImpAction, -100);
    EXPECT_EQ(cs().selectedAdvisor, -1);
    EXPECT_FALSE(cs().hasBuiltWarehouse);
    EXPECT_FALSE(cs().cityHallPanel.shown || cs().bldPanel.shown || cs().bldCatPanel.shown);
    EXPECT_EQ(cs().extraTaxAmount, 0);
    // The catalogue is back to its own values.
    EXPECT_EQ(bldType(bld::grainFarm).outputAmount, 6);
    EXPECT_EQ(bldType(bld::abode).constMoney, 10);
    // The finished hall had raised this output to 2, so the value 1 shows that the hall's bonus is
    // undone along with the advisors' effects.
    EXPECT_EQ(bldType(bld::hut).outputAmount, 1);
}

TEST_F(CityHallTest, PaidCityHallActionsAreInTheGoalsBeforeTheSave) {
    struct Case {
        const char* what;
        std::function<void()> pay;
    };
    const Case cases[] = {
        {"expanding", [this] { cs().upgradePalace(); }},
        {"hiring an advisor",
         [this] {
             // Hiring goes through the panel in this order: open a slot, select an advisor, then
             // confirm, and the confirmation completes the payment.
             cs().openAdvisorPanel(0);
             cs().selectAdvisor(0);
             cs().confirmAdvisor();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the city up again for each case, so that the second payment doesn't start with the
        // hall and prices left by the first.
        SetUp();
        auto& campaign = GlobalScript::r->currentCampaign;
        // The episode list is filled before a reference to its goals is taken, since assigning it
        // later would leave that reference dangling.
        campaign.episodes.assign(1, Episode{});
        auto& goals = campaign.episodes[0].goals;
        goals = {Goal(GoalType::treasury, 1000, "1000 gold")};
        ASSERT_TRUE(finishedHall());
        // Brings the goal up to the present treasury. After the payment no further check is called
        // here, so the paying action has to update the goal itself.
        GlobalScript::r->checkgoals();
        const int gold = items().treasury;
        c.pay();
        // Makes sure that something was paid; otherwise the comparison below would hold without
        // any update.
        ASSERT_LT(items().treasury, gold);
        EXPECT_EQ(goals[0].current, items().treasury);
    }
}

}  // namespace
}  // namespace nc
