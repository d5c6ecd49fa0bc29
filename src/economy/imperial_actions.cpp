/*
 * Sells five favours for authority and draws the panel that offers them. impAct finds the type in
 * the price table, refuses it on cooldown or for want of authority or room, and only then pays,
 * grants and starts the cooldown. lastImpAction and impActCooldown decide both that refusal and
 * the panel's title and tints. The index found in the table also places the marker, so table and
 * panel must keep the same order.
 */
#include <array>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/city_hall_view.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// What one imperial action costs in authority and needs in free storage.
struct ImpActPrice {
    const char* type;
    int authority;
    // Zero skips the storage check. Material needs 8 because it brings 5 clay and 3 stone.
    int room;
};

// In the order of the panel's entries.
constexpr std::array<ImpActPrice, 5> impActPrices{{
    {"food", 3, 5},
    {"soldier", 6, 0},
    {"material", 5, 8},
    {"loyal", 6, 0},
    {"money", 4, 0},
}};

int impActEntry(const std::string& type) {
    for (std::size_t i = 0; i < impActPrices.size(); ++i) {
        if (type == impActPrices[i].type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Checks nothing itself, as impAct has already taken the price. A type in the price table without
// a branch here would be paid for and bring nothing.
void grant(const std::string& type) {
    auto& store = *InventoryScript::r;
    if (type == "food") {
        store.changeStockpile("food", 5, true);
    } else if (type == "soldier") {
        store.changeAxemen(1);  // an axeman sent by the pharaoh joins the army
    } else if (type == "material") {
        store.changeStockpile("clay", 5, true);
        store.changeStockpile("stone", 3, true);
    } else if (type == "loyal") {
        auto& world = *WorldScript::r;
        const auto& cities = world.cities();
        for (std::size_t i = 0; i < cities.size(); ++i) {
            if (cities[i].type == 1) {
                world.changeOpinion(static_cast<std::uint8_t>(i), 1);
            }
        }
    } else if (type == "money") {
        store.changeTreasury(30, true);
    }
}

// The title and the entries' tints follow the cooldown.
void drawImpActPanel(ConstructionScript& cs) {
    // With the last action in month 20 and a cooldown of 6, month 25 leaves 1 and is still greyed;
    // month 26 leaves 0 and is open, the same bound impAct uses.
    const int monthsLeft = cs.lastImpAction + cs.impActCooldown - TimeScript::r->totalMonths;
    auto& panel = cs.impActPanel;
    if (monthsLeft > 0) {
        panel.title = "Imperial actions<size=28>\n" + std::string(StandardColors::r->lightGreyTxt) +
                      std::to_string(monthsLeft) + " month" + (monthsLeft == 1 ? "" : "s") +
                      " cooldown";
        panel.entryTints.fill(panelTint::greyed);
    } else {
        panel.title = "Imperial actions";
        panel.entryTints.fill(panelTint::white);
    }
}

}  // namespace

// A plain call toggles the panel with a sound. With `update` set it never closes the panel, only
// shows and redraws it silently.
void ConstructionScript::openimpActPanel(bool update) {
    if (!update && impActPanel.shown) {
        impActPanel.shown = false;
        SoundScript::r->playClosePanel();
        return;
    }
    impActPanel.shown = true;
    impActPanel.actionTakenInd.shown = false;
    if (!update) {
        SoundScript::r->playCommandsPanel();
    }
    drawImpActPanel(*this);
}

void ConstructionScript::impAct(const std::string& type) {
    const int entry = impActEntry(type);
    if (entry < 0) {
        platform::Services::r->log().write("No imperial action '" + type + "'");
        return;
    }
    auto& ui = *UIScript::r;
    auto& store = *InventoryScript::r;
    const int month = TimeScript::r->totalMonths;
    if (month < lastImpAction + impActCooldown) {
        ui.infoBox("Imperial actions are on cooldown!", 0, 0);
        return;
    }
    const ImpActPrice& price = impActPrices[static_cast<std::size_t>(entry)];
    if (store.items.authority < price.authority) {
        ui.infoBox("Not enough authority!", 0, 0);
        return;
    }
    if (price.room > 0 &&
        store.largestPossible(static_cast<std::uint8_t>(price.room)) < price.room) {
        ui.infoBox("Not enough space!", 0, 0);
        return;
    }
    store.changeAuthority(-price.authority, true);
    grant(type);

    auto& marker = impActPanel.actionTakenInd;
    marker.entry = entry;
    marker.shown = true;
    // Two actions in a row on the same entry leave the marker's other fields alike; only this
    // count tells them apart.
    ++marker.showings;
    SoundScript::r->playButtonPress();
    // Set before the redraw, which reads it to count the months left.
    lastImpAction = month;
    // Redrawn without hiding the marker just put over the action.
    drawImpActPanel(*this);
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
