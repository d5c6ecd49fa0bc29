/*
 * Tests the running game against a fixed list of conditions and records completed challenges in
 * the settings store, where the mere presence of a key means completed. checkChallenges completes
 * at most one challenge per call and leaves the rest for later calls, while checkHeroChallange
 * looks only at the keys written when campaigns are finished. Neither does anything in free mode.
 */
#include <functional>
#include <string>

#include "campaign/challenges.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"

namespace nc {

namespace {

int completedTemples() {
    const auto& counts = ConstructionScript::r->nrOfBldsCompl;
    // The counts are indexed by building type, so a list too short to reach temples counts as none
    // instead of being read past its end.
    return counts.size() > bld::temple ? counts[bld::temple] : 0;
}

struct Condition {
    const char* key;
    std::function<bool()> holds;
};

// In the order they are tested; the first one met and not yet held is completed.
const std::array<Condition, 7>& conditions() {
    static const std::array<Condition, 7> list = {{
        {"Autocrat", [] { return InventoryScript::r->items.authority >= 80; }},
        {"Devotee", [] { return completedTemples() >= 3; }},
        {"Aristocrat", [] { return GlobalScript::r->nrOfActiveBlds(bld::mansion) >= 6; }},
        {"Militarist",
         [] {
             const Items& i = InventoryScript::r->items;
             return i.axemen + i.archers >= 10;
         }},
        {"Collector", [] { return InventoryScript::r->items.currentStockpile >= 200; }},
        {"Treasurer", [] { return InventoryScript::r->items.treasury >= 500; }},
        {"Urbanist", [] { return InventoryScript::r->items.workerSupply >= 20; }},
    }};
    return list;
}

}  // namespace

void GlobalScript::checkChallenges() {
    if (freeMode) {
        return;
    }
    auto& settings = platform::Services::r->settings();
    for (const auto& condition : conditions()) {
        // The key is looked up first, so a completed challenge is not evaluated again and stays
        // completed when the treasury later falls from 500 to 100.
        if (settings.hasKey(condition.key) || !condition.holds()) {
            continue;
        }
        settings.setInt(condition.key, 1);
        UIScript::r->announcement(std::string("''") + condition.key + "''  challenge completed!");
        SoundScript::r->playBattleWin();
        // With 80 authority and 500 gold reached together, Autocrat is announced now and Treasurer
        // waits for a later call that still finds it held.
        return;
    }
}

void GlobalScript::checkHeroChallange() {
    if (freeMode) {
        return;
    }
    auto& settings = platform::Services::r->settings();
    for (const char* key : campaignDoneKeys) {
        if (!settings.hasKey(key)) {
            return;
        }
    }
    if (!settings.hasKey("Pharaoh")) {
        settings.setInt("Pharaoh", 1);
        UIScript::r->announcement("'Pharaoh'  challenge achieved!");
    }
}

}  // namespace nc
