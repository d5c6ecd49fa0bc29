/*
 * Checks expeditions to unexplored places, from the offer in the panel to the reveal.
 * expeditionInter words the offer, sendExpedition takes 20 gold and 10 food and notes destination
 * and return month in expeditionData, and expeditionReturns uncovers the place, adds authority and
 * clears that data. Only one expedition can be away at a time, so expeditionData is the state that
 * links these calls. It requires an expedition base, and the tutorial shortens the journey from a
 * year to two or three months.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "scene_fixture.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

const std::string red = "<color=#CD6868>";
const std::string lightGrey = "<color=#A0968C>";
// The heading and price that open the panel text in every case, whether or not an expedition can
// go.
const std::string costs =
    "<b>Explore<size=32>\n" + red + "-20 <sprite=8>    -10 <sprite=0></b></color>\n\n";

constexpr int kharga = 5;  // an unexplored oasis of Abdju's world
constexpr int dakhla = 6;  // another

class ExpeditionTest : public test::SceneTest {
  protected:
    WorldScript& world() { return *WorldScript::r; }
    Items& store() { return InventoryScript::r->items; }
    City& cityAt(int i) { return world().cities().at(static_cast<std::size_t>(i)); }

    // Abdju's world in month 40 with an expedition base, plenty in store, Kharga selected.
    void SetUp() override {
        SceneTest::SetUp();
        GlobalScript::r->currentCampaign = *CampaignMaker::r->make("Abdju campaign");
        world().createCities(GlobalScript::r->currentCampaign.cities);
        TimeScript::r->totalMonths = 40;
        // The tutorial changes how long a journey takes, so it is switched off here and the tests
        // that want it turn it on themselves.
        TutorialScript::r->tutorialActive = false;
        setBase(true);
        store().treasury = 100;
        store().foodStockpile = 50;
        store().authority = 15;
        // Panel calls and sendExpedition take no city and work on the selected one, so a place has
        // to be open first.
        world().openCityPanel(kharga);
    }
    // Sets the number of completed bases directly, without building anything.
    static void setBase(bool completed) {
        ConstructionScript::r->nrOfBldsCompl.at(bld::expeditionBase) = completed ? 1 : 0;
    }
    const UIScript::InfoBoxView& infoBox() { return UIScript::r->infoBoxView; }
};

TEST_F(ExpeditionTest, ThePanelSaysWhetherAnExpeditionCanGo) {
    struct Case {
        bool underWay;
        bool base;
        bool tutorial;
        const char* says;
        bool sendShown;
    };
    // An expedition under way outranks a missing base, as the last row shows: it has no base, yet
    // the text speaks of the expedition. The tutorial changes only the length of the journey in
    // the offer.
    const Case cases[] = {
        {false, true, false, "Send an expedition to explore this area\n(will take 1 year).", true},
        {false, true, true, "Send an expedition to explore this area\n(will take 2 -3 months).",
         true},
        {false, false, false, "You need to build an ''Expedition base'' in order to explore.",
         false},
        {true, true, false, "You are already exploring a place, wait for the expedition to return.",
         false},
        {true, false, true, "You are already exploring a place, wait for the expedition to return.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // 99 as destination means that no expedition is away.
        world().expeditionData.destination = c.underWay ? dakhla : 99;
        setBase(c.base);
        TutorialScript::r->tutorialActive = c.tutorial;
        // Starts from the opposite of what is expected, so the check fails if the call leaves the
        // button alone.
        world().cityInterPanel.sendExpeditionButton.shown = !c.sendShown;
        world().expeditionInter();
        EXPECT_EQ(world().cityInterPanel.text, costs + c.says);
        EXPECT_EQ(world().cityInterPanel.sendExpeditionButton.shown, c.sendShown);
    }
}

TEST_F(ExpeditionTest, ARefusedExpeditionSaysWhyAndTakesNothing) {
    struct Case {
        int gold;
        int food;
        bool base;
        bool underWay;
        const char* refusal;
    };
    // The first two rows are one short of the price: 19 of 20 gold and 9 of 10 food. The last two
    // have plenty of both, so the refusal can only come from the missing base or the expedition
    // already away.
    const Case cases[] = {
        {19, 50, true, false, "Not enough gold!"},
        {20, 9, true, false, "Not enough food!"},
        {0, 0, true, false, "Not enough gold!"},  // gold is asked first
        {100, 50, false, false, "You need to build an ''Expedition base'' in order to explore."},
        {100, 50, true, true,
         "You are already exploring a place, wait for the expedition to return."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        store().treasury = c.gold;
        store().foodStockpile = static_cast<std::int16_t>(c.food);
        setBase(c.base);
        const ExpeditionData before{static_cast<std::uint8_t>(c.underWay ? dakhla : 99),
                                    c.underWay ? 52 : -1};
        world().expeditionData = before;
        // The info box keeps its count from case to case, so each case checks that it rose by
        // exactly one.
        const int shown = infoBox().count;
        world().sendExpedition();
        EXPECT_EQ(infoBox().count, shown + 1);
        EXPECT_EQ(infoBox().text, c.refusal);
        EXPECT_EQ(store().treasury, c.gold);
        EXPECT_EQ(store().foodStockpile, c.food);
        // The expedition already on its way must keep its destination and month 52, just as an
        // idle state must stay idle.
        EXPECT_EQ(world().expeditionData, before);
        EXPECT_TRUE(cityAt(kharga).undiscovered);
    }
}

TEST_F(ExpeditionTest, AnExpeditionPaysItsCostsAndIsAwayAYear) {
    // Exactly the price, which must be accepted and leave both at 0.
    store().treasury = 20;
    store().foodStockpile = 10;
    world().cityInterFrame.shown = true;
    world().sendExpedition();
    EXPECT_EQ(store().treasury, 0);
    EXPECT_EQ(store().foodStockpile, 0);
    // Sent in month 40 and due twelve months later, in 52.
    EXPECT_EQ(world().expeditionData, (ExpeditionData{kharga, 52}));
    EXPECT_EQ(world().cityPanel.actions.status, "Waiting for expedition to return");
    EXPECT_FALSE(world().cityPanel.actions.exploreButtonShown);
    EXPECT_FALSE(world().cityInterFrame.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playSendExpedition");

    // Another unexplored place is told that the one expedition is under way.
    world().openCityPanel(dakhla);
    // The explore button is hidden only for the place being explored. Other places keep it, and
    // the refusal comes once their panel is opened.
    EXPECT_TRUE(world().cityPanel.actions.exploreButtonShown);
    world().expeditionInter();
    EXPECT_EQ(world().cityInterPanel.text,
              costs + "You are already exploring a place, wait for the expedition to return.");
}

TEST_F(ExpeditionTest, InTheTutorialAnExpeditionIsBackInTwoOrThreeMonths) {
    TutorialScript::r->tutorialActive = true;
    std::set<int> away;
    for (int seed = 1; seed <= 20; ++seed) {
        // The journey's length is drawn at random, and twenty fixed seeds make both lengths appear
        // in every run.
        platform::Services::r->random().reseed(static_cast<std::uint64_t>(seed));
        // Without this the first expedition would still count as away, and the next would be
        // refused.
        world().expeditionData = ExpeditionData{};
        store().treasury = 20;
        store().foodStockpile = 10;
        world().sendExpedition();
        away.insert(world().expeditionData.returnMonth - 40);
    }
    EXPECT_EQ(away, (std::set<int>{2, 3}));
}

TEST_F(ExpeditionTest, AnExplorationAskedOfAKnownPlaceSendsNobody) {
    world().openCityPanel(2);  // Abu is known
    // The base, gold and food are all there, so only the place being known stops the expedition,
    // and nothing is paid.
    world().sendExpedition();
    EXPECT_EQ(world().expeditionData, ExpeditionData{});
    EXPECT_EQ(store().treasury, 100);
}

TEST_F(ExpeditionTest, TheReturnRevealsThePlace) {
    world().sendExpedition();
    TimeScript::r->totalMonths = 52;
    world().expeditionReturns();

    const City& place = cityAt(kharga);
    EXPECT_FALSE(place.undiscovered);
    const CityIconView& icon = world().citiesContainer.at(kharga);
    EXPECT_EQ(icon.picture, world().oasisIcon);
    EXPECT_EQ(icon.label, "Kharga");
    EXPECT_TRUE(icon.shown);
    // The 15 authority from SetUp plus the reward of 3.
    EXPECT_EQ(store().authority, 18);
    const auto& card = UIScript::r->messages.front();
    EXPECT_EQ(card.title, "Expedition returns!");
    EXPECT_EQ(card.message,
              "After a long and difficult journey our expedition has finally returned, bearing "
              "news of a place called ''Kharga''.");
    EXPECT_EQ(card.effect, "+3 authority <sprite=9>\n" + lightGrey + "15  >>  18");
    EXPECT_EQ(card.indicatorType, 0);
    // Cleared on return, which makes room for the next expedition.
    EXPECT_EQ(world().expeditionData, ExpeditionData{});

    // Still selected, the place shows at once what it is and what it trades in.
    EXPECT_EQ(world().cityPanel.title, "<size=64><b><color=#6E645A>Kharga</color></b></size>\n" +
                                           lightGrey + "Small settlement");
    EXPECT_EQ(world().cityPanel.resourceSlots[0], "clay");  // what Kharga needs
    EXPECT_EQ(world().cityPanel.actions.status, "");
    EXPECT_TRUE(world().cityPanel.actions.diplomacyButtonShown);
}

TEST_F(ExpeditionTest, TheRevealedIconIsThePlacesOwn) {
    struct Case {
        std::uint8_t type;
        std::uint8_t culture;
        // A pointer to a member, so that a row can name the world's icon without needing the world
        // object.
        std::string WorldScript::*picture;
    };
    // For type 3 the culture picks the icon: 3 is Canaanite and 2 Nubian. Types 97 and 99 have
    // icons of their own whatever the culture, so 97 with culture 3 is not shown as Canaanite.
    const Case cases[] = {
        {3, 3, &WorldScript::canaaniteIcon},
        {3, 2, &WorldScript::nubianIcon},
        {97, 3, &WorldScript::distantSouthIcon},
        {99, 0, &WorldScript::distantNorthWestIcon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.culture));
        City& place = cityAt(dakhla);
        place.type = c.type;
        place.culture = c.culture;
        // The return in the pass before has uncovered the place, so it is hidden again.
        place.undiscovered = true;
        // Builds the icons anew from the changed cities; the next checks make sure that the place
        // starts out hidden and without a name.
        world().createCities(world().cities());
        EXPECT_EQ(world().citiesContainer.at(dakhla).picture, world().undiscoveredIcon);
        EXPECT_EQ(world().citiesContainer.at(dakhla).label, "");
        world().expeditionData = {dakhla, 52};
        // The month is still 40 although the return is set for 52: the call does not look at the
        // date, so whoever makes it must decide when the expedition is due.
        world().expeditionReturns();
        EXPECT_EQ(world().citiesContainer.at(dakhla).picture, world().*c.picture);
        EXPECT_EQ(world().citiesContainer.at(dakhla).label, "Dakhla");
    }
    // The panel of another selected place stays as it was.
    EXPECT_EQ(world().currentCityIndex, kharga);
    EXPECT_TRUE(world().cityPanel.actions.exploreButtonShown);
}

TEST_F(ExpeditionTest, ReturningMeetsTheEpisodesExploreGoal) {
    GlobalScript::r->currentCampaign.currentEpisodeIndex = 2;  // "Widening the horizon"
    auto& goals = GlobalScript::r->currentEpisode().goals;
    // These two make sure that the episode's first goal really is to explore Kharga; otherwise the
    // checks below would prove nothing.
    ASSERT_EQ(goals.at(0).type, GoalType::explore);
    ASSERT_EQ(goals.at(0).target, kharga);
    // Checked once before the expedition, so that the later change can be credited to the return.
    GlobalScript::r->checkgoals();
    EXPECT_FALSE(goals[0].achieved);
    world().sendExpedition();
    world().expeditionReturns();
    // The goal is read only after another checkgoals, since that call is what marks goals as
    // achieved.
    GlobalScript::r->checkgoals();
    EXPECT_TRUE(goals[0].achieved);
    EXPECT_FALSE(goals[1].achieved);  // Dakhla is still unexplored
}

TEST_F(ExpeditionTest, WithNoExpeditionNothingReturns) {
    // Counted beforehand, because only the difference matters: no card may be added and no
    // authority given.
    const int cards = static_cast<int>(UIScript::r->messages.size());
    world().expeditionReturns();
    EXPECT_EQ(static_cast<int>(UIScript::r->messages.size()), cards);
    EXPECT_EQ(store().authority, 15);
}

}  // namespace
}  // namespace nc
