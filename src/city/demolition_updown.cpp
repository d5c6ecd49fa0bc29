#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// The extra of a material that the new type costs; nothing when it costs less.
int extraCost(std::int16_t newCost, std::int16_t oldCost) {
    return std::max(0, newCost - oldCost);
}

}  // namespace

void ConstructionScript::upDownGradeBld(int upDown) {
    if (!currentLb || !placedIndex(*currentLb)) {
        return;
    }
    const LbRef old = currentLb;
    const int newType = old->type + upDown;
    if (newType < 0 || newType >= static_cast<int>(bldTypes.size())) {
        platform::Services::r->log().write("upDownGradeBld: there is no building type " +
                                           std::to_string(newType));
        return;
    }
    if (TutorialScript::r->tutorialActive) {
        UIScript::r->infoBox("Not allowed in tutorial", -120, -60);
        return;
    }
    int clay = 0;
    int brick = 0;
    int stone = 0;
    if (upDown > 0) {
        const Building& from = bldTypes[old->type];
        const Building& to = bldTypes[static_cast<std::size_t>(newType)];
        clay = extraCost(to.constClay, from.constClay);
        brick = extraCost(to.constBrick, from.constBrick);
        stone = extraCost(to.constStone, from.constStone);
    }
    auto& store = *InventoryScript::r;
    if (store.checkItem("clay") < clay || store.checkItem("brick") < brick ||
        store.checkItem("stone") < stone) {
        UIScript::r->infoBox("Not enough resources!", -120, -60);
        return;
    }
    store.changeStockpile("clay", -clay, true);
    store.changeStockpile("brick", -brick, true);
    store.changeStockpile("stone", -stone, true);

    // A ghost of the build menu would otherwise be placed in the replacement's stead.
    cancelBld();
    removePlacedBld(old);

    upDownGrading = true;
    instantiateBld(newType);
    if (instBld && instLb) {
        instLb->rotation = old->rotation;
        instBld->quarterTurns = old->rotation % 4;
        instBld->position = {static_cast<float>(old->xPos), old->yPos,
                             static_cast<float>(old->zPos)};
    }
    const auto before = placedLbs.size();
    confirmBld();
    // Only a second city hall or palace is refused without checks; nothing is left half placed.
    cancelBld();
    upDownGrading = false;
    if (placedLbs.size() > before) {
        currentLb = placedLbs.back();
        displayBldPanel();
    }
    SoundScript::r->playBldConstr();
    // The replacement's placement skipped the goals; the save must not hold the old count.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
