/*
 * Starts, turns and abandons the ghost, the building that is still being placed. build() asks
 * buildRefusal() first, switches the screen to placement and calls instantiateBld(), which makes
 * the ghost's record (instLb), its view (instBld) and its placement script (instBps). These three
 * belong together and are dropped together, and constructing tells the other methods that they
 * exist. A frame step registered here keeps the script updating until cancelBld() or a confirmed
 * placement removes it.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

bool isBldType(int type) {
    return type >= 0 && type < static_cast<int>(ConstructionScript::r->bldTypes.size());
}

// The zone overlay a ghost shows: a display code and whether it blinks; none for code 0.
struct ZoneOverlay {
    std::uint8_t code = 0;
    bool blink = false;
};

// The first match wins, so a type's own number counts before its zone and its ground. A stone or
// copper type passes its ground code on as the display code, and its overlay blinks.
ZoneOverlay ghostOverlay(const Building& type, bool upDownGrading) {
    if (type.type == bld::hut || type.type == bld::abode) {
        return {upDownGrading ? std::uint8_t{0} : zoneDisplay::marketAndWell};
    }
    if (type.type == bld::residence || type.type == bld::mansion) {
        return {upDownGrading ? std::uint8_t{0} : zoneDisplay::allKinds};
    }
    if (type.type == bld::well) {
        return {zoneDisplay::well};
    }
    if (type.type == bld::market) {
        return {zoneDisplay::market};
    }
    if (type.zoneType == zone::fancy) {
        return {zoneDisplay::fancy};
    }
    if (type.zoneReq == ground::stone || type.zoneReq == ground::copper) {
        return {type.zoneReq, true};
    }
    return {};
}

// The quarter turns a new ghost starts with, so that it faces the city's river.
int defaultFacing(const std::string& city) {
    // The name must match exactly; a city in neither list keeps the unturned ghost.
    for (const char* name : {"Zawty", "Abdju", "Zawty sandbox", "Abdju sandbox"}) {
        if (city == name) {
            return 3;
        }
    }
    for (const char* name : {"Abu", "Waset", "Abu sandbox", "Waset sandbox"}) {
        if (city == name) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

void ConstructionScript::build() {
    if (const auto refusal = buildRefusal()) {
        tell(*refusal);
        return;
    }
    bldCatPanel.shown = false;
    placementControls.shown = true;
    instantiateBld(selectedBld);
    if (isHousehold(selectedBld)) {
        accessText.shown = true;
    }
    cornerElementTint = {220, 220, 220, 255};
    pausePanelPos = pausePanelHighPos;
    CameraScript::r->buildSlow = 0.8f;
    TutorialScript::r->listen(3);
}

// While a ghost exists a second call changes nothing, so the current one must be confirmed or
// cancelled first.
void ConstructionScript::instantiateBld(int type) {
    if (constructing || !isBldType(type)) {
        return;
    }
    const Building& bt = bldTypes[static_cast<std::size_t>(type)];
    const BuildingModel& model = buildingObjs[static_cast<std::size_t>(type)];
    instBldTypeNr = type;
    instLb = std::make_shared<LocalBuilding>();
    instLb->type = bt.type;
    // Stays -1 until placeGhost() writes the real month.
    instLb->constructionCompletionMonth = -1;
    instLb->width = bt.width;
    instLb->depth = bt.depth;
    // The division is in floating point: a width of 3 gives 1.5, the middle of the footprint.
    xOffset = bt.width / 2.0f;
    zOffset = bt.depth / 2.0f;

    BuildingObjectView ghost;
    ghost.type = bt.type;
    ghost.partsPosition = {xOffset, 0, zOffset};
    ghost.tapBox = {{xOffset, bt.height / 2, zOffset},
                    {bt.width - 0.1f, bt.height, bt.depth - 0.1f}};
    if (model.looks > 1 && !keepsOneLook(type)) {
        // The number already placed picks the look in turn: 4 give look 0, 5 give look 1. Record
        // and view must hold the same value.
        const auto look = static_cast<std::uint8_t>(nrOfBlds[static_cast<std::size_t>(type)] % 2);
        ghost.look = look;
        instLb->variant = look;
    }
    if (const auto overlay = ghostOverlay(bt, upDownGrading); overlay.code != 0) {
        displayZone(overlay.code, overlay.blink, false);
    }

    ghost.shown = true;
    // The script, the record and the view must all be set before the turns below, because
    // rotateBld() returns early without the view or the record and calls check() on the script.
    instBps = std::make_unique<BuildingPlacementScript>(instLb, type);
    const TilePos anchor = instBps->anchor();
    const Vec3 centre = CameraScript::r->viewCentre;
    ghost.position = {static_cast<float>(anchor.x), centre.y, static_cast<float>(anchor.z)};
    instBld = ghost;
    // The step looks the script up anew each frame, so it holds no pointer that could outlive the
    // ghost.
    platform::Services::r->scheduler().addFrameStep(BuildingPlacementScript::frameStepName, [] {
        if (auto* bps = ConstructionScript::r->instBps.get()) {
            bps->update();
        }
    });
    updateAccessText();

    if (!upDownGrading) {
        // Turning through rotateBld() keeps sides, offsets and tap box in step with the rotation,
        // which setting the number of turns alone would not.
        for (int turn = defaultFacing(GlobalScript::r->currentEpisode().cityName); turn > 0;
             --turn) {
            rotateBld();
        }
    }
    constructing = true;
}

void ConstructionScript::rotateBld() {
    if (!instBld || !instLb) {
        return;
    }
    const Building& bt = bldTypes[static_cast<std::size_t>(instBldTypeNr)];
    instBld->quarterTurns = (instBld->quarterTurns + 1) % 4;
    instLb->rotation = static_cast<std::uint8_t>((instLb->rotation + 1) % 4);
    // Odd turns swap the sides: a 2 by 3 type becomes 3 by 2 after one turn and 2 by 3 again after
    // two. The sides come from the type, not from the already turned record.
    if (bt.width != bt.depth) {
        const bool across = instLb->rotation % 2 == 1;
        instLb->width = across ? bt.depth : bt.width;
        instLb->depth = across ? bt.width : bt.depth;
        xOffset = instLb->width / 2.0f;
        zOffset = instLb->depth / 2.0f;
        instBld->partsPosition = {xOffset, instBld->partsPosition.y, zOffset};
        instBld->tapBox = {{xOffset, bt.height / 2, zOffset},
                           {instLb->width - 0.1f, bt.height, instLb->depth - 0.1f}};
    }
    if (!bt.zoneType.empty()) {
        displayZoneLiveUpdate(*instLb);
    }
    if (!upDownGrading) {
        instBps->check();
    }
}

void ConstructionScript::cancelBld() {
    if (!constructing) {
        return;
    }
    platform::Services::r->scheduler().removeStep(BuildingPlacementScript::frameStepName);
    instBld.reset();
    instBps.reset();
    instLb.reset();
    constructing = false;
    clearZone();
    endBuild();
}

// Shared by cancelBld() and dropGhost(): it undoes the screen and camera changes of build() and
// leaves the ghost itself to the caller.
void ConstructionScript::endBuild() {
    bldCatPanel.shown = true;
    placementControls.shown = false;
    accessText.shown = false;
    cornerElementTint = {255, 255, 255, 255};
    pausePanelPos = pausePanelLowPos;
    CameraScript::r->buildSlow = 1;
    // After a first warehouse is confirmed, hasBuiltWarehouse is already set here, so
    // isFreeWarehouse() no longer answers as it did when the type was selected.
    if (selectedBld == bld::warehouse) {
        selectBld(bld::warehouse);
    }
    TutorialScript::r->clearInds();
}

}  // namespace nc
