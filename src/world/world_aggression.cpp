#include <algorithm>

#include "campaign/global_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// No city attacks a city younger than this, nor sooner than this after the last attack.
constexpr int firstAttackMonth = 60;
constexpr int monthsBetweenAttacks = 96;
constexpr float leastAttackingStrength = 4;
constexpr std::uint8_t noBattle = 99;
constexpr int raid = 4;
constexpr int oustPlayer = 6;

bool mayAttack(const City& c) {
    return c.visable && !c.undiscovered && (c.type == 3 || c.type == 4) && c.opinion <= 2;
}

// -1 is a world that was never attacked: only the first-attack month holds it back, or that
// month would be a dead letter behind a wait counted from month -1.
bool waitedSinceLastAttack(int lastAiAttack, int now) {
    return lastAiAttack == -1 || now >= lastAiAttack + monthsBetweenAttacks;
}

}  // namespace

void WorldScript::aiAggression() {
    const int now = TimeScript::r->totalMonths;
    if (!GlobalScript::r->currentEpisode().canBeAttacked || conflictData.battleType != noBattle ||
        now < firstAttackMonth || !waitedSinceLastAttack(lastAiAttack, now)) {
        return;
    }
    auto& list = cities();
    const bool overlordExists =
        std::any_of(list.begin(), list.end(), [](const City& c) { return c.type == 4; });
    for (std::size_t i = 0; i < list.size(); ++i) {
        const City& c = list[i];
        if (!mayAttack(c)) {
            continue;
        }
        if (platform::Services::r->random().value() <= conflictData.avoidChance ||
            getMilStr(c.index) < leastAttackingStrength) {
            continue;
        }
        // While the player serves an overlord, only the overlord itself attacks.
        if (c.type == 4) {
            conflictData.enemyCity = c.index;
            aiAttackWarning(oustPlayer, true);
            return;
        }
        if (!overlordExists) {
            conflictData.enemyCity = c.index;
            aiAttackWarning(raid, true);
            return;
        }
    }
}

}  // namespace nc
