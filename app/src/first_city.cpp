/*
 * Enters the starting city, then sets the camera, loads the ships and stocks the inventory, all
 * through the scripts' shared `r` instances, which must exist before the call.
 */
#include "first_city.hpp"

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/walker_script.hpp"

namespace nc::app {

void startInZawty() {
    auto& city = *ConstructionScript::r;
    // If entry fails, the camera, ships and stock are left as they were.
    if (!city.enterCity("Zawty")) {
        return;  // logged by enterCity; the empty desert still runs
    }
    CameraScript::r->setStartCam("Zawty");
    WalkerScript::r->loadShips();

    auto& items = InventoryScript::r->items;
    items.treasury = 600;
    items.stockpileCapacity = 200;
    items.workerSupply = 10;
    InventoryScript::r->changeStockpile("food", 30, false);
    InventoryScript::r->changeStockpile("clay", 30, false);
    InventoryScript::r->changeStockpile("brick", 25, false);
    InventoryScript::r->changeStockpile("stone", 20, false);
    InventoryScript::r->changeStockpile("linnen", 10, false);
    InventoryScript::r->changeStockpile("pottery", 10, false);
    // Comes last because the treasury, capacity and worker supply above are assigned straight to
    // their fields.
    InventoryScript::r->updateAllValueUIs();
}

}  // namespace nc::app
