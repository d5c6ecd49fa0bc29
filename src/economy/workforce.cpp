#include <cstdint>
#include <optional>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace {

std::optional<std::size_t> prioIndex(const std::vector<LbRef>& list, const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id == id) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

void ConstructionScript::assignWorkers() {
    if (heldAssignment.held) {
        if (InventoryScript::r->items.workerSupply <= heldAssignment.jobs) {
            heldAssignment.due = true;
            return;
        }
        // A worker would stand idle and put a household out of work, which the households
        // still to settle read: from here on every change assigns at once.
        heldAssignment = {};
    }
    auto free = static_cast<std::int16_t>(InventoryScript::r->items.workerSupply);

    // First fit in priority order: a workplace too big for the idle workers holds none back.
    for (const LbRef& lb : workerPrioList) {
        const int demand = bldTypes[lb->type].workerDemand;
        if (demand == 0 || !lb->constCompleted) {
            continue;
        }
        if (free >= demand) {
            if (!lb->active) {
                onOffBld(*lb, true);
            }
            free = static_cast<std::int16_t>(free - demand);
        } else if (lb->active) {
            onOffBld(*lb, false);
        }
    }

    // As many households go without work as workers stay idle. Those already without work keep
    // that state, in placement order, while idle workers remain to account for them.
    const auto countsForWork = [](const LocalBuilding& lb) {
        return isHousehold(lb.type) && lb.active && lb.constCompleted;
    };
    for (const LbRef& lb : placedLbs) {
        if (!countsForWork(*lb)) {
            continue;
        }
        const int supply = bldTypes[lb->type].workerSupply;
        if (free < supply) {
            lb->employed = true;
        } else if (!lb->employed) {
            free = static_cast<std::int16_t>(free - supply);
        }
    }
    // Idle workers still unaccounted for put the newest households out of work.
    for (auto it = placedLbs.rbegin(); it != placedLbs.rend() && free != 0; ++it) {
        LocalBuilding& lb = **it;
        if (!countsForWork(lb) || !lb.employed) {
            continue;
        }
        const int supply = bldTypes[lb.type].workerSupply;
        if (free >= supply) {
            lb.employed = false;
            free = static_cast<std::int16_t>(free - supply);
        }
    }
    updateTakeWorkerPanel();
    updateBldPops();
}

void ConstructionScript::insertWorkerPrio(const std::vector<LbRef>& lbs) {
    workerPrioList = lbs;
}

void ConstructionScript::rePrioritize(const LocalBuilding& a, const LocalBuilding& b) {
    const auto at = prioIndex(workerPrioList, a.id);
    const auto bt = prioIndex(workerPrioList, b.id);
    if (!at || !bt) {
        return;
    }
    std::swap(workerPrioList[*at], workerPrioList[*bt]);
}

void ConstructionScript::openTakeWorkerPanel() {
    if (takeWorkerPanel.shown) {
        takeWorkerPanel.shown = false;
        return;
    }
    if (InventoryScript::r->items.authority <= 0) {
        UIScript::r->infoBox("Not enough authority!", -120, -60);
        return;
    }
    takeWorkerPanel.shown = true;
    updateTakeWorkerPanel();
}

void ConstructionScript::updateTakeWorkerPanel() {
    if (!takeWorkerPanel.shown) {
        return;
    }
    for (auto& entry : takeWorkerPanel.entries) {
        entry.shown = false;
    }
    for (const LbRef& lb : placedLbs) {
        // A building site is active by default yet has no worker to give.
        if (!lb->active || !lb->constCompleted) {
            continue;
        }
        for (auto& entry : takeWorkerPanel.entries) {
            if (entry.type == lb->type) {
                entry.shown = true;
            }
        }
    }
}

void ConstructionScript::moveWorker(int type) {
    if (!currentLb || !prioIndex(workerPrioList, currentLb->id)) {
        return;
    }
    LbRef donor;
    for (const LbRef& lb : workerPrioList) {
        if (lb->id != currentLb->id && lb->active && lb->constCompleted && lb->type == type) {
            donor = lb;
        }
    }
    if (!donor) {
        return;
    }
    rePrioritize(*currentLb, *donor);
    InventoryScript::r->changeAuthority(-1, true);
    takeWorkerPanel.shown = false;
    assignWorkers();
    SoundScript::r->playClosePanel();
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
