#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "records/tile.hpp"

namespace nc {

// The tint a building model is drawn with.
enum class BldMaterial {
    normal,    // a valid ghost, a working building
    inactive,  // an invalid ghost, an idle building
    tinted,    // a building that a shown service zone reaches
};

// The box a tap on a building hits, in the building's own space (origin at its anchor corner).
struct TapBox {
    Vec3 centre;
    Vec3 size;
    bool operator==(const TapBox&) const = default;
};

// What the front end draws for one building object: a placed building, or the ghost being placed.
// The model holder, the construction visuals and (on a ghost) the markers turn and move together.
struct BuildingObjectView {
    std::string name;
    std::uint8_t type = 0;
    Vec3 position;
    bool shown = true;
    int quarterTurns = 0;  // of the model's parts about the vertical axis
    Vec3 partsPosition;    // where the turned parts stand, so that they cover the footprint
    std::uint8_t look = 0;
    BldMaterial material = BldMaterial::normal;  // the ghost's tint; placed ones use bldRenderers
    TapBox tapBox;

    bool finishedShown = true;  // the finished building
    float finishedDrop = 0;     // how far below its place the finished building waits to rise
    bool rising = false;        // its rise animation is playing
    bool constructionVisuals =
        true;  // they exist until the rise ends (or the building is finished)
    bool constructionShown = false;
    bool scaffoldingShown = false;
    // Paving that the building keeps in its construction visuals until it is finished.
    std::vector<TilePos> pavingAtCompletion;
    bool dustPlaying = false;
    Vec3 dustScale;
};

// One piece of road on a free tile, turned about its own z axis.
struct RoadPieceView {
    Vec3 position;
    bool proper = false;  // a proper road; otherwise a simple path
    std::int16_t angle = 0;
    bool operator==(const RoadPieceView&) const = default;
};

}  // namespace nc
