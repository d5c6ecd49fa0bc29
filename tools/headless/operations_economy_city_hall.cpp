/*
 * Makes the palace, advisor, tax and imperial-act style functions of ConstructionScript callable
 * by name. The handlers are thin: they pick their arguments out by position, call one method on
 * the city object and return no value. Opening, updating, selecting and confirming are separate
 * operations, and nothing here chains them, so the caller decides which to run and in what order.
 */
#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// Dereferences the static pointer at the time of the call, so the handlers can be registered
// before the object exists. By the time one runs, r has to point to a live ConstructionScript.
ConstructionScript& city() {
    return *ConstructionScript::r;
}

}  // namespace

void registerCityHallOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.openCityHallPanel", "",
            act([](const Args&) { city().openCityHallPanel(); }));
    reg.add("ConstructionScript.updateCityHallPanel", "",
            act([](const Args&) { city().updateCityHallPanel(); }));
    reg.add("ConstructionScript.upgradePalace", "",
            act([](const Args&) { city().upgradePalace(); }));
    reg.add("ConstructionScript.openAdvisorPanel", "pos:int",
            act([](const Args& a) { city().openAdvisorPanel(a.integer(0)); }));
    reg.add("ConstructionScript.updateAdvisorPanel", "pos:int",
            act([](const Args& a) { city().updateAdvisorPanel(a.integer(0)); }));
    reg.add("ConstructionScript.selectAdvisor", "nr:int",
            act([](const Args& a) { city().selectAdvisor(a.integer(0)); }));
    reg.add("ConstructionScript.confirmAdvisor", "",
            act([](const Args&) { city().confirmAdvisor(); }));
    // Applying takes the extra flag initial, while reversing takes only the number. A script that
    // wants to undo an effect has to pass the same nr to both, since no record of applied advisors
    // is kept here.
    reg.add("ConstructionScript.applyAdvisorEffect", "nr:int initial:bool",
            act([](const Args& a) { city().applyAdvisorEffect(a.integer(0), a.boolean(1)); }));
    reg.add("ConstructionScript.reverseAdvisorEffect", "nr:int",
            act([](const Args& a) { city().reverseAdvisorEffect(a.integer(0)); }));
    reg.add("ConstructionScript.loadGodAndAdvisorEffects", "",
            act([](const Args&) { city().loadGodAndAdvisorEffects(); }));
    reg.add("ConstructionScript.setAdvisorTexts", "",
            act([](const Args&) { city().setAdvisorTexts(); }));
    reg.add("ConstructionScript.extraTax", "", act([](const Args&) { city().extraTax(); }));
    reg.add("ConstructionScript.updateExtraTaxAmount", "",
            act([](const Args&) { city().updateExtraTaxAmount(); }));
    reg.add("ConstructionScript.openimpActPanel", "update:bool",
            act([](const Args& a) { city().openimpActPanel(a.boolean(0)); }));
    reg.add("ConstructionScript.impAct", "type:string",
            act([](const Args& a) { city().impAct(a.text(0)); }));
    reg.add("ConstructionScript.resetValuesForNewCity", "",
            act([](const Args&) { city().resetValuesForNewCity(); }));
}

}  // namespace nc::headless
