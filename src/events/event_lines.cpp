/*
 * Builds and sends the news messages of the random events and answers their questions about stock
 * and buildings. The give functions hand changeTold one callback that reads a value and one that
 * changes it; it reads, changes, reads again, and passes both figures through changeLine to tell.
 * The change has therefore already happened when the player hears of it.
 */
#include "events/event_lines.hpp"

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"

namespace nc::events {

namespace {

// 5 gives "+5"; a negative number brings its own minus sign, so -20 gives "-20".
std::string signedAmount(int amount) {
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

// The values before and after `change`, as `read` gives them, told under `head`.
template <class Read, class Change>
void changeTold(const std::string& head, Read read, Change change, const std::string& title,
                const std::string& body) {
    const int old = read();
    change();
    // Read again after the change rather than computed from the amount, so the line shows what the
    // store really holds.
    tell(title, body, changeLine(head, old, read()));
}

}  // namespace

std::string changeLine(const std::string& head, int old, int now, bool grey) {
    return head + "\n" + (grey ? StandardColors::r->lightGreyTxt : "") + std::to_string(old) +
           "  >>  " + std::to_string(now);
}

void tell(const std::string& title, const std::string& body, const std::string& effect) {
    UIScript::r->message(title, body, 0, effect, false);
}

// Numbers outside the table count as 0 buildings, so callers need no bounds check.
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
    changeTold(
        signedAmount(amount) + " gold <sprite=8>", [&store] { return store.items.treasury; },
        [&] { store.changeTreasury(amount, true); }, title, body);
}

void giveAuthority(int amount, const std::string& title, const std::string& body) {
    auto& store = *InventoryScript::r;
    changeTold(
        signedAmount(amount) + " authority <sprite=9>",
        [&store] { return static_cast<int>(store.items.authority); },
        [&] { store.changeAuthority(amount, true); }, title, body);
}

// The plus sign is fixed, so this is for positive amounts; a loss needs its own line, as in theft.
void giveGood(const std::string& good, int amount, const std::string& label,
              const std::string& title, const std::string& body) {
    auto& store = *InventoryScript::r;
    changeTold(
        "+" + std::to_string(amount) + " " + label + " " + UIScript::r->getTxtSprite(good),
        [&] { return store.checkItem(good); }, [&] { store.changeStockpile(good, amount, true); },
        title, body);
}

}  // namespace nc::events
