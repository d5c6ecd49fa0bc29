/*
 * Carries out the ghost and place commands by driving the same ConstructionScript calls in the
 * order a player would cause them. placeBuilding resolves its arguments, selects the type, presses
 * build, rotates, then uses moveGhost to position the ghost before confirming. Misuse throws
 * ScriptError, while a refusal by the game just returns.
 */
#include "placement_commands.hpp"

#include "city/construction_script.hpp"
#include "driver.hpp"
#include "operations.hpp"
#include "presentation/camera_script.hpp"

namespace nc::headless {

namespace {

// Names are tried before numbers. A number is checked against the catalogue's size, so with 40
// types 0 to 39 pass and 40 throws.
int buildingType(const std::string& token) {
    const auto& types = ConstructionScript::r->bldTypes;
    for (const auto& type : types) {
        if (type.bldName == token) {
            return type.type;
        }
    }
    const std::string kinds = "a type's name or its number from 0 to " +
                              std::to_string(static_cast<int>(types.size()) - 1);
    long long number = -1;
    try {
        number = wholeNumber(token, "the building type");
    } catch (const ScriptError&) {
        throw ScriptError("there is no building type named \"" + token + "\": give " + kinds);
    }
    if (number < 0 || number >= static_cast<long long>(types.size())) {
        throw ScriptError("there is no building type " + token + ": give " + kinds);
    }
    return static_cast<int>(number);
}

}  // namespace

void moveGhost(long long x, long long z) {
    auto& city = *ConstructionScript::r;
    if (!city.constructing || !city.instBps) {
        throw ScriptError("there is no ghost to move: press build first");
    }
    auto& camera = *CameraScript::r;
    // The ghost follows the view centre, so its offset is added to the tile: tile 10 with an
    // offset of 0.5 puts the centre at 10.5. The update must come after both coordinates are set.
    camera.viewCentre.x = static_cast<float>(x) + city.instBps->xOffset;
    camera.viewCentre.z = static_cast<float>(z) + city.instBps->zOffset;
    city.instBps->update();
}

void placeBuilding(const std::vector<std::string>& args) {
    auto& city = *ConstructionScript::r;
    // All arguments are parsed before the game is touched, so a bad token leaves the state as it
    // was. The caller must supply at least three.
    const int type = buildingType(args[0]);
    const long long x = wholeNumber(args[1], "x");
    const long long z = wholeNumber(args[2], "z");
    const long long turns = args.size() == 4 ? wholeNumber(args[3], "the rotations", 0) : 0;
    if (city.constructing) {
        throw ScriptError(
            "a ghost is already being placed: move it with ghost X Z and confirm it, or call "
            "ConstructionScript.cancelBld");
    }
    city.selectedBld = type;
    city.selectBld(type);
    if (!city.buildButtonBlocker(type).empty()) {
        return;  // the blocker covers the build button and says why
    }
    city.build();
    if (!city.constructing) {
        return;  // refused at the build button; the info box says why
    }
    // Four turns bring the ghost back to where it started.
    for (long long i = 0; i < turns % 4; ++i) {
        city.rotateBld();
    }
    // Rotation is finished first, so the ghost's update inside moveGhost sees the final
    // orientation before confirmation.
    moveGhost(x, z);
    city.confirmBld();
}

}  // namespace nc::headless
