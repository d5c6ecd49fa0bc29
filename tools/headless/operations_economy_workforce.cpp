/*
 * Registers the operations on worker assignment, building priority, happiness and switching
 * buildings on or off. Scripts name buildings by id, and handlers turn those ids into objects
 * before calling the city: a single building through buildingById, a priority list through
 * placedRefs, which relies on placedRef for each entry.
 */
#include <string>
#include <vector>

#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

namespace {

ConstructionScript& city() {
    return *ConstructionScript::r;
}

// Finds the city's own handle for a building. The id is first resolved to an object, then
// placedLbs is searched for the handle pointing at that same address, so equal contents alone
// would not match. A building that is not in placedLbs ends in a ScriptError.
LbRef placedRef(const std::string& id) {
    const LocalBuilding& lb = buildingById(id);
    for (const LbRef& placed : city().placedLbs) {
        if (placed.get() == &lb) {
            return placed;
        }
    }
    throw ScriptError("no building has the id \"" + id + "\"");
}

// Ids separated by commas, since an id itself holds a blank ("12 40,15 40").
std::vector<LbRef> placedRefs(const std::string& ids) {
    std::vector<LbRef> list;
    // Empty text means an empty list. Without this return the loop would run once and look up a
    // building with an empty id.
    if (ids.empty()) {
        return list;
    }
    for (std::size_t from = 0;;) {
        const std::size_t comma = ids.find(',', from);
        // For "12 40,15 40" the first comma is at 5, giving "12 40", and from becomes 6. The next
        // search finds none, so the count is npos - 6, which substr cuts at the end of the text,
        // giving "15 40". Order and duplicates are kept.
        list.push_back(placedRef(ids.substr(from, comma - from)));
        if (comma == std::string::npos) {
            return list;
        }
        from = comma + 1;
    }
}

}  // namespace

void registerWorkforceOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.assignWorkers", "",
            act([](const Args&) { city().assignWorkers(); }));
    reg.add("ConstructionScript.insertWorkerPrio", "ids:string",
            act([](const Args& a) { city().insertWorkerPrio(placedRefs(a.text(0))); }));
    reg.add("ConstructionScript.rePrioritize", "a:string b:string", act([](const Args& a) {
                city().rePrioritize(buildingById(a.text(0)), buildingById(a.text(1)));
            }));
    reg.add("ConstructionScript.openTakeWorkerPanel", "",
            act([](const Args&) { city().openTakeWorkerPanel(); }));
    reg.add("ConstructionScript.updateTakeWorkerPanel", "",
            act([](const Args&) { city().updateTakeWorkerPanel(); }));
    reg.add("ConstructionScript.moveWorker", "type:int",
            act([](const Args& a) { city().moveWorker(a.integer(0)); }));
    reg.add("ConstructionScript.checkBuildings", "",
            act([](const Args&) { city().checkBuildings(); }));
    reg.add("ConstructionScript.checkHappiness", "lb:string addTime:bool updateDetailsPanel:bool",
            act([](const Args& a) {
                city().checkHappiness(buildingById(a.text(0)), a.boolean(1), a.boolean(2));
            }));
    reg.add("ConstructionScript.quickGive", "type:string amount:int",
            act([](const Args& a) { city().quickGive(a.text(0), a.integer(1)); }));
    reg.add("ConstructionScript.updateBldPops", "",
            act([](const Args&) { city().updateBldPops(); }));
    reg.add("ConstructionScript.onOffBld", "lb:string turnOn:bool",
            act([](const Args& a) { city().onOffBld(buildingById(a.text(0)), a.boolean(1)); }));
}

}  // namespace nc::headless
