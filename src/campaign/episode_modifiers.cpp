#include <string>

#include "campaign/episode_modifier_effects.hpp"
#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

void logMissing(const std::string& name) {
    platform::Services::r->log().write("can't find " + name);
}

// The city a modifier names. The campaigns only name cities they have; a modifier that names
// none does nothing rather than reach past the list.
City* cityOf(const EpisodeModifier& em) {
    auto& list = WorldScript::r->cities();
    if (em.id < 0 || static_cast<std::size_t>(em.id) >= list.size()) {
        logMissing("city " + std::to_string(em.id));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(em.id)];
}

// A city that changes sides changes its look on the world map at once.
void redrawIcons() {
    auto& world = *WorldScript::r;
    world.createCities(world.cities());
}

// A raid needs a free moment and an army: until then it waits three months at a time. A city
// that has come under the player's rule never raids.
void raid(EpisodeModifier& em, const City& raiders) {
    auto& world = *WorldScript::r;
    if (raiders.type == 1) {
        return;
    }
    if (world.conflictData.enemyCity != 99 || world.getMilStr(em.id) < 1.0f) {
        em.month += 3;
        return;
    }
    world.customRaid(6, em.id);
}

}  // namespace

void GlobalScript::checkEpisodeModifiers() {
    Episode& episode = currentEpisode();
    const int monthsIn = TimeScript::r->totalMonths - episode.epStartMonth;
    // Month -1 belongs to the episode's start and 0 never comes at a month roll.
    for (EpisodeModifier& modifier : episode.modifiers) {
        if (modifier.month > 0 && modifier.month == monthsIn) {
            applyEpisodeModifier(modifier);
        }
    }
}

void GlobalScript::applyEpisodeModifier(EpisodeModifier& em) {
    using enum EpModType;
    auto& world = *WorldScript::r;
    auto& store = *InventoryScript::r;
    const auto onCity = [&em](auto effect) {
        if (City* city = cityOf(em)) {
            effect(*city);
        }
    };
    switch (em.type) {
        case setNewPlayerCity:
            onCity([](City& city) {
                city.type = 0;
                city.visable = true;
                redrawIcons();
            });
            return;
        case setImperialCity:
            onCity([](City& city) {
                city.type = 1;
                redrawIcons();
            });
            return;
        case returnToMainCity:
            if (!world.cities().empty()) {
                world.cities().front().type = 0;
                redrawIcons();
            }
            return;
        case canBeAttacked:
            currentEpisode().canBeAttacked = em.id != 0;
            return;
        case changeTreasury:
            store.changeTreasury(em.id, true);
            return;
        case changeFood:
            store.changeStockpile("food", em.id, true);
            return;
        case changeLumber:
            logMissing("changeLumber");
            return;
        case changeMarble:
            logMissing("changeMarble");
            return;
        case insult:
            onCity(modifier::insult);
            return;
        case cityAppears:
        case cityAppearsG:
            onCity([&](City&) { world.cityOnOff(true, em.id, em.type == cityAppears); });
            return;
        case setHighOpinion:
            onCity([](City& city) { city.opinion = 8; });
            return;
        case cityDisappearsG:
            onCity([&](City&) { world.cityOnOff(false, em.id, false); });
            return;
        case lumberReminder:
        case raidOnBeijing:
        case raidersFound:
        case rebellionForeshadowing:
        case tuyuhunThreat:
        case foodReminder:
            modifier::storyMessage(em.type);
            return;
        case impFoodSupplies:
        case foodGift:
        case stonGift:
            onCity([&em](const City& city) { modifier::giveGoods(em.type, city); });
            return;
        case kaifengRebellion:
        case rebellion:
            onCity([&em](City& city) { modifier::rebellion(em.type, city); });
            return;
        case aiRaid:
            onCity([&em](const City& city) { raid(em, city); });
            return;
    }
    logMissing(std::to_string(static_cast<int>(em.type)));
}

}  // namespace nc
