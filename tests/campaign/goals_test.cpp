/*
 * Checks how goals are measured, shown and announced. Each test sets the store, the cities or the
 * building counts, installs a goal list and calls checkgoals, which writes current and achieved
 * into the goals and updates the header, the status column, the banner and epDone. State carries
 * over from one evaluation to the next, and several tests rely on that to show what is announced
 * again and what is not.
 */
#include <functional>

#include "campaign/goals_fixture.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {
namespace {

using test::GoalsTest;
using enum GoalType;

// One row of a table: an optional step that prepares the state, then the goal's type and target
// and the values expected after measuring. Yes or no goals expect -1000 for yes and -2000 for no
// in current.
struct MeasureCase {
    GoalType type;
    int target;
    std::function<void()> setUp;
    int current;
    bool achieved;
};

// A free function, because the tables' lambdas capture nothing and so cannot reach the fixture's
// members.
Items& store() {
    return InventoryScript::r->items;
}

City& world(int i) {
    // The checked access throws for an index outside the world, so rows that test such an index
    // have no setUp.
    return WorldScript::r->cities().at(static_cast<std::size_t>(i));
}

class GoalMeasureTest : public GoalsTest {
  protected:
    void check(const std::vector<MeasureCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.type));
            // Rows run in order on one scene and nothing is undone between them, so a change made
            // by one row still holds for the rows after it.
            if (c.setUp) {
                c.setUp();
            }
            // A new Goal for each row keeps an earlier achieved flag from leaking into the next.
            setGoals({Goal(c.type, c.target, "goal")});
            global().checkgoals();
            EXPECT_EQ(goals()[0].current, c.current);
            EXPECT_EQ(goals()[0].achieved, c.achieved);
        }
    }
};

TEST_F(GoalMeasureTest, StoreGoalsMeasureTheStoreAgainstTheirTarget) {
    // Reaching the target exactly is enough: 1000 gold meets 1000 but not 1001, and an oil target
    // of 0 is met by an empty store. The endless goal is the exception and stays unmet even at 0
    // against 0. Rows without a setUp use the amounts the fixture starts with.
    check({
        {treasury, 1000, nullptr, 1000, true},
        {treasury, 1001, nullptr, 1000, false},
        {foodStock, 8, [] { store().foodStockpile = 7; }, 7, false},
        {clayStock, 100, nullptr, 100, true},
        {stoneStock, 100, nullptr, 100, true},
        {brickStock, 101, nullptr, 100, false},
        {copperStock, 1, [] { store().copperStockpile = 3; }, 3, true},
        {sculptureStock, 20, nullptr, 20, true},
        {woolStock, 1, nullptr, 0, false},
        {oilStock, 0, nullptr, 0, true},
        {populationSize, 5, [] { store().workerSupply = 5; }, 5, true},
        {authority, 16, [] { store().authority = 15; }, 15, false},
        {axemenNr, 2, [] { store().axemen = 2; }, 2, true},
        {archersNr, 1, nullptr, 0, false},
        {greatProjProg, 50, [] { GlobalScript::r->greatProjProg = 40; }, 40, false},
        {endless, 0, nullptr, 0, false},
    });
}

TEST_F(GoalMeasureTest, YesNoGoalsUseTheMarkersAndACityOutsideTheWorldIsNo) {
    // For trade, conquest and exploration the target is a city's index, not an amount, so current
    // is never compared with it: -1000 counts as achieved against a target of 1. Conquest needs
    // type 1, and type 3 is not enough. Indexes 9 and -1 name no city and give no.
    check({
        {openTrade, 1, nullptr, -2000, false},
        {openTrade, 1, [] { world(1).canTrade = true; }, -1000, true},
        {conquer, 2, [] { world(2).type = 3; }, -2000, false},
        {conquer, 2, [] { world(2).type = 1; }, -1000, true},
        {explore, 3, [] { world(3).undiscovered = true; }, -2000, false},
        {explore, 3, [] { world(3).undiscovered = false; }, -1000, true},
        {explore, 9, nullptr, -2000, false},
        {conquer, -1, nullptr, -2000, false},
        {finishTut, 0, [] { TutorialScript::r->currentStep = 17; }, -2000, false},
        {finishTut, 0, [] { TutorialScript::r->currentStep = 18; }, -1000, true},
    });
}

TEST_F(GoalMeasureTest, BuildingGoalsCountActiveOrCompletedBuildingsOfTheirType) {
    // The goal names do not always match the building they count, so this table is the rule:
    // towerNr counts archery ranges, smelterNr brickyards and potteryWeaveryNr flax farms.
    const std::vector<std::pair<GoalType, int>> activeTypes = {{abodesNr, bld::abode},
                                                               {farmNr, bld::grainFarm},
                                                               {towerNr, bld::archeryRange},
                                                               {copperSmithNr, bld::copperMine},
                                                               {smelterNr, bld::brickyard},
                                                               {quarryNr, bld::stoneQuarry},
                                                               {residenceNr, bld::residence},
                                                               {barracksNr, bld::barracks},
                                                               {constCampNr, bld::constructionCamp},
                                                               {tradeStationNr, bld::tradeStation},
                                                               {estatesNr, bld::mansion},
                                                               {potteryWeaveryNr, bld::flaxFarm},
                                                               {sculptorNr, bld::sculptor},
                                                               {parkNr, bld::park},
                                                               {obeliskNr, bld::obelisk},
                                                               {claypitNr, bld::clayPit}};
    for (const auto& [goal, type] : activeTypes) {
        SCOPED_TRACE(type);
        // Records of the previous type would otherwise stay and add to the counts.
        cs().placedLbs.clear();
        building(type, true);
        building(type, true);
        building(type, false);
        // An active building of another type must not count. It is an abode, except when abodes
        // themselves are measured, where a residence takes its place. Of the four records only two
        // then count.
        building(type == bld::abode ? bld::residence : bld::abode, true);
        check({{goal, 2, nullptr, 2, true}, {goal, 3, nullptr, 2, false}});
    }
    // These goals read the count of completed buildings and need no placed record.
    const std::vector<std::pair<GoalType, int>> completedTypes = {{templeNr, bld::temple},
                                                                  {statueNr, bld::monument},
                                                                  {impPalaceNr, bld::palace},
                                                                  {pagodaNr, bld::smallPyramid}};
    for (const auto& [goal, type] : completedTypes) {
        SCOPED_TRACE(type);
        completed(type, 3);
        check({{goal, 3, nullptr, 3, true}, {goal, 4, nullptr, 3, false}});
        // Takes the count back so that it cannot affect a later case.
        completed(type, 0);
    }
}

TEST_F(GoalsTest, TheCivicCenterGoalReadsTheHighestLevelStanding) {
    struct Case {
        std::vector<int> halls;
        int target;
        int current;
        bool achieved;
        std::string line;
    };
    // Each level is a building type of its own and the highest one completed gives the number, so
    // level 3 alone meets a target of 2. With no civic center, current holds the no marker and the
    // line reads None.
    const std::vector<Case> cases = {
        {{}, 1, -2000, false, "None   " + no()},
        {{bld::civicCenter}, 2, 1, false, "Lvl  1   " + no()},
        {{bld::civicCenter, bld::civicCenterLevel2}, 2, 2, true, "Lvl  2   " + yes()},
        {{bld::civicCenterLevel3}, 2, 3, true, "Lvl  3   " + yes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // The counts outlive a case, so all levels are cleared before this one's are set.
        for (const int type : bld::civicCenterLevels) {
            completed(type, 0);
        }
        for (const int type : c.halls) {
            completed(type, 1);
        }
        setGoals({Goal(cityHallLv, c.target, "Level 2 civic center")});
        global().checkgoals();
        EXPECT_EQ(goals()[0].current, c.current);
        EXPECT_EQ(goals()[0].achieved, c.achieved);
        EXPECT_EQ(view().status, c.line);
    }
}

TEST_F(GoalsTest, TheStatusColumnHasALinePerGoalAndTheHeaderSaysGoals) {
    items().workerSupply = 3;
    city(1).canTrade = true;
    global().greatProjProg = 100;
    setGoals({Goal(populationSize, 5, "5  citizens"), Goal(openTrade, 1, "Trade"),
              Goal(explore, 2, "Explore"), Goal(greatProjProg, 100, "Great project  100%")});
    city(2).undiscovered = true;
    global().checkgoals();
    // Each goal gives its value, three spaces and its mark, in list order. Amounts are shown as
    // numbers, city goals as Yes or No and the great project with a percent sign.
    EXPECT_EQ(view().status, "3   " + no() + "Yes   " + yes() + "No   " + no() + "100%   " + yes());
    EXPECT_EQ(view().header, "Goals");
    EXPECT_FALSE(global().epDone);
}

TEST_F(GoalsTest, AllGoalsMetAnnouncesOnceAndLatchesUntilAGoalIsLost) {
    setGoals({Goal(treasury, 500, "500 gold")});
    global().checkgoals();
    EXPECT_TRUE(global().epDone);
    EXPECT_TRUE(global().epComplIndicator.shown);
    EXPECT_EQ(banner().text, "All goals have been achieved!");
    EXPECT_EQ(view().header,
              std::string("Goals   ") + StandardColors::r->goodGreenTxt + "all done!");
    EXPECT_EQ(SoundScript::r->played.back(), "playEpisodeComplete");

    // The number of showings is kept because the text alone cannot tell a repeated banner from the
    // old one still standing.
    const int showings = banner().showings;
    global().checkgoals();
    EXPECT_EQ(banner().showings, showings);

    // Falling below 500 releases the latch and hides the indicator, which is what lets the next
    // success be announced again.
    items().treasury = 100;
    global().checkgoals();
    EXPECT_FALSE(global().epDone);
    EXPECT_FALSE(global().epComplIndicator.shown);
    EXPECT_EQ(view().header, "Goals");
    EXPECT_EQ(banner().showings, showings);  // a loss is never announced

    items().treasury = 600;
    global().checkgoals();
    EXPECT_EQ(banner().showings, showings + 1);
    EXPECT_TRUE(global().epDone);
}

TEST_F(GoalsTest, ADisloyalCityBlocksTheEpisodeAndTurnsTheHeaderRed) {
    const std::string red = StandardColors::r->badRedTxt;
    struct Case {
        int type;
        std::string header;
    };
    for (const auto& c :
         std::vector<Case>{{2, "Goals   " + red + "all Egyptian cities must be loyal!"},
                           {4, "Goals   " + red + "you can't be controlled by a foreign power!"}}) {
        // Types 2 and 4 both block the episode, each with its own warning, although the only goal
        // is met.
        city(2).type = static_cast<std::uint8_t>(c.type);
        setGoals({Goal(treasury, 500, "500 gold")});
        global().checkgoals();
        EXPECT_EQ(view().header, c.header);
        EXPECT_FALSE(global().epDone);
        EXPECT_TRUE(goals()[0].achieved);
        EXPECT_NE(banner().text, "All goals have been achieved!");
    }
    // The first disloyal city in world order names the warning.
    city(1).type = 2;
    // City 2 still has type 4 from the loop's last case, so both warnings apply and city 1 wins by
    // its lower index.
    global().checkgoals();
    EXPECT_EQ(view().header, "Goals   " + red + "all Egyptian cities must be loyal!");
}

TEST_F(GoalsTest, ASandboxKeepsItsHeaderEmptyAndNeverFinishes) {
    setGoals({Goal(endless, 0, ""), Goal(treasury, 500, "500 gold")});
    city(3).type = 2;
    global().checkgoals();
    EXPECT_EQ(view().header, "");
    // The endless goal gets no line in the status column, yet it counts in the banner's total of
    // 2.
    EXPECT_EQ(view().status, "1000   " + yes());
    EXPECT_FALSE(global().epDone);
    EXPECT_EQ(banner().text, "1 / 2  goals achieved!");
}

TEST_F(GoalsTest, GoalsMetInABattleMonthWaitForAnEvaluationOutsideIt) {
    // A battle in the present month holds back the banner, the indicator and epDone, even though
    // 1000 gold meets the goal.
    WorldScript::r->conflictData.battleMonth = TimeScript::r->totalMonths;
    setGoals({Goal(treasury, 500, "500 gold")});
    global().checkgoals();
    EXPECT_FALSE(global().epDone);
    EXPECT_FALSE(global().epComplIndicator.shown);
    EXPECT_EQ(banner().showings, 0);
    EXPECT_EQ(view().header, "Goals");

    WorldScript::r->conflictData.battleMonth = -1;
    // The blocked evaluation must leave no latch behind, or this one would stay silent.
    global().checkgoals();
    EXPECT_TRUE(global().epDone);
    EXPECT_EQ(banner().text, "All goals have been achieved!");
}

TEST_F(GoalsTest, ProgressIsAnnouncedOnlyOnARiseAndNotInTheEpisodesFirstMonth) {
    setGoals({Goal(treasury, 500, "500 gold"), Goal(authority, 20, "20 authority"),
              Goal(populationSize, 5, "5 citizens")});
    items().treasury = 0;
    items().authority = 0;
    episode().epStartMonth = TimeScript::r->totalMonths;
    items().treasury = 600;
    items().authority = 30;
    // Two of the three goals are met here, but the episode is in its first month, so the banner
    // stays quiet.
    global().checkgoals();
    EXPECT_EQ(banner().showings, 0);

    items().workerSupply = 5;
    // Completing the whole list is announced even in the first month.
    global().checkgoals();
    EXPECT_EQ(banner().text, "All goals have been achieved!");
    EXPECT_EQ(banner().showings, 1);

    // One month after the start is enough for progress to be announced.
    episode().epStartMonth = TimeScript::r->totalMonths - 1;
    items().workerSupply = 0;
    items().authority = 0;
    // The count falls from 3 to 1, and a fall shows nothing. It also sets the base from which the
    // next rise, to 2, is noticed.
    global().checkgoals();
    EXPECT_EQ(banner().showings, 1);
    items().authority = 30;
    global().checkgoals();
    EXPECT_EQ(banner().text, "2 / 3  goals achieved!");
    EXPECT_EQ(banner().showings, 2);
}

TEST_F(GoalsTest, ACompletedCampaignClearsTheGoalsArea) {
    setGoals({Goal(treasury, 500, "500 gold")});
    // The list is filled by hand so that its clearing can be seen.
    global().episodeGoals.list = "500 gold\n";
    global().currentCampaign.completed = true;
    global().checkgoals();
    EXPECT_EQ(view().header, "");
    EXPECT_EQ(view().list, "");
    EXPECT_EQ(view().status, "");
    EXPECT_FALSE(global().epDone);
}

TEST_F(GoalsTest, AnEpisodeWithoutGoalsIsNeverDone) {
    setGoals({});
    // With an empty list no goal is unmet, so this case needs its own rule to keep the episode
    // from finishing at once.
    global().checkgoals();
    EXPECT_FALSE(global().epDone);
    EXPECT_EQ(banner().showings, 0);
    EXPECT_EQ(view().header, "");
}

TEST_F(GoalsTest, TheMonthRollMeasuresTheGoals) {
    setGoals({Goal(treasury, 500, "500 gold")});
    // No direct call to checkgoals here: the clock alone has to bring the evaluation about.
    months(1);
    EXPECT_TRUE(goals()[0].achieved);
    EXPECT_TRUE(global().epDone);
}

}  // namespace
}  // namespace nc
