#include "events/event_lines.hpp"

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"

namespace nc::events {

namespace {

std::string signedAmount(int amount) {
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

}  // namespace

std::string changeLine(const std::string& head, int old, int now, bool grey) {
    return head + "\n" + (grey ? StandardColors::r->lightGreyTxt : "") + std::to_string(old) +
           "  >>  " + std::to_string(now);
}

void tell(const std::string& title, const std::string& body, const std::string& effect) {
    UIScript::r->message(title, body, 0, effect, false);
}

int completedCount(int type) {
    const auto& completed = ConstructionScript::r->nrOfBldsCompl;
    return type >= 0 && static_cast<std::size_t>(type) < completed.size()
               ? completed[static_cast<std::size_t>(type)]
               : 0;
}

int freeStorage() {
    const Items& items = InventoryScript::r->items;
    return items.stockpileCapacity - items.currentStockpile;
}

void giveGold(int amount, const std::string& title, const std::string& body) {
    auto& store = *InventoryScript::r;
    const int old = store.items.treasury;
    store.changeTreasury(amount, true);
    tell(title, body,
         changeLine(signedAmount(amount) + " gold <sprite=8>", old, store.items.treasury));
}

void giveAuthority(int amount, const std::string& title, const std::string& body) {
    auto& store = *InventoryScript::r;
    const int old = store.items.authority;
    store.changeAuthority(amount, true);
    tell(title, body,
         changeLine(signedAmount(amount) + " authority <sprite=9>", old, store.items.authority));
}

}  // namespace nc::events
