/*
 * Performs taps by building the game's own tap handlers and calling them directly. Buildings are
 * found by id through placedById, and a request that cannot be met throws ScriptError before a
 * handler is made.
 */
#include "tap_commands.hpp"

#include <algorithm>
#include <array>

#include "city/construction_script.hpp"
#include "economy/bld_pop_local.hpp"
#include "economy/building_script_local.hpp"
#include "economy/resource_local_script.hpp"
#include "operations.hpp"
#include "presentation/ui_script.hpp"

namespace nc::headless {

LbRef placedById(const std::string& id) {
    const auto& placed = ConstructionScript::r->placedLbs;
    const auto it =
        std::find_if(placed.begin(), placed.end(), [&](const LbRef& lb) { return lb->id == id; });
    if (it == placed.end()) {
        throw ScriptError("no building has the id \"" + id + "\"");
    }
    return *it;
}

void tapBuilding(const std::string& id) {
    BuildingScriptLocal handler(placedById(id));
    // Release follows press at once, with nothing run in between, which is what makes the tap a
    // short one.
    handler.press();
    handler.release();
}

void collectFromPop(const std::string& id) {
    const LbRef lb = placedById(id);
    const BldPop* pop = UIScript::r->findBldPop(*lb);
    // A pop-up that exists but has its collect part hidden is refused just like a missing one.
    if (!pop || !pop->collectShown) {
        throw ScriptError("the building \"" + id + "\" shows no collect pop-up");
    }
    BldPopLocal(lb).collect();
}

void tapDeposit(const std::string& type) {
    static const std::array<const char*, 6> kinds = {"fertile", "stone",  "fish",
                                                     "forest",  "copper", "greatProj"};
    // The match is exact, so "Stone" is refused although "stone" is known.
    if (std::none_of(kinds.begin(), kinds.end(), [&](const char* k) { return type == k; })) {
        throw ScriptError("there is no deposit kind \"" + type +
                          "\": fertile, stone, fish, forest, copper or greatProj");
    }
    ResourceLocalScript handler(type);
    handler.press();
    handler.release();
}

}  // namespace nc::headless
