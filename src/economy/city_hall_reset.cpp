/*
 * Returns the construction state to that of an empty city: it drops any placement, clears
 * buildings, palace and advisors, closes the panels, then defines the building types and tax
 * amount anew.
 */
#include <algorithm>

#include "city/construction_script.hpp"
#include "economy/advisors.hpp"

namespace nc {

void ConstructionScript::resetValuesForNewCity() {
    cancelBld();
    nrOfBlds.assign(buildingObjs.size(), 0);
    nrOfBldsCompl.assign(buildingObjs.size(), 0);
    // Far enough back that abandonedTxt's test for high taxes, month below last tax plus 6, fails
    // from month 0 on.
    lastExtraTax = -100;
    lastImpAction = -100;
    palaceId.clear();
    palaceLb.reset();
    palaceLevel = 0;
    selectedAdvisor = noAdvisor;
    hiredAdvisors.assign(3, vacantSlot);
    hasBuiltWarehouse = false;
    placedLbs.clear();
    workerPrioList.clear();
    bldRenderers.clear();
    buildingContainer.clear();
    roadContainer.clear();
    resetBldIconPop();
    closeBldPanel();
    bldCatPanel.shown = false;
    bldInfoOnOff(false);
    buildBlocker.shown = false;
    defineBuildingTypes();
    updateExtraTaxAmount();
}

}  // namespace nc
