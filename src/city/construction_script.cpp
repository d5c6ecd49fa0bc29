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

// The placed buildings and their panels arrive with the city; until then the store's and the
// clock's calls find no building to act on.
void ConstructionScript::checkBuildings() {}
void ConstructionScript::updateBldPanels() {}
void ConstructionScript::quickGive(const std::string&, int) {}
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
