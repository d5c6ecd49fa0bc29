#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "economy/household_steps.hpp"
#include "presentation/sound_script.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// The materials a step costs: for an upgrade, what the new type costs more; a downgrade is free.
struct StepPrice {
    int clay = 0;
    int brick = 0;
    int stone = 0;
};

StepPrice stepPrice(const Building& from, const Building& to, int upDown) {
    if (upDown <= 0) {
        return {};
    }
    const auto extra = [](std::int16_t newCost, std::int16_t oldCost) {
        return std::max(0, newCost - oldCost);
    };
    return {extra(to.constClay, from.constClay), extra(to.constBrick, from.constBrick),
            extra(to.constStone, from.constStone)};
}

StepPrice priceOfStep(const ConstructionScript& cs, int upDown) {
    const int from = cs.currentLb->type;
    return stepPrice(cs.bldTypes[static_cast<std::size_t>(from)],
                     cs.bldTypes[static_cast<std::size_t>(from + upDown)], upDown);
}

bool canPay(const StepPrice& price) {
    const auto& store = *InventoryScript::r;
    return store.checkItem("clay") >= price.clay && store.checkItem("brick") >= price.brick &&
           store.checkItem("stone") >= price.stone;
}

void pay(const StepPrice& price) {
    auto& store = *InventoryScript::r;
    store.changeStockpile("clay", -price.clay, true);
    store.changeStockpile("brick", -price.brick, true);
    store.changeStockpile("stone", -price.stone, true);
}

// A site of `newType` where the removed `old` stood, placed with its checks waived.
void placeReplacement(ConstructionScript& cs, const LocalBuilding& old, int newType) {
    cs.instantiateBld(newType);
    // The new type keeps its own unturned footprint under the old facing.
    cs.instLb->rotation = old.rotation;
    cs.instBld->quarterTurns = old.rotation % 4;
    cs.instBld->position = {static_cast<float>(old.xPos), old.yPos, static_cast<float>(old.zPos)};
    cs.confirmBld();
}

}  // namespace

Verdict ConstructionScript::upDownGradeRefusal(int upDown) const {
    if (!currentLb || !placedIndex(*currentLb)) {
        return Refusal{};
    }
    const LocalBuilding& lb = *currentLb;
    const int newType = lb.type + upDown;
    if (newType < 0 || newType >= static_cast<int>(bldTypes.size())) {
        return loggedRefusal("upDownGradeBld: there is no building type " +
                             std::to_string(newType));
    }
    if (!panelOffersStep(lb, upDown)) {
        return loggedRefusal("upDownGradeBld: the panel of " + lb.id + " (" +
                             bldTypes[lb.type].bldName + ") offers no step of " +
                             std::to_string(upDown));
    }
    if (TutorialScript::r->tutorialActive) {
        return toldRefusal("Not allowed in tutorial", -120, -60);
    }
    if (!canPay(priceOfStep(*this, upDown))) {
        return toldRefusal("Not enough resources!", -120, -60);
    }
    return std::nullopt;
}

void ConstructionScript::upDownGradeBld(int upDown) {
    if (const auto refusal = upDownGradeRefusal(upDown)) {
        tell(*refusal);
        return;
    }
    pay(priceOfStep(*this, upDown));
    const LbRef old = currentLb;
    // A ghost of the build menu would otherwise be placed in the replacement's stead.
    cancelBld();
    removePlacedBld(old);

    upDownGrading = true;
    placeReplacement(*this, *old, old->type + upDown);
    upDownGrading = false;
    currentLb = placedLbs.back();
    displayBldPanel();
    SoundScript::r->playBldConstr();
    // The replacement's placement skipped the goals; the save must not hold the old count.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
