#pragma once

#include <rapidjson/document.h>

#include <vector>

#include "platform/assets.hpp"
#include "platform/geometry.hpp"
#include "platform/log.hpp"
#include "records/building.hpp"
#include "records/local_building.hpp"
#include "records/tile.hpp"

namespace nc {

// What the placement code needs of a type's 3D model, read from the document "buildings".
//
// Marker positions are model-local: in world units from the centre of the unrotated footprint,
// x along the width and z along the depth; the front of a building faces -z. The "access point"
// marks the tile in front of the entrance (outside the footprint, or on the paved ring of a
// ring-road type); each "road" marker marks a footprint tile that the building paves itself.
struct BuildingModel {
    std::uint8_t type = 0;
    Vec3 size{1, 1, 1};
    Vec3 accessPoint{0, 0, -1};
    std::vector<Vec3> roads;
    int looks = 1;

    bool operator==(const BuildingModel&) const = default;
};

// The model a type falls back to when the document has none for it: one tile (plus the paved
// ring of a ring-road type), entered from the tile in front, nothing paved, one look.
BuildingModel fallbackModel(const Building& type);

// One model per type of `types`, in catalogue order. Every entry is checked; an entry that is
// missing or holds a bad value is logged and its type gets the fallback model.
std::vector<BuildingModel> readBuildingModels(const rapidjson::Value& doc,
                                              const std::vector<Building>& types,
                                              platform::Log& log);
std::vector<BuildingModel> loadBuildingModels(const platform::Assets& assets,
                                              const std::vector<Building>& types,
                                              platform::Log& log);

// The tile under a marker of a placed building: the model turns with `lb.rotation` (quarter
// turns, front towards -z, -x, +z, +x) about the centre of the building's rotated footprint.
TilePos markerTile(const LocalBuilding& lb, Vec3 marker);

}  // namespace nc
