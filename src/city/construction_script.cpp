/*
 * Prepares the building catalogue when the scene starts and keeps the open panels in step with the
 * monthly building pass.
 */
#include "city/construction_script.hpp"

#include "city/catalogue.hpp"
#include "core/inventory_script.hpp"
#include "platform/services.hpp"

namespace nc {

ConstructionScript* ConstructionScript::r = nullptr;

void ConstructionScript::start() {
    // Loaded before defineBuildingTypes, which measures the footprints from these models.
    buildingObjs =
        loadBuildingModels(platform::Services::r->assets(),
                           buildingTable(palaceUpgradeCostsMoney, palaceUpgradeCostsstone),
                           platform::Services::r->log());
    defineBuildingTypes();
    setAdvisorTexts();
    updateCityHallPanel();
    // One counter per model, so that a type number can index both lists directly.
    nrOfBlds.assign(buildingObjs.size(), 0);
    nrOfBldsCompl.assign(buildingObjs.size(), 0);
    placedLbs.clear();
    workerPrioList.clear();
}

// Redraws whichever panel of a placed building is open.
void ConstructionScript::updateBldPanels() {
    if (bldPanel.shown) {
        displayBldPanel();
    }
    if (cityHallPanel.shown) {
        updateCityHallPanel();
    }
    if (impActPanel.shown) {
        openimpActPanel(true);
    }
    updateTakeWorkerPanel();
}

void ConstructionScript::monthlyUpdates() {
    // The buildings are processed first, so the panels redrawn next show the new month's state.
    checkBuildings();
    updateBldPanels();
}

void ConstructionScript::closeSpecialPanels() {
    InventoryScript::r->throwPanel.shown = false;
    cityHallPanel.shown = false;
    advisorPanel.shown = false;
    impActPanel.shown = false;
    resourcePanel.shown = false;
    tradeRoutesPanel.shown = false;
}

}  // namespace nc
