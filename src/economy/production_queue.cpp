#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"

namespace nc {

namespace {

constexpr int queueLimit = 10;

// Why a run cannot be added to `lb`'s queue; empty when it can.
std::string addRefusal(const LocalBuilding& lb, const Building& type) {
    const auto& city = *ConstructionScript::r;
    const auto& store = *InventoryScript::r;
    // A building site has nobody to run the queue: its first run would never start.
    if (!lb.active || !lb.constCompleted) {
        return "Building not staffed!";
    }
    // The panel's flags may be older than the stock, so the stock itself has the last word.
    if (!city.enoughMaterialsA || store.checkItem(type.inputTypeA) < type.inputAmountA) {
        return "Not enough " + type.inputTypeA + (type.inputTypeA == "copper" ? "s" : "") + "!";
    }
    const bool hasB = !type.inputTypeB.empty();
    if (!city.enoughMaterialsB || (hasB && store.checkItem(type.inputTypeB) < type.inputAmountB)) {
        return "Not enough " + type.inputTypeB + "!";
    }
    if (lb.productionQue >= queueLimit) {
        return "Queue full!";
    }
    if (trainsSoldiers(lb.type) && (lb.productionQue != 0 || lb.storedProduce != 0)) {
        return "Max 1 unit per building";
    }
    if (lb.type == bld::constructionCamp && !GlobalScript::r->canBuildGreatProject) {
        return "No great project under construction!";
    }
    return {};
}

}  // namespace

void ConstructionScript::addProdMaterials() {
    if (!currentLb || currentLb->type >= bldTypes.size() || !bldTypes[currentLb->type].manualProd) {
        platform::Services::r->log().write(
            "addProdMaterials: the panel shows no building that takes orders");
        return;
    }
    LocalBuilding& lb = *currentLb;
    const Building& type = bldTypes[lb.type];
    if (const auto why = addRefusal(lb, type); !why.empty()) {
        UIScript::r->infoBox(why, 0, 0);
        return;
    }
    auto& store = *InventoryScript::r;
    store.changeStockpile(type.inputTypeA, -type.inputAmountA, true);
    if (!type.inputTypeB.empty()) {
        store.changeStockpile(type.inputTypeB, -type.inputAmountB, true);
    }
    if (lb.productionQue == 0) {
        lb.nextProduction = TimeScript::r->totalMonths + type.outputCooldown;
    }
    ++lb.productionQue;
    if (trainsSoldiers(lb.type)) {
        UIScript::r->removeAlertPop(lb);
    }
    displayBldPanel();
    SoundScript::r->playBldProd();
    // What it cost moves the store goals: the save must hold them as they now stand.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

void ConstructionScript::clearQueButton() {
    if (currentLb) {
        clearQue(*currentLb);
        // The refund moves the store goals, and a press that changes the city is saved.
        GlobalScript::r->checkgoals();
        GlobalScript::r->save(GlobalScript::currentSave);
    }
}

void ConstructionScript::clearQue(LocalBuilding& lb) {
    if (lb.type >= bldTypes.size()) {
        return;
    }
    const Building& type = bldTypes[lb.type];
    auto& store = *InventoryScript::r;
    // A run in progress is refunded in full, and without regard to the storage space.
    if (!type.inputTypeA.empty()) {
        store.changeStockpile(type.inputTypeA, type.inputAmountA * lb.productionQue, true);
    }
    if (!type.inputTypeB.empty()) {
        store.changeStockpile(type.inputTypeB, type.inputAmountB * lb.productionQue, true);
    }
    lb.productionQue = 0;
    lb.nextProduction = 0;
    if (bldPanel.shown && currentLb && currentLb->id == lb.id) {
        displayBldPanel();
    }
}

}  // namespace nc
