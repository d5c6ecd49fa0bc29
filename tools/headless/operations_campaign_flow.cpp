/*
 * Makes the game's saving, loading, episode flow and menus callable by name. Each operation
 * forwards its arguments to the GlobalScript method of the same name and gives no result line. The
 * registry checks only the count and kinds of the arguments, so whether a city, campaign or row
 * exists is left to GlobalScript. registerFlowOperations is the entry point and fills the registry
 * through three helpers.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// Fetches the object anew at each call instead of capturing it at registration, so the table can
// be built before GlobalScript::r is set. It must be set by the time an operation runs. The
// unnamed namespace keeps this helper local, so another source file may define its own global().
GlobalScript& global() {
    return *GlobalScript::r;
}

// The index given to a.text, a.integer and the like is the parameter's position in the signature.
// Changing the order of a signature means changing the indexes in its lambda, because the compiler
// can't check one against the other.
void registerStartAndSaves(OperationRegistry& reg) {
    reg.add("GlobalScript.save", "version:int",
            act([](const Args& a) { global().save(a.integer(0)); }));
    // Text and flags alternate here: 0 and 2 are read as text, 1 and 3 as booleans. backupLoad is
    // a string, so "true" in that place is passed on as a word and not as a flag.
    reg.add("GlobalScript.load", "fileName:string startup:bool backupLoad:string returnCity:bool",
            act([](const Args& a) {
                global().load(a.text(0), a.boolean(1), a.text(2), a.boolean(3));
            }));
    reg.add("GlobalScript.removeSaveFile", "city:string version:int",
            act([](const Args& a) { global().removeSaveFile(a.text(0), a.integer(1)); }));
    reg.add("GlobalScript.deleteAllProgressFiles", "",
            act([](const Args&) { global().deleteAllProgressFiles(); }));
    reg.add("GlobalScript.changeRecentSave", "",
            act([](const Args&) { global().changeRecentSave(); }));
    reg.add("GlobalScript.switchWater", "", act([](const Args&) { global().switchWater(); }));
    // Args gives a double, while the check for the float kind has already limited it to the range
    // of float, so the cast can lose digits but can't overflow.
    reg.add("GlobalScript.fpsCalc", "frameSeconds:float",
            act([](const Args& a) { global().fpsCalc(static_cast<float>(a.real(0))); }));
    reg.add("GlobalScript.autoQual", "", act([](const Args&) { global().autoQual(); }));
}

// These operations are separate steps, and nothing here enforces an order or runs one after
// another. A script that calls one gets just what that GlobalScript method does by itself.
void registerEpisodeFlow(OperationRegistry& reg) {
    reg.add("GlobalScript.readCampaign", "campName:string eNr:int",
            act([](const Args& a) { global().readCampaign(a.text(0), a.integer(1)); }));
    reg.add("GlobalScript.applyEpisode", "fromLoad:bool",
            act([](const Args& a) { global().applyEpisode(a.boolean(0)); }));
    reg.add("GlobalScript.nextEpisode", "", act([](const Args&) { global().nextEpisode(); }));
    reg.add("GlobalScript.resetEpisode", "gameOver:bool",
            act([](const Args& a) { global().resetEpisode(a.boolean(0)); }));
    reg.add("GlobalScript.resetGame", "", act([](const Args&) { global().resetGame(); }));
    // The kind allows the whole range of int, so a negative or unknown type also reaches gameOver.
    reg.add("GlobalScript.gameOver", "type:int",
            act([](const Args& a) { global().gameOver(a.integer(0)); }));
    reg.add("GlobalScript.closeGameOverPanel", "",
            act([](const Args&) { global().closeGameOverPanel(); }));
    reg.add("GlobalScript.startCamp", "", act([](const Args&) { global().startCamp(); }));
    reg.add("GlobalScript.continueCamp", "", act([](const Args&) { global().continueCamp(); }));
    reg.add("GlobalScript.welcomeText", "", act([](const Args&) { global().welcomeText(); }));
}

// The names passed as strings aren't checked here, and an empty one is accepted too. Flags must be
// spelled "true" or "false"; "1" or "on" is refused before the lambda runs.
void registerMenus(OperationRegistry& reg) {
    reg.add("GlobalScript.openCampSelection", "",
            act([](const Args&) { global().openCampSelection(); }));
    reg.add("GlobalScript.returnFromCampSelection", "",
            act([](const Args&) { global().returnFromCampSelection(); }));
    reg.add("GlobalScript.selectCamp", "camp:string",
            act([](const Args& a) { global().selectCamp(a.text(0)); }));
    reg.add("GlobalScript.startCampButton", "",
            act([](const Args&) { global().startCampButton(); }));
    reg.add("GlobalScript.cancelRestart", "", act([](const Args&) { global().cancelRestart(); }));
    reg.add("GlobalScript.openSandboxMenu", "",
            act([](const Args&) { global().openSandboxMenu(); }));
    reg.add("GlobalScript.returnFromSandboxMenu", "",
            act([](const Args&) { global().returnFromSandboxMenu(); }));
    reg.add("GlobalScript.selectSandboxCity", "city:string",
            act([](const Args& a) { global().selectSandboxCity(a.text(0)); }));
    reg.add("GlobalScript.startSandboxCity", "initial:bool",
            act([](const Args& a) { global().startSandboxCity(a.boolean(0)); }));
    reg.add("GlobalScript.continueSandboxCity", "",
            act([](const Args&) { global().continueSandboxCity(); }));
    reg.add("GlobalScript.setFreeModeSwitch", "on:bool",
            act([](const Args& a) { global().setFreeModeSwitch(a.boolean(0)); }));
    reg.add("GlobalScript.openEpisodePanel", "type:string",
            act([](const Args& a) { global().openEpisodePanel(a.text(0)); }));
    reg.add("GlobalScript.closeEpisodePanel", "",
            act([](const Args&) { global().closeEpisodePanel(); }));
    reg.add("GlobalScript.openHistory", "", act([](const Args&) { global().openHistory(); }));
    reg.add("GlobalScript.closeHistory", "", act([](const Args&) { global().closeHistory(); }));
    // chart and row are passed on as they come, so -1 or a number past the end gets through to
    // GlobalScript.
    reg.add("GlobalScript.showHistoryChart", "chart:int",
            act([](const Args& a) { global().showHistoryChart(a.integer(0)); }));
    reg.add("GlobalScript.pickHistoryRow", "row:int",
            act([](const Args& a) { global().pickHistoryRow(a.integer(0)); }));
    reg.add("GlobalScript.openScreenShotUI", "",
            act([](const Args&) { global().openScreenShotUI(); }));
    reg.add("GlobalScript.openMenuScreen", "", act([](const Args&) { global().openMenuScreen(); }));
    reg.add("GlobalScript.closeMenuScreen", "",
            act([](const Args&) { global().closeMenuScreen(); }));
    reg.add("GlobalScript.setStartOnMenu", "on:bool",
            act([](const Args& a) { global().setStartOnMenu(a.boolean(0)); }));
}

}  // namespace

// The order of the three calls doesn't matter, since their names don't overlap and the registry
// sorts by name. A new operation needs a name that none of them uses, or the later one would
// replace the earlier.
void registerFlowOperations(OperationRegistry& reg) {
    registerStartAndSaves(reg);
    registerEpisodeFlow(reg);
    registerMenus(reg);
}

}  // namespace nc::headless
