/*
 * Registers the operations that open, close and refresh the building panels, along with those that
 * report the texts shown on them. Handlers that only act are wrapped in act, while the queries
 * hand their result back as JSON text in an optional string. Every handler fetches the city object
 * when it runs, so results reflect the state at that moment and nothing is cached between calls.
 */
#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// Follows the static pointer afresh for each handler call. r must be non-null by then, but
// registration does not need it.
ConstructionScript& city() {
    return *ConstructionScript::r;
}

// Builds a handler for a text query without parameters. It takes a plain function pointer, so only
// a lambda without captures converts to it; such a lambda can still call city(), which is a free
// function. The pointer is copied into the handler and called on each run, so the text is built
// anew every time.
OperationRegistry::Run text(std::string (*build)()) {
    return [build](const Args&) { return std::optional<std::string>(jsonText(build())); };
}

}  // namespace

void registerPanelOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.openBldCatPanel", "",
            act([](const Args&) { city().openBldCatPanel(); }));
    reg.add("ConstructionScript.openCat", "cat:int",
            act([](const Args& a) { city().openCat(a.integer(0)); }));
    reg.add("ConstructionScript.closeBldCatPanel", "withSound:bool",
            act([](const Args& a) { city().closeBldCatPanel(a.boolean(0)); }));
    reg.add("ConstructionScript.bldIconPop", "type:int",
            act([](const Args& a) { city().bldIconPop(a.integer(0)); }));
    reg.add("ConstructionScript.resetBldIconPop", "",
            act([](const Args&) { city().resetBldIconPop(); }));
    reg.add("ConstructionScript.selectBld", "type:int",
            act([](const Args& a) { city().selectBld(a.integer(0)); }));
    reg.add("ConstructionScript.updateBuildReqs", "type:int",
            act([](const Args& a) { city().updateBuildReqs(a.integer(0)); }));
    reg.add("ConstructionScript.setBuildButtonBlocker", "explanation:string",
            act([](const Args& a) { city().setBuildButtonBlocker(a.text(0)); }));
    reg.add("ConstructionScript.bldInfoOnOff", "on:bool",
            act([](const Args& a) { city().bldInfoOnOff(a.boolean(0)); }));

    reg.add("ConstructionScript.displayBldPanel", "",
            act([](const Args&) { city().displayBldPanel(); }));
    reg.add("ConstructionScript.closeBldPanel", "",
            act([](const Args&) { city().closeBldPanel(); }));
    reg.add("ConstructionScript.closeSpecialPanels", "",
            act([](const Args&) { city().closeSpecialPanels(); }));
    reg.add("ConstructionScript.updateBldPanels", "",
            act([](const Args&) { city().updateBldPanels(); }));
    reg.add("ConstructionScript.displayBldInd", "",
            act([](const Args&) { city().displayBldInd(); }));
    reg.add("ConstructionScript.displayResourcePanel", "type:string",
            act([](const Args& a) { city().displayResourcePanel(a.text(0)); }));
    // The answer is a bool, so it is encoded with jsonBool and arrives as a JSON truth value
    // instead of a quoted string.
    reg.add("ConstructionScript.bldPanelOnManualProd", "", [](const Args&) {
        return std::optional<std::string>(jsonBool(city().bldPanelOnManualProd()));
    });

    reg.add("ConstructionScript.residentialTxt", "", text([] { return city().residentialTxt(); }));
    reg.add("ConstructionScript.abandonedTxt", "", text([] { return city().abandonedTxt(); }));
    // Written out in full because the method needs the auto argument, and text() accepts only
    // builders that take none. militaryText below is written out for the same reason.
    reg.add("ConstructionScript.prodTxt", "auto:bool", [](const Args& a) {
        return std::optional<std::string>(jsonText(city().prodTxt(a.boolean(0))));
    });
    reg.add("ConstructionScript.cityHallTxt", "", text([] { return city().cityHallTxt(); }));
    reg.add("ConstructionScript.tradeStationTxt", "",
            text([] { return city().tradeStationTxt(); }));
    reg.add("ConstructionScript.militaryText", "axe:bool", [](const Args& a) {
        return std::optional<std::string>(jsonText(city().militaryText(a.boolean(0))));
    });
}

}  // namespace nc::headless
