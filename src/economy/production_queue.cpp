#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/production_queue.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"

namespace nc {

namespace {

constexpr int queueLimit = 10;

// The info box of a refused run.
std::string refusalText(QueueBar bar, const Building& type) {
    switch (bar) {
        case QueueBar::notStaffed:
            return "Building not staffed!";
        case QueueBar::shortOfA:
            return "Not enough " + type.inputTypeA + (type.inputTypeA == "copper" ? "s" : "") + "!";
        case QueueBar::shortOfB:
            return "Not enough " + type.inputTypeB + "!";
        case QueueBar::full:
            return "Queue full!";
        case QueueBar::unitWaiting:
            return "Max 1 unit per building";
        case QueueBar::noGreatProject:
            return "No great project under construction!";
        case QueueBar::none:
            break;
    }
    return {};
}

}  // namespace

QueueBar queueBar(const LocalBuilding& lb, const Building& type) {
    const auto& city = *ConstructionScript::r;
    const auto& store = *InventoryScript::r;
    // A building site has nobody to run the queue: its first run would never start.
    if (!lb.active || !lb.constCompleted) {
        return QueueBar::notStaffed;
    }
    // The panel's flags may be older than the stock, so the stock itself has the last word.
    if (!city.enoughMaterialsA || store.checkItem(type.inputTypeA) < type.inputAmountA) {
        return QueueBar::shortOfA;
    }
    const bool hasB = !type.inputTypeB.empty();
    if (!city.enoughMaterialsB || (hasB && store.checkItem(type.inputTypeB) < type.inputAmountB)) {
        return QueueBar::shortOfB;
    }
    if (lb.productionQue >= queueLimit) {
        return QueueBar::full;
    }
    if (trainsSoldiers(lb.type) && (lb.productionQue != 0 || lb.storedProduce != 0)) {
        return QueueBar::unitWaiting;
    }
    if (lb.type == bld::constructionCamp && !GlobalScript::r->canBuildGreatProject) {
        return QueueBar::noGreatProject;
    }
    return QueueBar::none;
}

void ConstructionScript::addProdMaterials() {
    if (!currentLb || currentLb->type >= bldTypes.size() || !bldTypes[currentLb->type].manualProd) {
        platform::Services::r->log().write(
            "addProdMaterials: the panel shows no building that takes orders");
        return;
    }
    LocalBuilding& lb = *currentLb;
    const Building& type = bldTypes[lb.type];
    if (const QueueBar bar = queueBar(lb, type); bar != QueueBar::none) {
        UIScript::r->infoBox(refusalText(bar, type), 0, 0);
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
