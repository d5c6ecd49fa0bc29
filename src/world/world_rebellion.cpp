/*
 * Moves cities between loyalty (type 1) and rebellion (type 2). checkRebellion looks at one city a
 * month and either draws for a revolt or ends one that diplomacy has settled. Both outcomes change
 * the type first, then the map icon, and redraw the city panel last, so that what is drawn matches
 * the new state.
 */
#include <string>

#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// A loyal city with a negative opinion rises with this chance a month.
constexpr double rebellionChance = 0.07;
// A rebelling city above this opinion gives up.
constexpr int peaceOpinion = 2;
// The message writes "-3 authority" as plain text and works the old value back by adding this
// number, so text and constant belong together.
constexpr int rebellionAuthority = 3;

// A city without an icon in the container is passed over. The banner and the rebellion marker are
// opposites; one call sets both.
void showRebellionOnIcon(WorldScript& world, const City& c, bool rebelling) {
    if (c.index >= world.citiesContainer.size()) {
        return;
    }
    CityIconView& icon = world.citiesContainer[c.index];
    icon.kingdomBannerShown = !rebelling;
    icon.rebellionMarkerShown = rebelling;
}

// The panel is compared by name: the city's index may be stale in an old list.
void refreshPanelOf(WorldScript& world, const City& c) {
    if (!world.cityPanel.shown) {
        return;
    }
    if (const City* shown = world.currentCity(); shown && shown->name == c.name) {
        world.updateCityPanel(world.currentCityIndex);
    }
}

// Only the type and the display go back; the authority lost at the outbreak is not returned here.
void endRebellion(WorldScript& world, City& c) {
    c.type = 1;
    showRebellionOnIcon(world, c, false);
    UIScript::r->message("Rebellion in " + c.name + " ends peacefully",
                         "Thanks to our skilled diplomacy the people of " + c.name +
                             " have realized the error of their ways and given up on their "
                             "fruitless rebellion, becoming loyal to the kingdom once again.",
                         0, "", false);
    refreshPanelOf(world, c);
}

}  // namespace

void WorldScript::checkRebellion(City& c) {
    const City* player = getPlayerCity();
    // This gates both directions: unless the player holds the imperial capital and the city is
    // visible, no revolt starts and a running one does not end by opinion.
    if (!player || !player->imperialCapital || !c.visable) {
        return;
    }
    // The two limits leave a gap. A city that revolts at -1 stays in revolt at 0, 1 and 2 and
    // gives up at 3, so it does not flip back and forth around one value.
    if (c.type == 1 && c.opinion < 0) {
        if (platform::Services::r->random().value() < rebellionChance) {
            causeRebellion(c, true);
        }
    } else if (c.type == 2 && c.opinion > peaceOpinion) {
        endRebellion(*this, c);
    }
}

// With `normal` false the city changes sides quietly: type, icon and panel follow, but no
// authority is lost and no message appears.
void WorldScript::causeRebellion(City& c, bool normal) {
    c.type = 2;
    showRebellionOnIcon(*this, c, true);
    if (normal) {
        auto& store = *InventoryScript::r;
        store.changeAuthority(-rebellionAuthority, true);
        const int authority = store.items.authority;
        UIScript::r->message(
            c.name + " revolts!",
            "Due to perceived mistreatment " + c.name +
                " has risen up in rebellion against the kingdom! They will remain outside of "
                "imperial control unless we manage to raise their opinion to 3 or crush the "
                "rebellion militarily.",
            1,
            "-3 authority <sprite=9>\n" + std::string(StandardColors::r->lightGreyTxt) +
                std::to_string(authority + rebellionAuthority) + "  >>  " +
                std::to_string(authority),
            false);
    }
    refreshPanelOf(*this, c);
}

}  // namespace nc
