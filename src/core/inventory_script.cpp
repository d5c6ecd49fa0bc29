/*
 * Applies changes to one shared Items record and mirrors that record into plain view structs. A
 * change is held within its limits first, then the stockpile total is summed afresh from the
 * goods, and only then are the texts redrawn, because the storage views read that total. Redraws
 * come in two groups, the top bar and the storage panel; both also notify the open building
 * panels. Effects outside the store go through handlers that may be unset, so they are tested
 * before each call.
 */
#include "core/inventory_script.hpp"

#include <algorithm>
#include <limits>

#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/episode.hpp"
#include "records/rounding.hpp"

namespace nc {

InventoryScript* InventoryScript::r = nullptr;

namespace {

// value + amount held within lo..hi, summed wide enough that no amount a script or a save
// brings can overflow it.
template <class T>
T saturatedAdd(T value, int amount, long long lo, long long hi) {
    // The cast back loses nothing only while lo and hi both fit T, so a caller must choose bounds
    // that its field can hold.
    return static_cast<T>(std::clamp(static_cast<long long>(value) + amount, lo, hi));
}

std::string badWhenNegative(int value) {
    const std::string number = std::to_string(value);
    return value < 0 ? StandardColors::r->badRedTxt + number + "</color>" : number;
}

}  // namespace

void InventoryScript::changeTreasury(int amount, bool updateUI) {
    if (amount == 0) {
        return;
    }
    items.treasury = saturatedAdd(items.treasury, amount, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
    if (updateUI) {
        updateTopUI();
    }
}

void InventoryScript::changeAuthority(int amount, bool updateUI) {
    if (amount == 0) {
        return;
    }
    const int step = static_cast<std::int8_t>(amount);
    items.authority = saturatedAdd(items.authority, step, -999, 999);
    if (updateUI) {
        updateTopUI();
    }
}

// Supply and demand redraw nothing themselves. They stay within 0..10000, so getUnemployment never
// divides by a negative supply that came from here.
void InventoryScript::changeWorkerSupply(int amount) {
    if (amount != 0) {
        items.workerSupply = saturatedAdd(items.workerSupply, amount, 0, 10000);
    }
}

void InventoryScript::changeWorkerDemand(int amount) {
    if (amount != 0) {
        items.workerDemand = saturatedAdd(items.workerDemand, amount, 0, 10000);
    }
}

void InventoryScript::changeStockpile(const std::string& type, int amountInt, bool updateUI) {
    if (amountInt == 0) {
        return;
    }
    // Gold is kept in the treasury and not among the goods, so it takes no storage space, and its
    // top bar redraw happens whatever updateUI says.
    if (type == "gold") {
        changeTreasury(amountInt, true);
    } else if (const Good* good = findGood(type)) {
        changeGoodStock(*good, amountInt);
    } else {
        platform::Services::r->log().write("ERROR: no match on type '" + type + "'");
    }
    // Summed anew instead of adding amountInt, because changeGoodStock may apply less than was
    // asked and its handler may itself alter stocks.
    items.currentStockpile = static_cast<std::int16_t>(items.stockpileSum());
    if (updateUI) {
        updateStorageUI();
    }
}

void InventoryScript::changeStockpile(const Good& good, int amount, bool updateUI) {
    if (amount == 0) {
        return;
    }
    changeGoodStock(good, amount);
    items.currentStockpile = static_cast<std::int16_t>(items.stockpileSum());
    if (updateUI) {
        updateStorageUI();
    }
}

// Shared by both changeStockpile overloads, which refresh currentStockpile afterwards; until then,
// the handler called from here still sees the old total. The limit applied is Items::mostStored
// and not stockpileCapacity, which callers can respect by asking largestPossible first.
void InventoryScript::changeGoodStock(const Good& good, int amountInt) {
    std::int16_t& stock = items.*good.stockpile;
    // No stock goes below nothing, and the total stays within what the store can count.
    const int room = std::max(0, Items::mostStored - items.stockpileSum());
    // With a stock of 3, a request of -5 becomes -3. If the stock is already negative, the lower
    // bound is 0, so a withdrawal changes nothing, while an arrival can still raise it.
    const int amount = std::clamp(amountInt, std::min(0, -stock), room);
    // Must be worked out before the addition, since afterwards the stock is no longer zero. It
    // tests the clamped amount, so an arrival that finds no room does not call the houses.
    const bool arrivedAtNone = good.household != HouseholdUse::none && amount > 0 && stock == 0;
    stock = static_cast<std::int16_t>(stock + amount);
    // The houses that lack the good take theirs out of what arrived.
    if (arrivedAtNone && handlers.householdGoodArrived) {
        handlers.householdGoodArrived(good.name, amount);
    }
}

void InventoryScript::changeStockpileCap(int amount, bool updateUI) {
    if (amount == 0) {
        return;
    }
    // Lowering the capacity below what is stored throws nothing away; the surplus stays and
    // largestPossible answers 0 until there is space again.
    items.stockpileCapacity = saturatedAdd(items.stockpileCapacity, amount, 0, 999);
    if (updateUI) {
        updateStorageUI();
    }
}

void InventoryScript::changeGreatProjProgress(int amountInt) {
    if (amountInt == 0) {
        return;
    }
    items.greatProjProgress = static_cast<std::uint8_t>(items.greatProjProgress + amountInt);
    if (handlers.greatProjectProgressed) {
        handlers.greatProjectProgressed();
    }
}

void InventoryScript::changeAxemen(int amount) {
    if (amount == 0) {
        return;
    }
    items.axemen = saturatedAdd(items.axemen, amount, 0, std::numeric_limits<std::int16_t>::max());
    updateTopUI();
}

void InventoryScript::changeArchers(int amount) {
    if (amount == 0) {
        return;
    }
    items.archers =
        saturatedAdd(items.archers, amount, 0, std::numeric_limits<std::int16_t>::max());
    updateTopUI();
}

// Looks up a holding by name, trying gold and troops before the goods. An empty name quietly gives
// 0, while an unknown one also gives 0 but is logged. The result can be negative, as the treasury
// may be in debt.
int InventoryScript::checkItem(const std::string& type) const {
    if (type == "gold") {
        return items.treasury;
    }
    if (type == "axeman") {
        return items.axemen;
    }
    if (type == "archer") {
        return items.archers;
    }
    if (const std::int16_t* stock = items.stockpileOf(type)) {
        return *stock;
    }
    if (!type.empty()) {
        platform::Services::r->log().write("No match on type ' " + type + " ' will return 0");
    }
    return 0;
}

// Gives the part of amount that is really held; with the treasury in debt the answer for gold is
// negative, not zero.
int InventoryScript::available(int amount, const std::string& type) const {
    return std::min(amount, checkItem(type));
}

std::uint8_t InventoryScript::largestPossible(std::uint8_t amount) const {
    if (items.currentStockpile + amount <= items.stockpileCapacity) {
        return amount;
    }
    // With a capacity of 100 and 95 stored, a request for 10 gets 5. The space is smaller than
    // amount here, so it fits the narrow return type.
    const int space = items.stockpileCapacity - items.currentStockpile;
    return space > 0 ? static_cast<std::uint8_t>(space) : 0;
}

// Percentage of workers without a job if demand were higher by the hypothetical count. With a
// supply of 50, a demand of 40 and 5 hypothetical jobs, 5 of 50 are idle and the result is 10. No
// supply at all counts as 0, which also avoids dividing by zero.
int InventoryScript::getUnemployment(int hypothetical) const {
    if (items.workerSupply == 0) {
        return 0;
    }
    // In doubles, and no more than all of them: the hypothetical count comes from outside and
    // may be any number.
    const double share =
        (static_cast<double>(items.workerSupply) - hypothetical - items.workerDemand) /
        items.workerSupply;
    return roundHalfEven(std::clamp(share, 0.0, 1.0) * 100);
}

// Counts how many calls in a row found gold or authority low; one call above the threshold starts
// that count over. The cap of 100 keeps the narrow counters from wrapping back to 0.
void InventoryScript::control() {
    if (items.treasury <= 9) {
        items.treasuryLowMonths =
            static_cast<std::uint8_t>(std::min(items.treasuryLowMonths + 1, 100));
    } else {
        items.treasuryLowMonths = 0;
    }
    if (items.authority <= 1) {
        items.authorityLowMonths =
            static_cast<std::uint8_t>(std::min(items.authorityLowMonths + 1, 100));
    } else {
        items.authorityLowMonths = 0;
    }
}

void InventoryScript::setStartingInventory(const Episode& e) {
    // Only the first episode wipes the store, and it must do so before the additions below. Later
    // episodes add their starting goods to what the player already holds.
    if (e.index == 0) {
        items = Items{};
        items.stockpileCapacity = 100;
        items.axemen = startingAxemen;
        items.archers = startingArchers;
        if (e.cityName == "Zawty") {
            items.stockpileCapacity = 250;
        }
    }
    changeTreasury(e.startingGold, true);
    changeStockpile("food", e.startingFood, true);
    changeStockpile("clay", e.startingClay, true);
    changeStockpile("stone", e.startingStone, true);
    changeStockpile("linnen", e.startingLinnen, true);
    changeStockpile("brick", e.startingBrick, true);
    changeStockpile("pottery", e.startingPottery, true);
}

void InventoryScript::updateAllValueUIs() {
    updateTopUI();
    updateStorageUI();
}

void InventoryScript::refreshOpenBuildingPanels() {
    if (handlers.storeRedrawn) {
        handlers.storeRedrawn();
    }
}

void InventoryScript::holdValueRedraws() {
    valueRedrawsHeld_ = true;
}

void InventoryScript::redrawHeldValues() {
    // The flag has to drop first, or the redraw below would skip the texts again. It is a flag and
    // not a counter, so with nested holds the first release ends them all.
    valueRedrawsHeld_ = false;
    updateAllValueUIs();
}

void InventoryScript::updateTopUI() {
    if (!valueRedrawsHeld_) {
        topList.text = badWhenNegative(items.treasury) + "\n" + badWhenNegative(items.authority) +
                       "\n" + std::to_string(items.axemen) + "\n" + std::to_string(items.archers) +
                       "\n";
    }
    refreshOpenBuildingPanels();
}

void InventoryScript::updateStorageUI() {
    if (!valueRedrawsHeld_) {
        writeStorageValues();
    }
    refreshOpenBuildingPanels();
    updateThrowPanel();
}

void InventoryScript::writeStorageValues() {
    const int current = items.currentStockpile;
    const int capacity = items.stockpileCapacity;
    totalStorageText.text =
        (current >= capacity ? std::string(StandardColors::r->badRedTxt) : std::string()) +
        std::to_string(current);
    storageBar.maxValue = capacity;
    // At a capacity of 100, 79 gives 395 < 400 and the first colour, 80 to 99 the second, and 100
    // or more the third. A capacity of 0 counts as full.
    storageBar.value = current;
    // Whole-number form of "below 80 % of capacity".
    if (current * 5 < capacity * 4) {
        storageBar.color = {140, 184, 120, 255};
    } else if (current < capacity) {
        storageBar.color = {200, 160, 100, 255};
    } else {
        storageBar.color = {200, 115, 100, 255};
    }
    std::string amounts;
    for (const Good& good : goods) {
        if (!amounts.empty()) {
            amounts += '\n';
        }
        amounts += std::to_string(items.*good.stockpile);
    }
    resourceList.text = amounts;
}

void InventoryScript::updateThrowPanel() {
    if (!throwPanel.shown) {
        return;
    }
    throwPanel.title = std::string("Throw resources\n<size=32>") +
                       StandardColors::r->mediumGreyTxt +
                       std::to_string(items.stockpileCapacity - items.currentStockpile) +
                       "  available storage spaces";
    // Rows follow the order of goods, and the array is sized from it, so a new good gets its row
    // without a change here.
    for (std::size_t i = 0; i < goods.size(); ++i) {
        throwPanel.rows[i] = std::to_string(items.*goods[i].stockpile);
    }
}

void InventoryScript::openCloseThrowPanel() {
    if (throwPanel.shown) {
        throwPanel.shown = false;
        SoundScript::r->playClosePanel();
        return;
    }
    if (handlers.closeOtherPanels) {
        handlers.closeOtherPanels();
    }
    // Set before the update, which returns at once while the panel is hidden.
    throwPanel.shown = true;
    updateThrowPanel();
    SoundScript::r->playButtonPress();
}

void InventoryScript::throwResource(const std::string& type) {
    // A negative holding has nothing to throw either; it must never turn into a gain.
    const int amount = std::clamp(checkItem(type), 0, 5);
    if (amount == 0) {
        UIScript::r->infoBox("Nothing to throw!", 0, 0);
        return;
    }
    changeStockpile(type, -amount, true);
    updateThrowPanel();
    SoundScript::r->playClosePanel();
}

void InventoryScript::cheat() {
    // The single changes pass false so that the value texts are written once, at the end, instead
    // of after each step.
    changeTreasury(10, false);
    changeStockpile("food", 5, false);
    changeStockpile("linnen", 5, false);
    changeStockpile("pottery", 5, false);
    changeStockpile("clay", 1, false);
    changeStockpile("stone", 1, false);
    updateTopUI();
    updateStorageUI();
}

}  // namespace nc
