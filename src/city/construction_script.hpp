#pragma once

#include <string>
#include <vector>

#include "city/building.hpp"
#include "city/local_building.hpp"

#include "presentation/view.hpp"

namespace nc {

// Buildings: the catalogue, the grid, placement and the economy of the placed buildings. For now
// the panels and hooks that the clock and the store reach.
class ConstructionScript {
  public:
    static ConstructionScript* r;

    std::vector<Building> bldTypes;
    std::vector<LbRef> placedLbs;
    std::vector<LbRef> workerPrioList;
    int selectedBld = 99;
    int currentCat = 99;
    PanelView bldCatPanel;  // the building menu
    PanelView bldPanel;     // the details panel of a placed building

    void start();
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
