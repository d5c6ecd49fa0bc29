#include "campaign/global_script.hpp"
#include "world/world_script.hpp"

namespace nc {

void WorldScript::handleBattleOutcome() {
    switch (conflictData.battleType) {
        case 0:
            // Raided, whether the raid succeeded or not; the loot travels with the army.
            changeOpinion(conflictData.enemyCity, -5);
            break;
        case 1:
            playerConquestEffects();
            break;
        case 2:
            playerQuellEffects();
            break;
        case 4:
            aiRaidEffects();
            break;
        case 5:
            aiConquestEffects();
            break;
        case 6: {
            const bool ousted = !conflictData.playerWon;
            aiOustEffects();
            if (ousted) {
                // The episode started again from its checkpoint: the world is the one it
                // loaded, with nothing of this battle left in it to update.
                return;
            }
            break;
        }
        default:
            break;
    }
    updateCityPanel(currentCityIndex);
    if (conflictData.battleType >= 4) {
        // The enemy's war is over once fought; only the player's army has a way home.
        conflictData = ConflictData{};
    }
}

}  // namespace nc
