// The events that come from the city itself: its buildings, its poor and its people's trust.

#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "events/event_lines.hpp"
#include "events/event_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "records/goods.hpp"

namespace nc {

namespace {

// Indices into the counts of completed buildings that completedCount reads, so they must match the
// building catalogue.
constexpr int hut = 0;
constexpr int smallPyramid = 11;
constexpr int palace = 12;
constexpr int temple = 22;

bool authorityNegative() {
    return InventoryScript::r->items.authority < 0;
}

}  // namespace

// draw stands last, so chance is set and a random number used only when the building stands and
// the room is there. A roomNeeded of 0 still fails while the stockpile is above its capacity.
bool EventScript::buildingWindfall(int type, int roomNeeded) {
    return events::hasCompleted(type) && events::freeStorage() >= roomNeeded && draw(0.1f);
}

// Strikes about one time in four while authority is negative, then picks a good without looking at
// what is held, so a good with fewer than two in store ends it quietly.
void EventScript::theft() {
    if (!authorityNegative() || !draw(0.25f)) {
        return;
    }
    const Good& good = goods[static_cast<std::size_t>(
        platform::Services::r->random().range(0, static_cast<int>(goods.size()) - 1))];
    auto& store = *InventoryScript::r;
    const int held = store.checkItem(good.name);
    if (held < 2) {
        return;
    }
    // Whole-number halving rounds the loss down: of 7 held, 3 go and 4 stay. The check above makes
    // the loss at least 1.
    const int lost = held / 2;
    const std::string name = good.name;
    // Only these two names take an s: losing 2 of 5 copper reads "2 coppers are", losing 1 of 2
    // reads "1 copper is".
    const bool counted = name == "copper" || name == "sculpture";
    const std::string plural = counted && lost != 1 ? "s" : "";
    store.changeStockpile(name, -lost, true);
    events::tell("Missing " + name + plural,
                 "With the authority of the government almost gone, an inventory check has found "
                 "that " +
                     std::to_string(lost) + " " + name + plural + (lost == 1 ? " is" : " are") +
                     " missing from our stores. It seems likely that thieves are to blame.",
                 events::changeLine("-" + std::to_string(lost) + " " + name + " " +
                                        UIScript::r->getTxtSprite(name),
                                    held, store.checkItem(name), false));
}

void EventScript::devotedPopulace() {
    if (buildingWindfall(temple, 0)) {
        events::giveAuthority(
            3, "Devoted populace",
            "The priests of our temple have spoken well of the government, and the "
            "people's trust in it has grown stronger.");
    }
}

void EventScript::leftoverMaterials() {
    // The room asked for equals the amount given, so the gift fits; change both numbers together.
    if (buildingWindfall(palace, 5)) {
        events::giveGood(
            "stone", 5, "stone", "Leftover materials",
            "The inhabitants of the palace have finished their renovations, and have donated the "
            "stone that was left over to the city.");
    }
}

void EventScript::slums() {
    const Items& items = InventoryScript::r->items;
    // Needing 40 gold for a cost of 20 leaves at least 20 in the treasury, so this event can't
    // cause a debt.
    if (events::completedCount(hut) < 2 || !authorityNegative() || items.treasury < 40 ||
        !draw(0.25f)) {
        return;
    }
    events::giveGold(-20, "Improving the slums",
                     "The huts of our city have decayed so badly that the government was forced "
                     "to pay for better living conditions for the people living in them.");
}

void EventScript::helpFromThePublic() {
    Campaign& campaign = GlobalScript::r->currentCampaign;
    // Needs four or more low months and then passes on about half the tries. The value is read
    // directly instead of through draw, so chance keeps its earlier setting.
    if (campaign.gottenSilverHelp || InventoryScript::r->items.treasuryLowMonths < 4 ||
        platform::Services::r->random().value() < 0.5) {
        return;
    }
    // Set only after the checks pass, so a failed try leaves the help available; once set, it bars
    // a second helping in this campaign.
    campaign.gottenSilverHelp = true;
    events::giveGold(20, "Help from the public",
                     "Seeing the treasury empty month after month, the people of our city have "
                     "gathered what they could spare and donated it to the government.");
}

void EventScript::authorityRelief() {
    Campaign& campaign = GlobalScript::r->currentCampaign;
    // No draw here: with three low months counted and the flag unset, the event is certain once
    // its number comes up.
    if (campaign.gottenAuthorityHelp || InventoryScript::r->items.authorityLowMonths < 3) {
        return;
    }
    campaign.gottenAuthorityHelp = true;
    events::giveAuthority(3, "Restored trust",
                          "Loyal supporters of the government have spoken out for it in the "
                          "streets and markets, and some of the people's trust has been restored.");
}

void EventScript::foodForThePoor() {
    if (buildingWindfall(temple, 6)) {
        events::giveGood(
            "food", 6, "Food", "Food for the poor",
            "The priests of our temple had food left over after feeding the poor, and have given "
            "it to the city's stores.");
    }
}

void EventScript::palatialGrand() {
    if (buildingWindfall(palace, 0)) {
        events::giveAuthority(
            5, "Palatial grandeur",
            "The splendour of the palace reminds the people of the might of their "
            "rulers, and their trust in the government has grown stronger.");
    }
}

// Gold takes no storage, so no free room is asked for.
void EventScript::entrustedFunds() {
    if (buildingWindfall(smallPyramid, 0)) {
        events::giveGold(
            20, "Entrusted funds",
            "The family whose ancestors rest in our pyramid has sent gold to pay for its "
            "upkeep.");
    }
}

}  // namespace nc
