/*
 * Makes the building and zoning actions of ConstructionScript callable by name, and finds placed
 * buildings for operations that take an id. The actions without arguments work on whatever state
 * ConstructionScript holds, so the script's order of calls matters to them.
 */
#include <algorithm>

#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

// Reads ConstructionScript::r at each call; it must be set before an operation runs or
// buildingById is called.
ConstructionScript& city() {
    return *ConstructionScript::r;
}

}  // namespace

// Searches the placed buildings from the front and returns the first with exactly this id. The
// result is a reference to the placed building itself, so changes made through it are changes to
// the city.
LocalBuilding& buildingById(const std::string& id) {
    const auto& placed = city().placedLbs;
    const auto it =
        std::find_if(placed.begin(), placed.end(), [&](const LbRef& lb) { return lb->id == id; });
    if (it == placed.end()) {
        throw ScriptError("no building has the id \"" + id + "\"");
    }
    // The first star gives the list's LbRef, the second the building that it refers to.
    return **it;
}

void registerCityOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.enterCity", "mapName:string", [](const Args& a) {
        return std::optional<std::string>(jsonBool(city().enterCity(a.text(0))));
    });
    reg.add("ConstructionScript.build", "", act([](const Args&) { city().build(); }));
    reg.add("ConstructionScript.instantiateBld", "type:int",
            act([](const Args& a) { city().instantiateBld(a.integer(0)); }));
    reg.add("ConstructionScript.rotateBld", "", act([](const Args&) { city().rotateBld(); }));
    reg.add("ConstructionScript.confirmBld", "", act([](const Args&) { city().confirmBld(); }));
    reg.add("ConstructionScript.cancelBld", "", act([](const Args&) { city().cancelBld(); }));
    reg.add("ConstructionScript.finishAllConst", "",
            act([](const Args&) { city().finishAllConst(); }));
    reg.add("ConstructionScript.makeRoads", "", act([](const Args&) { city().makeRoads(); }));
    reg.add("ConstructionScript.monthlyUpdates", "",
            act([](const Args&) { city().monthlyUpdates(); }));
    // The registry accepts any text as an id, so an unknown one is noticed only here, when
    // buildingById throws before checkAccess is reached. The access type is passed on unchecked.
    reg.add("ConstructionScript.checkAccess", "id:string type:string", [](const Args& a) {
        return std::optional<std::string>(
            jsonBool(city().checkAccess(buildingById(a.text(0)), a.text(1))));
    });
    // zoneType is declared uint8, so 256 is refused by the registry instead of wrapping to zone 0.
    reg.add("ConstructionScript.displayZone", "zoneType:uint8 blink:bool affectBlds:bool",
            act([](const Args& a) { city().displayZone(a.byte(0), a.boolean(1), a.boolean(2)); }));
    reg.add("ConstructionScript.clearZone", "", act([](const Args&) { city().clearZone(); }));
    reg.add("ConstructionScript.updateAccessText", "",
            act([](const Args&) { city().updateAccessText(); }));
}

}  // namespace nc::headless
