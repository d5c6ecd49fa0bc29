/*
 * Takes the player from picking a target to sending the army. displayDispatchPanel checks soldiers
 * and authority, settles the battle type in tempType and the target in conflictData, and composes
 * the panel's texts. dispatch then commits both to a march, while cancelDispatch drops the target.
 * Both ways out return the pause that opening the panel forced.
 */
#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Types without words of their own, 0 among them, read as a raid.
const char* attackWords(int battleType) {
    switch (battleType) {
        case 3:
            return "Break free from ";
        case 2:
            return "Quell rebellion in ";
        case 1:
            return "Conquer ";
        default:
            return "Raid ";
    }
}

}  // namespace

void WorldScript::displayDispatchPanel(int type) {
    const Items& store = InventoryScript::r->items;
    if (store.archers + store.axemen == 0) {
        UIScript::r->infoBox("No soldiers available!", 0, 0);
        return;
    }
    // The least authority that passes is 4, exactly what dispatch takes later without checking
    // again.
    if (store.authority <= 3) {
        UIScript::r->infoBox("Not enough authority!", 0, 0);
        return;
    }
    const City* selected = currentCity();
    if (!selected) {
        return;
    }
    // The panel's raid and conquest choice opens it again: the pause is forced once, or
    // closing it would keep the game paused for good.
    if (!dispatchPanel.shown) {
        TimeScript::r->forcePause();
    }
    dispatchPanel.shown = true;
    // 99 means that no target is set. A target already chosen survives a second opening of the
    // panel.
    if (conflictData.enemyCity == 99) {
        conflictData.enemyCity = currentCityIndex;
    }
    // The city's state overrides the caller's choice: type 4 gives battle type 3 and type 2 gives
    // 2. For other cities the argument stands, so passing 1 against a city of type 3 reads as a
    // conquest.
    if (selected->type == 4) {
        tempType = 3;
    } else if (selected->type == 2) {
        tempType = 2;
    } else {
        tempType = type;
    }
    dispatchPanel.typeChoiceShown = tempType == 0 || tempType == 1;
    const auto& colors = *StandardColors::r;
    const City& enemy = cities().at(conflictData.enemyCity);
    dispatchPanel.headline = attackWords(tempType) + enemy.name + colors.mediumGreyTxt +
                             "\n<size=30>" + colors.lightGreyTxt + "They have    " +
                             std::to_string(enemy.defenses) + " <sprite=12>   " +
                             std::to_string(enemy.axemen) + " <sprite=10>   " +
                             std::to_string(enemy.archers) + " <sprite=11>";
    dispatchPanel.forces = "You have    " + std::to_string(store.axemen) + " <sprite=10>   " +
                           std::to_string(store.archers) + " <sprite=11>\n<size=28>" +
                           colors.lightGreyTxt + "The army would arrive in 3 -6 months";
}

void WorldScript::dispatch() {
    // The month of battle is fixed at departure: in month 40, a roll of 4 sets it to 44.
    conflictData.battleMonth =
        TimeScript::r->totalMonths + platform::Services::r->random().range(3, 5);
    conflictData.armyHome = false;
    conflictData.battleType = static_cast<std::uint8_t>(tempType);
    dispatchPanel.shown = false;
    cityInterFrame.shown = false;
    InventoryScript::r->changeAuthority(-4, true);
    UIScript::r->announcement("Army is marching!");
    SoundScript::r->playDispatch();
    TimeScript::r->returnPausePlay();
    GlobalScript::r->checkgoals();  // the goals read the authority the march took
    GlobalScript::r->save(GlobalScript::currentSave);
}

void WorldScript::cancelDispatch() {
    // Without this the next opening would keep the cancelled target instead of taking the city
    // selected then.
    conflictData.enemyCity = 99;
    dispatchPanel.shown = false;
    TimeScript::r->returnPausePlay();
}

}  // namespace nc
