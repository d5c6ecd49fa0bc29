#include <algorithm>

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "economy/monthly_update.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace {

// Whether every household gives one worker and every workplace takes one, and a workplace
// switched on or off changes nothing but whether it works.
bool workforceInOnes(const std::vector<Building>& types) {
    return std::all_of(types.begin(), types.end(), [](const Building& t) {
        return t.workerSupply <= 1 &&
               (t.workerDemand == 0 ||
                (t.workerDemand == 1 && t.authorityIncr == 0 && t.storageIncr == 0 &&
                 t.zoneSize == 0 && !isCivicCenter(t.type)));
    });
}

}  // namespace

// A departure or a return changes the workers by one. While every household has work and no
// worker would stand idle (assignWorkers lets go of the hold the moment one would), the assignment
// after each would only switch the last staffed workplace (in priority order) off or on and leave
// every household employed, and nothing a household's settling reads depends on which workplaces
// work. So one assignment after them all ends where one after each would, pop-ups included: a wave
// of k departures costs one pass, not k. The pop-ups the departures leave empty go in one pass too.
bool ConstructionScript::settleHouseholds() {
    int jobs = 0;
    for (const LbRef& lb : workerPrioList) {
        jobs += lb->constCompleted ? bldTypes[lb->type].workerDemand : 0;
    }
    const bool everyoneWorks =
        std::none_of(placedLbs.begin(), placedLbs.end(), [](const LbRef& lb) {
            return isHousehold(lb->type) && lb->active && lb->constCompleted && !lb->employed;
        });
    heldAssignment = {workforceInOnes(bldTypes) && everyoneWorks, false, jobs};
    UIScript::r->holdPopDrops();
    for (const LbRef& lb : placedLbs) {
        if (isHousehold(lb->type) && lb->constCompleted) {
            settleHousehold(*lb);
        }
    }
    const bool due = heldAssignment.held && heldAssignment.due;
    heldAssignment = {};
    if (due) {
        assignWorkers();
    }
    // Dropping the pop-ups left empty changes no alert.
    UIScript::r->releasePopDrops();
    return due;
}

}  // namespace nc
