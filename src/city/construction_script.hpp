#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "city/building.hpp"
#include "city/catalogue_models.hpp"
#include "city/local_building.hpp"

#include "presentation/view.hpp"

namespace nc {

// Buildings: the catalogue, the grid, placement and the economy of the placed buildings.
class ConstructionScript {
  public:
    static ConstructionScript* r;

    std::vector<Building> bldTypes;
    // The model of each type, in catalogue order; loaded once when the scene starts.
    std::vector<BuildingModel> buildingObjs;
    std::vector<std::int16_t> nrOfBlds;
    std::vector<std::int16_t> nrOfBldsCompl;
    std::vector<LbRef> placedLbs;
    std::vector<LbRef> workerPrioList;
    int palaceUpgradeCostsMoney = 15;
    int palaceUpgradeCostsstone = 10;

    int selectedBld = 99;
    int currentCat = 99;
    PanelView bldCatPanel;  // the building menu
    PanelView bldPanel;     // the details panel of a placed building

    void start();
    // Rebuilds the catalogue from scratch, footprints measured from buildingObjs.
    void defineBuildingTypes();

    void monthlyUpdates();
    void checkBuildings();
    void updateBldPanels();
    void quickGive(const std::string& type, int amount);
    void closeSpecialPanels();
    void updateBuildReqs(int type);
    void displayBldPanel();
    // Whether the details panel shows a building whose type produces on demand.
    bool bldPanelOnManualProd() const;
};

}  // namespace nc
