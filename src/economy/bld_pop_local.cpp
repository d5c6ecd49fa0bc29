/*
 * Moves a building's stored output into the city when its pop-up is tapped. collect finds the
 * output type, takeOutput adds the amount to the matching store and returns what the building must
 * give up, and collect then saves and brings the pop-up in line with what is left.
 */
#include "economy/bld_pop_local.hpp"

#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace {

bool isSoldier(const std::string& t) {
    return t == "axeman" || t == "archer";
}

// Moves `a` of `t` into the city; returns how much the building gives up.
int takeOutput(const std::string& t, int a) {
    auto& store = *InventoryScript::r;
    auto& ui = *UIScript::r;
    auto& sound = *SoundScript::r;
    if (t == "gold") {
        store.changeTreasury(a, true);
        sound.playCollectTax();
        ui.invChange(t, a, true, "", 0, false);
        return a;
    }
    if (t == "greatProjProgress") {
        store.changeGreatProjProgress(a);
        sound.playGreatProjCollect();
        ui.invChange(t, a, true, "", 0, false);
        return a;
    }
    if (isSoldier(t)) {
        if (t == "axeman") {
            store.changeAxemen(a);
        } else {
            store.changeArchers(a);
        }
        ui.invChange(t, a, true, "", 0, false);
        sound.playCollectResource();
        // The unit stays bound to its building until it falls in battle.
        return 0;
    }
    // Ordinary goods are the only output cut to the space available. With 5 stored and 3 that fit,
    // 3 is returned, 2 stay in the building and the pop-up shows 2.
    const int fits = store.largestPossible(static_cast<std::uint8_t>(a));
    store.changeStockpile(t, fits, true);
    if (fits > 0) {
        ui.invChange(t, fits, true, "", 0, false);
        sound.playCollectResource();
    } else {
        ui.infoBox("Not enough space!", 0, 0);
    }
    return fits;
}

}  // namespace

void BldPopLocal::collect() {
    auto& city = *ConstructionScript::r;
    if (!lb || lb->type >= city.bldTypes.size()) {
        return;
    }
    LocalBuilding& building = *lb;
    const std::string& t = city.bldTypes[building.type].outputType;
    const int a = building.storedProduce;
    const int taken = takeOutput(t, a);
    building.storedProduce = static_cast<std::uint8_t>(a - taken);

    // A soldier leaves nothing behind in the building, yet the army has grown and must be saved.
    const bool gained = taken > 0 || (isSoldier(t) && a > 0);
    if (gained) {
        GlobalScript::r->checkgoals();
        GlobalScript::r->save(GlobalScript::currentSave);
        // An open panel is redrawn only if it belongs to this building, which the ids decide.
        if (city.bldPanel.shown && city.currentLb && city.currentLb->id == building.id) {
            city.displayBldPanel();
        }
    }

    auto& ui = *UIScript::r;
    // takeOutput returns 0 for soldiers, so their stored count does not drop; the pop-up has to go
    // by building type here, not by count.
    if (building.storedProduce == 0 || trainsSoldiers(building.type)) {
        ui.removeCollectPop(building);
        return;
    }
    if (BldPop* pop = ui.findBldPop(building)) {
        pop->amount = building.storedProduce;
    }
}

}  // namespace nc
