#include "city/construction_script.hpp"

#include "city/catalogue.hpp"
#include "core/inventory_script.hpp"
#include "scene/scene.hpp"

namespace nc {

ConstructionScript* ConstructionScript::r = nullptr;

void ConstructionScript::start() {
    buildingObjs = loadBuildingModels(
        Scene::r->assets(), buildingTable(palaceUpgradeCostsMoney, palaceUpgradeCostsstone),
        Scene::r->log());
    defineBuildingTypes();
    nrOfBlds.assign(buildingObjs.size(), 0);
    nrOfBldsCompl.assign(buildingObjs.size(), 0);
    placedLbs.clear();
    workerPrioList.clear();
}

// The panels and the extra tax arrive with the rest of the economy; until then the calls of the
// store, the clock and the construction find nothing of theirs to act on.
void ConstructionScript::updateBldPanels() {}
void ConstructionScript::updateExtraTaxAmount() {}
void ConstructionScript::selectBld(int) {}
void ConstructionScript::updateBuildReqs(int) {}
void ConstructionScript::displayBldPanel() {}
bool ConstructionScript::bldPanelOnManualProd() const {
    return false;
}

void ConstructionScript::monthlyUpdates() {
    checkBuildings();
    updateBldPanels();
}

void ConstructionScript::closeSpecialPanels() {
    InventoryScript::r->throwPanel.shown = false;
}

}  // namespace nc
