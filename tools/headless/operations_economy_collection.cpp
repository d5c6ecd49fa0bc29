/*
 * Registers operations for tapping and collecting, for production queues, and for demolishing or
 * changing buildings. Taps and collections go through the helper functions of tap_commands.hpp
 * with an id or type as text, while the rest call the city object directly.
 */
#include "city/construction_script.hpp"
#include "operations.hpp"
#include "tap_commands.hpp"

namespace nc::headless {

namespace {

ConstructionScript& city() {
    return *ConstructionScript::r;
}

}  // namespace

void registerCollectionOperations(OperationRegistry& reg) {
    reg.add("BuildingScriptLocal.tap", "id:string",
            act([](const Args& a) { tapBuilding(a.text(0)); }));
    reg.add("BldPopLocal.collect", "id:string",
            act([](const Args& a) { collectFromPop(a.text(0)); }));
    reg.add("ResourceLocalScript.tap", "type:string",
            act([](const Args& a) { tapDeposit(a.text(0)); }));

    reg.add("ConstructionScript.addProdMaterials", "",
            act([](const Args&) { city().addProdMaterials(); }));
    reg.add("ConstructionScript.clearQueButton", "",
            act([](const Args&) { city().clearQueButton(); }));
    // A script can only name a building by text, so the id is resolved to the building itself
    // before the method is called.
    reg.add("ConstructionScript.clearQue", "id:string",
            act([](const Args& a) { city().clearQue(buildingById(a.text(0))); }));

    reg.add("ConstructionScript.updateDemolishPrice", "",
            act([](const Args&) { city().updateDemolishPrice(); }));
    // Returns a value, so it is not wrapped in act: the text goes back to the caller as JSON
    // inside the optional.
    reg.add("ConstructionScript.demolishButtonText", "", [](const Args&) {
        return std::optional<std::string>(jsonText(city().demolishButtonText()));
    });
    reg.add("ConstructionScript.demolishBld", "", act([](const Args&) { city().demolishBld(); }));
    reg.add("ConstructionScript.upDownGradeBld", "upDown:int",
            act([](const Args& a) { city().upDownGradeBld(a.integer(0)); }));
    // Looks the id up with placedById, not with buildingById as clearQue does, because the two
    // methods are handed different results.
    reg.add("ConstructionScript.removePlacedBld", "id:string",
            act([](const Args& a) { city().removePlacedBld(placedById(a.text(0))); }));
}

}  // namespace nc::headless
