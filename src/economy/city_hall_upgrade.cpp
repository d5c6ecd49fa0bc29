/*
 * Raises the city hall by one level. palaceUpgradeRefusal decides whether it may happen, and
 * upgradePalace then pays, removes the old hall and puts the next level's building in its place
 * through the same calls that place a building by hand. palaceLevel, palaceLb and palaceId must
 * change together, and the game is saved once they agree.
 */
#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "economy/advisors.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"

namespace nc {

namespace {

// Why the player cannot pay for an expansion; empty when they can.
std::string expansionRefusal(const ConstructionScript& cs) {
    // Both shortages are worked out before any answer, so a player short of both is told so in one
    // message.
    const auto& store = *InventoryScript::r;
    const bool goldShort = store.checkItem("gold") < cs.palaceUpgradeCostsMoney;
    const bool stoneShort = store.checkItem("stone") < cs.palaceUpgradeCostsstone;
    if (goldShort && stoneShort) {
        return "Not enough gold & stone!";
    }
    if (goldShort) {
        return "Not enough gold!";
    }
    if (stoneShort) {
        return "Not enough stone!";
    }
    return {};
}

void payExpansion(const ConstructionScript& cs) {
    // Free mode skips the payment here and the price check in palaceUpgradeRefusal; the two must
    // stay in step, or a hall could be charged without being affordable.
    if (GlobalScript::r->freeMode) {
        return;
    }
    auto& store = *InventoryScript::r;
    store.changeStockpile("stone", -cs.palaceUpgradeCostsstone, true);
    store.changeTreasury(-cs.palaceUpgradeCostsMoney, true);
}

// The next level where the old hall stood, turned as it was, footprint and all.
void placeTurnedReplacement(ConstructionScript& cs, const LocalBuilding& old, int newType) {
    cs.instantiateBld(newType);
    // A new building starts unturned, so the old rotation is repeated step by step; four steps
    // make a full circle, and a rotation of 5 needs one.
    for (int turn = 0; turn < old.rotation % 4; ++turn) {
        cs.rotateBld();
    }
    cs.instBld->position = {static_cast<float>(old.xPos), old.yPos, static_cast<float>(old.zPos)};
    cs.confirmBld();
}

}  // namespace

Verdict ConstructionScript::palaceUpgradeRefusal() const {
    // These cases return a Refusal with no message set, while a lack of goods goes through
    // toldRefusal with its reason.
    if (!palaceLb || palaceLevel >= maxPalaceLevel || !placedIndex(*palaceLb)) {
        return Refusal{};
    }
    if (GlobalScript::r->freeMode) {
        return std::nullopt;
    }
    if (auto why = expansionRefusal(*this); !why.empty()) {
        return toldRefusal(std::move(why));
    }
    return std::nullopt;
}

void ConstructionScript::upgradePalace() {
    if (const auto refusal = palaceUpgradeRefusal()) {
        tell(*refusal);
        return;
    }
    payExpansion(*this);
    // A ghost being placed would take the replacement's place; it is not paid for yet.
    cancelBld();

    // Taken before the removal, because the old hall's position and rotation are still read when
    // the replacement is placed.
    const LbRef old = palaceLb;
    // Must rise before the lookup below: going up from level 0 picks entry 1 of civicCenterLevels.
    ++palaceLevel;
    // Stays set across both removal and placement, marking them as one change of level, and must
    // be cleared afterwards.
    upDownGrading = true;
    removePlacedBld(old);
    placeTurnedReplacement(*this, *old, bld::civicCenterLevels[palaceLevel]);
    upDownGrading = false;

    // Relies on confirmBld having added the replacement at the end of placedLbs.
    palaceLb = placedLbs.back();
    palaceId = palaceLb->id;
    cityHallPanel.shown = false;
    currentLb = palaceLb;
    displayBldPanel();
    SoundScript::r->playBldPlacement();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
