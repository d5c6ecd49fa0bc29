/*
 * Counts what a one-off tax on the finished households brings, and collects it. extraTax pays out
 * the stored extraTaxAmount without recounting, so updateExtraTaxAmount has to run after the
 * number of finished houses changes.
 */
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"

namespace nc {

void ConstructionScript::updateExtraTaxAmount() {
    // Abandoned houses count too: the tax falls on every finished household.
    int amount = 0;
    for (const int household : bld::households) {
        const auto i = static_cast<std::size_t>(household);
        // A household type beyond the end of either table is skipped rather than read out of
        // bounds.
        if (i < nrOfBldsCompl.size() && i < bldTypes.size()) {
            amount += nrOfBldsCompl[i] * bldTypes[i].outputAmount;
        }
    }
    extraTaxAmount = amount;
    if (cityHallPanel.shown) {
        updateCityHallPanel();
    }
}

void ConstructionScript::extraTax() {
    auto& store = *InventoryScript::r;
    const int month = TimeScript::r->totalMonths;
    // With the last tax in month 10 and a cooldown of 12, month 21 is refused and month 22 passes.
    if (month < lastExtraTax + extraTaxCooldown) {
        UIScript::r->infoBox("Already collected an extra tax recently! (On cooldown)", 0, 0);
        return;
    }
    if (store.items.authority < extraTaxCost) {
        UIScript::r->infoBox("Not enough authority!", 0, 0);
        return;
    }
    store.changeTreasury(extraTaxAmount, true);
    store.changeAuthority(-extraTaxCost, true);
    lastExtraTax = month;
    SoundScript::r->playExtraTax();
    updateCityHallPanel();
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
