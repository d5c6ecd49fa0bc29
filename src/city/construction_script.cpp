#include "city/construction_script.hpp"

#include "core/inventory_script.hpp"

namespace nc {

ConstructionScript* ConstructionScript::r = nullptr;

// The catalogue, the placed buildings and their panels arrive with the city; until then the
// store's and the clock's calls find no building to act on.
void ConstructionScript::start() {}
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
