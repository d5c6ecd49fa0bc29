/*
 * Judges the finished households month by month: people leave when discontent lasts too long, and
 * others move in once the city can serve them. settleHousehold drives this. For an occupied house,
 * checkHappiness turns the list from unmetNeeds into a score and a count of months, which leavesAt
 * then tests; for an empty one, reoccupyBar looks for the first obstacle. abandonHousehold and
 * reoccupy mirror each other in walker, authority and activity. quickGive fills empty stocks
 * outside that judgement, and updateBldPops brings the alerts in line with the state left behind.
 */
#include <algorithm>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/monthly_update.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// Caps the count of unhappy months. It must stay at or above abandonAfter, or the count could
// never reach the point of leaving.
constexpr std::uint8_t unhappyTimeLimit = 10;
constexpr std::uint8_t abandonAfter = 6;           // months of unhappiness or idleness
constexpr int episodeMonthsBeforeAbandoning = 12;  // a new episode gives its people a year

ConstructionScript& city() {
    return *ConstructionScript::r;
}

bool wantsFancyLiving(int type) {
    return type == bld::residence || type == bld::mansion;
}

// In an episode begun in month 24 nobody leaves before month 36, and while the tutorial is active
// nobody leaves at all.
bool abandoningAllowed(int month) {
    const int episodeAge = month - GlobalScript::r->currentEpisode().epStartMonth;
    return episodeAge >= episodeMonthsBeforeAbandoning && !TutorialScript::r->tutorialActive;
}

void abandonHousehold(LocalBuilding& lb) {
    // reoccupy does not touch these two, so clearing them here lets the next people start without
    // the old discontent.
    lb.unhappy = 0;
    lb.unhappyTime = 0;
    lb.abandon = 1;
    lb.storedProduce = 0;  // the uncollected taxes leave with the people
    UIScript::r->removeCollectPop(lb);
    WalkerScript::r->removeWalker(lb);
    // This clears `active`, which sends the house down the other branch of settleHousehold from
    // the next month on.
    city().onOffBld(lb, false);
    InventoryScript::r->changeAuthority(-city().abandonAuthorityEffect, false);
}

// Gives back the authority the departure cost and fills each stock the house uses for one unit of
// the good. It does not look whether the goods are there: reoccupyBar must have found no obstacle
// first.
void reoccupy(LocalBuilding& lb) {
    auto& store = *InventoryScript::r;
    lb.abandon = 0;
    WalkerScript::r->newWalker(lb);
    city().onOffBld(lb, true);
    store.changeAuthority(city().abandonAuthorityEffect, false);
    for (const Good* good : householdGoods) {
        if (usesGood(lb.type, *good)) {
            lb.*good->householdStock = restockMonths;
            store.changeStockpile(good->name, -1, false);
        }
    }
}

// A house without a well and without food scores 3 + 2 = 5. One that lacks only work scores 0, yet
// its months still count.
int needWeight(Need need) {
    switch (need) {
        case Need::well:
            return 3;
        case Need::food:
            return 2;
        case Need::work:
            return 0;
        default:
            return 1;
    }
}

}  // namespace

bool usesGood(int type, const Good& good) {
    switch (good.household) {
        case HouseholdUse::everyHousehold:
            return true;
        case HouseholdUse::allButHut:
            return type != bld::hut;
        case HouseholdUse::fancyLiving:
            return wantsFancyLiving(type);
        case HouseholdUse::none:
            break;
    }
    return false;
}

// Reads the count as it stands, so settleHousehold brings it up to date with checkHappiness first.
bool leavesAt(const LocalBuilding& lb, int month) {
    return lb.unhappyTime >= abandonAfter && abandoningAllowed(month);
}

// New people move in only where jobs wait and every need of the house can be met.
ReoccupyBar reoccupyBar(const LocalBuilding& lb) {
    const auto& store = *InventoryScript::r;
    // Equal numbers bar the house too: with 40 workers for 40 jobs, a newcomer would find no work.
    if (store.items.workerSupply >= store.items.workerDemand) {
        return {ReoccupyBar::noJobs};
    }
    if (!city().checkAccess(lb, zone::well)) {
        return {ReoccupyBar::noWell};
    }
    if (!city().checkAccess(lb, zone::market)) {
        return {ReoccupyBar::noMarket};
    }
    for (const Good* good : householdGoods) {
        if (usesGood(lb.type, *good) && store.checkItem(good->name) < 1) {
            return {ReoccupyBar::noGood, good};
        }
    }
    if (wantsFancyLiving(lb.type) && !city().checkAccess(lb, zone::fancy)) {
        return {ReoccupyBar::noFancy};
    }
    return {};
}

void settleHousehold(LocalBuilding& lb) {
    if (lb.active) {
        city().checkHappiness(lb, true, false);
        if (leavesAt(lb, TimeScript::r->totalMonths)) {
            abandonHousehold(lb);
        }
        return;
    }
    // The count stops at 255 so that it cannot run past a byte back to 0, the mark of a house
    // lived in.
    if (lb.abandon < 255) {
        ++lb.abandon;
    }
    // The month after the people left is the first in which others may come.
    if (lb.abandon >= 2 && reoccupyBar(lb).kind == ReoccupyBar::none) {
        reoccupy(lb);
    }
}

// The needs are added in the order of the enum, which is what makes front() the heaviest one. Each
// is added at most once, so the seven places of the list suffice.
Needs unmetNeeds(const LocalBuilding& lb) {
    const auto& c = city();
    Needs unmet;
    const auto lacks = [&](bool missing, Need need) {
        if (missing) {
            unmet.add(need);
        }
    };
    lacks(!c.checkAccess(lb, zone::well), Need::well);
    lacks(lb.foodStock == 0, Need::food);
    lacks(lb.type != bld::hut && lb.linnenStock == 0, Need::linnen);
    lacks(wantsFancyLiving(lb.type) && lb.potteryStock == 0, Need::pottery);
    lacks(wantsFancyLiving(lb.type) && !c.checkAccess(lb, zone::fancy), Need::fancy);
    lacks(lb.financeUnhappy, Need::finances);
    lacks(!lb.employed, Need::work);
    return unmet;
}

// Without `addTime` only the score is renewed, so a call between two month rolls does not age the
// discontent. The last parameter has no effect.
void ConstructionScript::checkHappiness(LocalBuilding& lb, bool addTime, bool) {
    int score = 0;
    for (const Need need : unmetNeeds(lb)) {
        score += needWeight(need);
    }
    lb.unhappy = static_cast<std::uint8_t>(score);
    if (!addTime) {
        return;
    }
    // Idleness counts like want: a household without work drifts away even when it lacks nothing.
    if (score == 0 && lb.employed) {
        lb.unhappyTime = 0;
    } else {
        lb.unhappyTime = std::min<std::uint8_t>(lb.unhappyTime + 1, unhappyTimeLimit);
    }
}

// `amount` counts houses, not months: each house served costs one unit and gets a full restock.
// With an amount of 3 and five empty houses in reach of a market, the first three in placedLbs are
// filled. An unknown type serves none.
void ConstructionScript::quickGive(const std::string& type, int amount) {
    const Good* good = findGood(type);
    int served = 0;
    for (const LbRef& lb : placedLbs) {
        if (served >= amount) {
            break;
        }
        if (good == nullptr || !isHousehold(lb->type) || !lb->constCompleted || !lb->active ||
            !usesGood(lb->type, *good) || (*lb).*good->householdStock != 0 ||
            !checkAccess(*lb, zone::market)) {
            continue;
        }
        (*lb).*good->householdStock = restockMonths;
        InventoryScript::r->changeStockpile(type, -1, true);
        // The score drops at once, while the months of discontent stay until the next roll.
        checkHappiness(*lb, false, false);
        ++served;
    }
    updateBldPops();
    if (bldPanel.shown && currentLb && isHousehold(currentLb->type)) {
        displayBldPanel();
    }
}

void ConstructionScript::updateBldPops() {
    const int month = TimeScript::r->totalMonths;
    auto& ui = *UIScript::r;
    for (const LbRef& lb : placedLbs) {
        if (!lb->constCompleted) {
            continue;
        }
        const bool justCompleted = lb->constructionCompletionMonth == month;
        bool alert = false;
        if (isHousehold(lb->type)) {
            const bool content = lb->unhappy == 0 && lb->employed;
            // An abandoned house shows no alert, and neither does one in the month of its
            // completion.
            alert = !(content || lb->abandon != 0 || justCompleted);
        } else if (lb->type == bld::barracks || lb->type == bld::archeryRange) {
            // Either a queued run or a finished unit waiting for collection keeps the alert away.
            const bool busy = lb->productionQue != 0 || lb->storedProduce != 0;
            alert = !(busy || justCompleted);
        } else {
            continue;
        }
        // Only changes touch the pop-ups, so a large city is not repositioned over and over.
        const bool shown = ui.alertShown(*lb);
        if (alert && !shown) {
            ui.newAlertPop(*lb);
        } else if (!alert && shown) {
            ui.removeAlertPop(*lb);
        }
    }
}

// The effects are applied or reversed while `active` still holds its old value; the visuals and
// panels follow the switch and see the new one.
void ConstructionScript::onOffBld(LocalBuilding& lb, bool turnOn) {
    if (turnOn) {
        applyImmidiateBldEffects(lb, false);
    } else {
        reverseImmidiateBldEffects(lb, false);
    }
    lb.active = turnOn;
    onOffBldVisuals(lb, turnOn);
    updateBldPanels();
}

}  // namespace nc
