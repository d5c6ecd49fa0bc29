/*
 * Makes the clock and the store callable by name: registerTime covers TimeScript and registerStore
 * covers InventoryScript. Operations that only act are wrapped in act and print nothing, while
 * queries return their answer as text for the output line. The lambdas hold no state of their own,
 * so successive calls in a script build on what the two objects have kept.
 */
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

using R = std::optional<std::string>;

// TimeScript::r is read when an operation runs, so it must be set by then; registering alone
// doesn't touch it. The same goes for store() and InventoryScript::r.
TimeScript& time() {
    return *TimeScript::r;
}
InventoryScript& store() {
    return *InventoryScript::r;
}

void registerTime(OperationRegistry& reg) {
    reg.add("TimeScript.pausePlay", "", act([](const Args&) { time().pausePlay(); }));
    reg.add("TimeScript.forcePause", "", act([](const Args&) { time().forcePause(); }));
    reg.add("TimeScript.returnPausePlay", "", act([](const Args&) { time().returnPausePlay(); }));
    reg.add("TimeScript.changeSpeed", "", act([](const Args&) { time().changeSpeed(); }));
    reg.add("TimeScript.updateTimeUI", "withSlider:bool",
            act([](const Args& a) { time().updateTimeUI(a.boolean(0)); }));
    // tDays is passed on as given, and a negative number is also a valid int here.
    reg.add("TimeScript.loadTime", "tDays:int",
            act([](const Args& a) { time().loadTime(a.integer(0)); }));
    // The name is text, so it needs jsonText for its quotes to be valid JSON; the number queries
    // of the store print through std::to_string without quotes.
    reg.add("TimeScript.getMonthName", "m:int",
            [](const Args& a) -> R { return jsonText(time().getMonthName(a.integer(0))); });
}

void registerStore(OperationRegistry& reg) {
    // The int kind takes a minus sign, so "-50 false" passes -50 and false. The same holds for the
    // other amounts declared as int, and no limit is applied before the store sees them.
    reg.add("InventoryScript.changeTreasury", "amount:int updateUI:bool",
            act([](const Args& a) { store().changeTreasury(a.integer(0), a.boolean(1)); }));
    reg.add("InventoryScript.changeAuthority", "amount:int updateUI:bool",
            act([](const Args& a) { store().changeAuthority(a.integer(0), a.boolean(1)); }));
    reg.add("InventoryScript.changeWorkerSupply", "amount:int",
            act([](const Args& a) { store().changeWorkerSupply(a.integer(0)); }));
    reg.add("InventoryScript.changeWorkerDemand", "amount:int",
            act([](const Args& a) { store().changeWorkerDemand(a.integer(0)); }));
    // Here the resource name comes first, which moves the amount to index 1 and the flag to index
    // 2. InventoryScript.available has the opposite order, with the amount before the type.
    reg.add(
        "InventoryScript.changeStockpile", "type:string amountInt:int updateUI:bool",
        act([](const Args& a) { store().changeStockpile(a.text(0), a.integer(1), a.boolean(2)); }));
    reg.add("InventoryScript.changeStockpileCap", "amount:int updateUI:bool",
            act([](const Args& a) { store().changeStockpileCap(a.integer(0), a.boolean(1)); }));
    reg.add("InventoryScript.changeGreatProjProgress", "amountInt:int",
            act([](const Args& a) { store().changeGreatProjProgress(a.integer(0)); }));
    reg.add("InventoryScript.changeAxemen", "amount:int",
            act([](const Args& a) { store().changeAxemen(a.integer(0)); }));
    reg.add("InventoryScript.changeArchers", "amount:int",
            act([](const Args& a) { store().changeArchers(a.integer(0)); }));
    reg.add("InventoryScript.checkItem", "r:string",
            [](const Args& a) -> R { return std::to_string(store().checkItem(a.text(0))); });
    reg.add("InventoryScript.available", "amount:int type:string", [](const Args& a) -> R {
        return std::to_string(store().available(a.integer(0), a.text(1)));
    });
    // The amount is a uint8, so the registry accepts 0 to 255 and refuses 256 or -1 with a script
    // error.
    reg.add("InventoryScript.largestPossible", "amount:uint8",
            [](const Args& a) -> R { return std::to_string(store().largestPossible(a.byte(0))); });
    reg.add("InventoryScript.getUnemployment", "hypothetical:int", [](const Args& a) -> R {
        return std::to_string(store().getUnemployment(a.integer(0)));
    });
    // Asks the store's items directly and not InventoryScript itself, although the operation
    // carries the InventoryScript prefix. The resource name isn't checked here.
    reg.add("InventoryScript.getResourceVal", "resource:string", [](const Args& a) -> R {
        return std::to_string(store().items.getResourceVal(a.text(0)));
    });
    reg.add("InventoryScript.control", "", act([](const Args&) { store().control(); }));
    reg.add("InventoryScript.updateAllValueUIs", "",
            act([](const Args&) { store().updateAllValueUIs(); }));
    reg.add("InventoryScript.updateTopUI", "", act([](const Args&) { store().updateTopUI(); }));
    reg.add("InventoryScript.updateStorageUI", "",
            act([](const Args&) { store().updateStorageUI(); }));
    reg.add("InventoryScript.updateThrowPanel", "",
            act([](const Args&) { store().updateThrowPanel(); }));
    reg.add("InventoryScript.openCloseThrowPanel", "",
            act([](const Args&) { store().openCloseThrowPanel(); }));
    reg.add("InventoryScript.throwResource", "type:string",
            act([](const Args& a) { store().throwResource(a.text(0)); }));
    reg.add("InventoryScript.cheat", "", act([](const Args&) { store().cheat(); }));
}

}  // namespace

// Registration order has no effect on the listing: describe goes by name, so the InventoryScript
// operations come before those of TimeScript.
void registerCoreOperations(OperationRegistry& registry) {
    registerTime(registry);
    registerStore(registry);
}

}  // namespace nc::headless
