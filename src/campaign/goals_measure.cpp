/*
 * Turns one campaign goal into a figure and a verdict, read afresh from the managers' live state.
 * measureGoal takes the figure from measuredValue, stores it in `current`, and then picks the rule
 * for `achieved` by the goal's type. Counting goals are met once the figure reaches `target`.
 * Yes/no goals hold a marker in `current` instead, and the three about cities use `target` as an
 * index into the world's city list. Nothing is latched, so measuring again can turn an achieved
 * goal back to unachieved.
 */
#include "campaign/goals_measure.hpp"

#include <cstddef>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// A negative type becomes a huge index through the cast, so the one bounds test covers both ends
// and gives 0.
int completed(int type) {
    const auto& counts = ConstructionScript::r->nrOfBldsCompl;
    const auto t = static_cast<std::size_t>(type);
    return t < counts.size() ? counts[t] : 0;
}

int stock(const char* type) {
    return InventoryScript::r->checkItem(type);
}

// A goal naming a city the world does not have can never hold.
int yesWhen(const Goal& goal, bool (*holds)(const City&)) {
    const auto& cities = WorldScript::r->cities();
    // A negative target wraps to a huge index here, but the && chain below tests the sign and the
    // range before the city is touched.
    const auto index = static_cast<std::size_t>(goal.target);
    const bool yes = goal.target >= 0 && index < cities.size() && holds(cities[index]);
    return yes ? goalYes : goalNo;
}

// The highest completed level wins because each later test overwrites the earlier ones: with
// levels 1 and 3 completed the answer is 3. With none it is goalNo, not 0.
int cityHallLevel() {
    int level = goalNo;
    if (completed(bld::civicCenter) > 0) {
        level = 1;
    }
    if (completed(bld::civicCenterLevel2) > 0) {
        level = 2;
    }
    if (completed(bld::civicCenterLevel3) > 0) {
        level = 3;
    }
    return level;
}

int active(int type) {
    return GlobalScript::r->nrOfActiveBlds(type);
}

int measuredValue(const Goal& goal) {
    const Items& items = InventoryScript::r->items;
    switch (goal.type) {
        case GoalType::finishTut:
            // The step has to equal 18 exactly; a lower or a higher one gives goalNo.
            return TutorialScript::r->currentStep == 18 ? goalYes : goalNo;
        case GoalType::endless:
            return 0;
        case GoalType::treasury:
            return items.treasury;
        case GoalType::foodStock:
            return stock("food");
        case GoalType::woolStock:
            return stock("wool");
        case GoalType::oilStock:
            return stock("oil");
        case GoalType::clayStock:
            return stock("clay");
        case GoalType::stoneStock:
            return stock("stone");
        case GoalType::brickStock:
            return stock("brick");
        case GoalType::copperStock:
            return stock("copper");
        case GoalType::sculptureStock:
            return stock("sculpture");
        case GoalType::populationSize:
            return items.workerSupply;
        case GoalType::authority:
            return items.authority;
        case GoalType::axemenNr:
            return stock("axeman");
        case GoalType::archersNr:
            return stock("archer");
        case GoalType::openTrade:
            return yesWhen(goal, [](const City& c) { return c.canTrade; });
        case GoalType::conquer:
            return yesWhen(goal, [](const City& c) { return c.type == 1; });
        case GoalType::explore:
            return yesWhen(goal, [](const City& c) { return !c.undiscovered; });
        case GoalType::greatProjProg:
            return GlobalScript::r->greatProjProg;
        // The four kinds from here read the completion counts, while those from abodesNr to
        // claypitNr count placed buildings that are active now, so their figure drops when one
        // goes inactive.
        case GoalType::templeNr:
            return completed(bld::temple);
        case GoalType::statueNr:
            return completed(bld::monument);
        case GoalType::impPalaceNr:
            return completed(bld::palace);
        case GoalType::pagodaNr:
            return completed(bld::smallPyramid);
        case GoalType::abodesNr:
            return active(bld::abode);
        case GoalType::farmNr:
            return active(bld::grainFarm);
        case GoalType::towerNr:
            return active(bld::archeryRange);
        case GoalType::copperSmithNr:
            return active(bld::copperMine);
        case GoalType::smelterNr:
            return active(bld::brickyard);
        case GoalType::quarryNr:
            return active(bld::stoneQuarry);
        case GoalType::residenceNr:
            return active(bld::residence);
        case GoalType::barracksNr:
            return active(bld::barracks);
        case GoalType::constCampNr:
            return active(bld::constructionCamp);
        case GoalType::tradeStationNr:
            return active(bld::tradeStation);
        case GoalType::estatesNr:
            return active(bld::mansion);
        case GoalType::potteryWeaveryNr:
            return active(bld::flaxFarm);
        case GoalType::sculptorNr:
            return active(bld::sculptor);
        case GoalType::parkNr:
            return active(bld::park);
        case GoalType::obeliskNr:
            return active(bld::obelisk);
        case GoalType::claypitNr:
            return active(bld::clayPit);
        case GoalType::cityHallLv:
            return cityHallLevel();
    }
    return 0;
}

// Has to list each type whose value is just goalYes or goalNo. One left out would be compared with
// `target` as a number, and -1000 fails against any ordinary target.
bool isYesNo(GoalType type) {
    return type == GoalType::finishTut || type == GoalType::openTrade ||
           type == GoalType::conquer || type == GoalType::explore;
}

}  // namespace

void measureGoal(Goal& goal) {
    goal.current = measuredValue(goal);
    if (goal.type == GoalType::endless) {
        // The measured 0 would meet a target of 0 under the general rule, so an endless goal is
        // refused outright.
        goal.achieved = false;
    } else if (isYesNo(goal.type)) {
        goal.achieved = goal.current == goalYes;
    } else if (goal.type == GoalType::cityHallLv) {
        // Level 2 meets a target of 2 but not of 3. Without a hall `current` is the goalNo marker,
        // which the first test rejects whatever the target.
        goal.achieved = goal.current != goalNo && goal.current >= goal.target;
    } else {
        goal.achieved = goal.current >= goal.target;
    }
}

int GlobalScript::nrOfActiveBlds(int type) const {
    int n = 0;
    for (const auto& lb : ConstructionScript::r->placedLbs) {
        // The whole condition is a bool, added as 0 or 1: the building must be of this type and
        // active.
        n += lb->type == type && lb->active;
    }
    return n;
}

}  // namespace nc
