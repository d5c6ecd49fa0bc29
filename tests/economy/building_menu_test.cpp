/*
 * Checks the building menu: the text shown for a chosen type, its cost list, the blocker over the
 * build button, the category tabs, and the swap between the menu and the corner buttons. selectBld
 * is the centre of it, filling bldInfo and setting the blocker from the state of the city, so the
 * tests first arrange stocks, sites or flags and then select. Other paths touch the same view: the
 * store redraws the cost when a stock changes, and openCat clears it when the tab changes. The
 * tutorial step limits which tabs and corner buttons are available.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "campaign/global_script.hpp"
#include "economy_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Opening tags of the rich text, compared literally. Red goes with drawbacks and missing
// materials, green with benefits and materials in stock, grey with conditions on the place.
const std::string red = "<color=#CD6868>";
const std::string green = "<color=#5A9642>";
const std::string grey = "<color=#A0968C>";

class BuildingMenuTest : public test::EconomyTest {
  protected:
    // Refers to the live view, which each selectBld rewrites in place.
    const BldInfoView& info() { return cs().bldInfo; }
    // Gives the map n deposits of one kind, numbered from 0 so that their names differ.
    void addSites(const std::string& kind, int n) {
        for (int i = 0; i < n; ++i) {
            cs().cityScene.sites.push_back({kind, kind + std::to_string(i), {}});
        }
    }
};

TEST_F(BuildingMenuTest, TypeInformationNamesEffectsOutputAndTime) {
    // The expected texts are exact, including double spaces and line breaks, so a change in the
    // layout of the menu has to be repeated here.
    struct Case {
        int type;
        std::string title;
        std::string description;
        std::string time;
    };
    // The sprite numbers stand for goods: 0 to 2 are food, linnen and pottery, 3 clay, 4 brick, 5
    // stone, 7 sculptures and 8 gold. The cases cover housing, producers with and without inputs,
    // and types with a fixed text. The word "worker" is singular for 1 and plural for 0.
    const Case cases[] = {
        {bld::hut, "<b>Hut</b><size=29>\n+1  worker      " + red + "-2 <sprite=9>",
         "+1 <sprite=8> / 12 m\n<size=29>Consumes  1 <sprite=0>", "2\nmonths"},
        {bld::abode, "<b>Abode</b><size=29>\n+1  worker",
         "+3 <sprite=8> / 12 m\n<size=29>Consumes  1 <sprite=0>   1 <sprite=1>", "3\nmonths"},
        {bld::mansion,
         "<b>Mansion</b><size=29>\n+1  worker      " + green + "+8 <sprite=9>" + grey +
             "\nNeeds fancy area",
         "+7 <sprite=8> / 12 m\n<size=29>Consumes  1 <sprite=0>   1 <sprite=1>   1 <sprite=2>",
         "5\nmonths"},
        {bld::temple,
         "<b>Temple</b><size=29>" + green + "\nCreates a fancy area" + green + "\n+8 <sprite=9>",
         "Allows temple events to happen", "10\nmonths"},
        {bld::warehouse, "<b>Warehouse</b><size=29>" + green + "\n+20  storage space",
         "Makes it possible to throw away resources", "3\nmonths"},
        {bld::well, "<b>Well</b><size=29>" + grey + "\nCan't be in desert", "Distributes water",
         "3\nmonths"},
        {bld::stoneQuarry, "<b>Stone quarry</b><size=29>" + grey + "\nMust be at stone deposit",
         "+4 <sprite=5> / 12 m\nNeeds  1  worker", "3\nmonths"},
        {bld::fishery, "<b>Fishery</b><size=29>" + grey + "\nMust be next to water",
         "+4 <sprite=0> / 12 m\nNeeds  1  worker", "2\nmonths"},
        {bld::sculptor, "<b>Sculptor</b><size=29>",
         "2 <sprite=5>  1 <sprite=6>   >>    1 <sprite=7> / 10 m\nNeeds  1  worker", "4\nmonths"},
        {bld::barracks, "<b>Barracks</b><size=29>",
         "2 <sprite=6>  10 <sprite=8>   >>    1 <sprite=10> / 12 m\nNeeds  0  workers",
         "4\nmonths"},
        {bld::constructionCamp, "<b>Construction camp</b><size=29>",
         "<size=29>1 <sprite=4>  1 <sprite=5>   >>    1  <sprite=13> / 8 m\nNeeds  1  worker",
         "5\nmonths"},
        {bld::market, "<b>Market</b><size=29>",
         "Distributes food <sprite=0>\n linnen <sprite=1> and pottery <sprite=2>", "2\nmonths"},
        {bld::palm, "<b>Palm</b><size=29>", "Decoration", "0\nmonths"},
        {bld::expeditionBase, "<b>Expedition base</b><size=29>",
         "Enables expeditions to faraway places", "6\nmonths"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The view is not reset between cases, so text left from the previous type would fail the
        // comparison.
        cs().selectBld(c.type);
        EXPECT_EQ(info().title.text, c.title);
        EXPECT_EQ(info().description.text, c.description);
        EXPECT_EQ(info().constTime.text, c.time);
        EXPECT_TRUE(info().title.shown && info().cost.shown && info().buildButton.shown);
        EXPECT_EQ(cs().selectedBld, c.type);
    }
}

TEST_F(BuildingMenuTest, ConstructionCostMarksWhatTheCityLacks) {
    // One short of the 25 stone a temple needs, so that line alone turns red and gets an x.
    // Materials the type does not use have no line, and the colour is closed before the number.
    items().stoneStockpile = 24;
    cs().selectBld(bld::temple);  // 40 gold, 20 brick, 25 stone, 3 sculptures
    EXPECT_EQ(info().cost.text, "Construction" + green + "\n•  </color>40  <sprite=8>" + green +
                                    "\n•  </color>20  <sprite=4>" + red +
                                    "\nx  </color>25  <sprite=5>" + green +
                                    "\n•  </color>3  <sprite=7>");

    cs().selectBld(bld::warehouse);
    EXPECT_EQ(info().cost.text, "Construction\n<size=28>First one is free");
    // The free first warehouse depends on this flag, and the usual list comes back once it is set.
    cs().hasBuiltWarehouse = true;
    cs().selectBld(bld::warehouse);
    EXPECT_EQ(info().cost.text, "Construction" + green + "\n•  </color>10  <sprite=8>" + green +
                                    "\n•  </color>6  <sprite=3>" + green +
                                    "\n•  </color>3  <sprite=4>");

    // Free mode replaces the whole list, even though the stone is still one short.
    GlobalScript::r->freeMode = true;
    cs().selectBld(bld::temple);
    EXPECT_EQ(info().cost.text, "Construction\n<size=28>" + green + "Free mode!");
}

TEST_F(BuildingMenuTest, TheStoreRedrawsTheCostOfTheTypeChosenInTheOpenMenu) {
    // The menu has to be open and a type chosen, as this is the case in which a stock change
    // redraws the cost.
    cs().openBldCatPanel();
    cs().selectBld(bld::hut);  // 5 gold, 4 clay
    // The change is a difference, so subtracting the whole treasury and adding 4 leaves 4, one
    // below the hut's price. selectBld is not called again, so the new text comes from the store.
    InventoryScript::r->changeTreasury(-items().treasury + 4, true);
    EXPECT_EQ(info().cost.text, "Construction" + red + "\nx  </color>5  <sprite=8>" + green +
                                    "\n•  </color>4  <sprite=3>");
    // Leaves 3 clay against the 4 needed, by the same sum. A search is enough here, as the gold
    // line was compared above.
    InventoryScript::r->changeStockpile("clay", -items().clayStockpile + 3, true);
    EXPECT_NE(info().cost.text.find(red + "\nx  </color>4  <sprite=3>"), std::string::npos);
}

// Three kinds of rule are covered: deposits compared with the buildings already on them, types
// allowed once, and the camp, which needs a great project. Having no deposits and having none left
// give different messages.
TEST_F(BuildingMenuTest, TheBlockerCoversTypesThatMayNotBeBuilt) {
    struct Case {
        const char* what;
        int type;
        int stoneSites;
        int copperSites;
        int alreadyPlaced;  // of the type itself
        bool greatProject;
        const char* blocker;  // empty: none
    };
    const Case cases[] = {
        {"a quarry on a map without stone", bld::stoneQuarry, 0, 0, 0, false,
         "No quarry locations!"},
        {"a quarry with a free site", bld::stoneQuarry, 2, 0, 1, false, ""},
        {"a quarry on every site", bld::stoneQuarry, 1, 0, 1, false, "No quarry locations left!"},
        {"a mine without copper", bld::copperMine, 0, 0, 0, false, "No copper deposits!"},
        {"a mine on every deposit", bld::copperMine, 0, 2, 2, false, "No copper deposits left!"},
        {"a mine with a free deposit", bld::copperMine, 0, 1, 0, false, ""},
        {"a second palace", bld::palace, 0, 0, 1, false, "Only  1  allowed"},
        {"a second expedition base", bld::expeditionBase, 0, 0, 1, false, "Only  1  allowed"},
        {"the first expedition base", bld::expeditionBase, 0, 0, 0, false, ""},
        {"a camp without a project", bld::constructionCamp, 0, 0, 0, false,
         "No great projects to build!"},
        {"a camp while a project rises", bld::constructionCamp, 0, 0, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the city anew for each case, since sites and placed buildings would otherwise add
        // up from one case to the next.
        SetUp();
        addSites("stone", c.stoneSites);
        addSites("copper", c.copperSites);
        for (int i = 0; i < c.alreadyPlaced; ++i) {
            // The positions 2, 6 and so on lie four apart, so the placed buildings do not share
            // one.
            site(c.type, 2 + 4 * i, 2, 3);
        }
        GlobalScript::r->canBuildGreatProject = c.greatProject;
        // Asks the rule directly first, so a failure shows whether the rule or its display is
        // wrong. An empty text means that the type may be built.
        EXPECT_EQ(cs().buildButtonBlocker(c.type), c.blocker);
        // A stale blocker from an earlier choice: selectBld must hide or replace it, not just show
        // new ones.
        cs().setBuildButtonBlocker("left over");
        cs().selectBld(c.type);
        EXPECT_EQ(cs().buildBlocker.shown, *c.blocker != '\0');
        if (*c.blocker != '\0') {
            EXPECT_EQ(cs().buildBlocker.text, c.blocker);
        }
    }
}

TEST_F(BuildingMenuTest, ASecondCivicCenterIsBlockedWhileTheFirstIsStillASite) {
    cs().selectBld(bld::civicCenter);
    EXPECT_FALSE(cs().buildBlocker.shown);
    // The site counts towards the limit before it is finished; otherwise a second one could be
    // started during the construction.
    site(bld::civicCenter, 5, 5, 6);
    cs().selectBld(bld::civicCenter);
    EXPECT_TRUE(cs().buildBlocker.shown);
    EXPECT_EQ(cs().buildBlocker.text, "Only  1  allowed");
}

TEST_F(BuildingMenuTest, CategoryTabsTintAndTitleTheMenu) {
    struct Case {
        int cat;
        const char* title;
        Color32 tint;
    };
    const Case cases[] = {{0, "Housing", {195, 135, 105, 55}},
                          {1, "Production", {135, 195, 130, 60}},
                          {2, "Administration", {195, 170, 75, 60}},
                          {3, "Culture", {170, 135, 200, 60}}};
    for (const auto& c : cases) {
        cs().openCat(c.cat);
        EXPECT_EQ(cs().bldCatPanel.title, c.title);
        EXPECT_EQ(cs().bldCatPanel.tint, c.tint);
        EXPECT_EQ(cs().currentCat, c.cat);
        for (int i = 0; i < 4; ++i) {
            // Exactly one category is visible at a time, so opening a tab must also hide the one
            // before it.
            EXPECT_EQ(cs().bldCatPanel.categories[static_cast<std::size_t>(i)].shown, i == c.cat);
        }
    }
}

TEST_F(BuildingMenuTest, ChangingCategoryDropsTheChosenTypesInformation) {
    cs().openCat(0);
    // The highlight and the information are set by separate calls, so both are needed to see that
    // a change of tab clears both.
    cs().bldIconPop(bld::hut);
    cs().selectBld(bld::hut);
    // Shows the blocker by hand, so that its disappearance below is a real change.
    cs().setBuildButtonBlocker("x");
    cs().openCat(0);  // the same tab keeps it
    EXPECT_TRUE(info().title.shown);
    EXPECT_EQ(cs().selectedBldImage, bld::hut);

    cs().openCat(1);
    EXPECT_FALSE(info().title.shown || info().cost.shown || info().description.shown ||
                 info().constTime.shown || info().buildButton.shown);
    EXPECT_FALSE(cs().buildBlocker.shown);
    EXPECT_EQ(cs().selectedBldImage, noSelection);
    const auto& hut = cs().bldCatPanel.categories[0].buttons[0];
    EXPECT_EQ(hut.type, bld::hut);
    // Scale 1 and alpha 120 are the look of a button at rest, so the highlight was taken off as
    // well, not just forgotten in selectedBldImage.
    EXPECT_FLOAT_EQ(hut.scale, 1);
    EXPECT_EQ(hut.alpha, 120);
}

TEST_F(BuildingMenuTest, TheHighlightMovesToThePressedButton) {
    cs().bldIconPop(bld::market);
    // Highlighting a second button must first put the other one back to rest, so at most one of
    // the two stands out.
    cs().bldIconPop(bld::well);
    const auto& housing = cs().bldCatPanel.categories[0].buttons;
    EXPECT_FLOAT_EQ(housing[5].scale, 1);  // market
    EXPECT_EQ(housing[5].alpha, 120);
    EXPECT_FLOAT_EQ(housing[4].scale, 1.1f);  // well
    EXPECT_EQ(housing[4].alpha, 255);
    cs().resetBldIconPop();
    EXPECT_FLOAT_EQ(housing[4].scale, 1);
    EXPECT_EQ(housing[4].alpha, 120);
}

TEST_F(BuildingMenuTest, TheTutorialKeepsLaterCategoriesShutAtFirst) {
    auto& tutorial = *TutorialScript::r;
    tutorial.tutorialActive = true;
    tutorial.currentStep = 3;
    // Category 0 is open to the player at step 3. The refused request for category 2 then has to
    // leave it current, and from step 4 the same request goes through.
    cs().openCat(0);
    cs().openCat(2);
    EXPECT_EQ(cs().currentCat, 0);
    tutorial.currentStep = 4;
    cs().openCat(2);
    EXPECT_EQ(cs().currentCat, 2);
}

TEST_F(BuildingMenuTest, OpeningAndClosingTheMenuSwapsTheCornerButtons) {
    auto& corner = WorldScript::r->cornerUI;
    const LbRef hut = stand(bld::hut, 5, 5);
    // The building panel, the resource panel and a chosen type are set up first, so that opening
    // the menu has something to hide.
    cs().currentLb = hut;
    cs().displayBldPanel();
    cs().resourcePanel.shown = true;
    cs().selectBld(bld::hut);
    // Emptied so that any text found after opening proves that the menu redrew the cost.
    cs().bldInfo.cost.text.clear();

    cs().openBldCatPanel();
    EXPECT_TRUE(cs().bldCatPanel.shown && cs().bldCatPanel.closeButtonShown);
    EXPECT_FALSE(corner.worldButtonShown || corner.buildButtonShown);
    EXPECT_FALSE(cs().bldPanel.shown || cs().resourcePanel.shown || cs().bldInd.shown);
    EXPECT_FALSE(cs().bldInfo.cost.text.empty());

    // Drops the sounds of the preparation, so the whole list can be compared with the single
    // closing sound.
    SoundScript::r->played.clear();
    cs().closeBldCatPanel(true);
    EXPECT_FALSE(cs().bldCatPanel.shown || cs().bldCatPanel.closeButtonShown);
    EXPECT_TRUE(corner.worldButtonShown && corner.buildButtonShown);
    EXPECT_EQ(SoundScript::r->played, std::vector<std::string>{"playClosePanel"});
    // Closing a shut menu returns without a second sound, so callers may close it without checking
    // whether it is open.
    cs().closeBldCatPanel(true);  // already shut: nothing
    EXPECT_EQ(SoundScript::r->played.size(), 1u);

    // Early in the tutorial the world map button stays away; once the steps have opened it,
    // the menu brings it back, as the gift and the trade ask for the world map.
    TutorialScript::r->tutorialActive = true;
    // The two steps lie on either side of the boundary: at 8 closing brings back just the build
    // button, and from 9 the world map button as well.
    for (const auto& [step, worldButton] : {std::pair{8, false}, std::pair{9, true}}) {
        TutorialScript::r->currentStep = step;
        cs().openBldCatPanel();
        cs().closeBldCatPanel(false);
        EXPECT_EQ(corner.worldButtonShown, worldButton) << step;
        EXPECT_TRUE(corner.buildButtonShown);
    }
    // Still one sound: closing with false is silent, and so is opening the menu.
    EXPECT_EQ(SoundScript::r->played.size(), 1u);
}

}  // namespace
}  // namespace nc
