/*
 * Reads the building models from a JSON document and turns their markers into map tiles. Reading
 * starts with a fallback model for each type and replaces it when the entry for that type passes
 * all checks, so the result has one model per type, in type order, however bad the document is.
 * Problems are logged and do not stop the reading. Markers are offsets from the centre of the
 * unturned footprint; markerTile() turns them with the building.
 */
#include "city/catalogue_models.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "city/catalogue.hpp"

namespace nc {

namespace {

// Larger than any building a city of at most 256 tiles a side could sensibly hold.
constexpr double largestModelSide = 16;

std::string text(double value) {
    std::string s = std::to_string(value);
    // std::to_string writes six decimals: "0.500000" becomes "0.5", while "16.000000" is first cut
    // to "16." and then loses the point.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

std::optional<Vec3> readVec3(const rapidjson::Value& value) {
    if (!value.IsArray() || value.Size() != 3) {
        return std::nullopt;
    }
    double c[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        // The type is tested before GetDouble(), which requires a number.
        if (!value[i].IsNumber() || !std::isfinite(value[i].GetDouble())) {
            return std::nullopt;
        }
        c[i] = value[i].GetDouble();
    }
    return Vec3{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
}

// A marker must sit well inside a tile, or turning the building would move it to a neighbour.
bool nearTileEdge(double position) {
    // floor keeps the fraction between 0 and 1 for negative positions too. 2.05 lies 0.45 from the
    // middle of its tile and is refused; 2.15 lies 0.35 away and passes.
    const double inTile = position - std::floor(position);
    return std::abs(inTile - 0.5) > 0.4;
}

// Why a marker of a `width` x `depth` footprint is unusable; empty when it is fine. `ring` is
// how far outside the footprint it may lie.
std::string markerProblem(Vec3 marker, int width, int depth, int ring) {
    // Counts from the low corner instead of the centre. A marker at 0 gives 1.5 for a width of 3,
    // the middle of a tile, but 1.0 for a width of 2, which is an edge.
    const double x = width / 2.0 + marker.x;
    const double z = depth / 2.0 + marker.z;
    if (nearTileEdge(x) || nearTileEdge(z)) {
        return "lies on a tile edge";
    }
    if (x < -ring || z < -ring || x > width + ring || z > depth + ring) {
        return ring ? "lies beyond the tiles around the footprint" : "lies outside the footprint";
    }
    return {};
}

// Checks one entry against its type; the reason it is refused, or empty.
std::string readEntry(const rapidjson::Value& entry, const Building& type, BuildingModel& model) {
    // HasMember comes first in these tests because rapidjson's operator[] requires the member to
    // exist.
    if (!entry.HasMember("name") || !entry["name"].IsString() ||
        entry["name"].GetString() != type.bldName) {
        return "its name is not \"" + type.bldName + "\"";
    }
    if (!entry.HasMember("size")) {
        return "it has no size";
    }
    const auto size = readVec3(entry["size"]);
    if (!size) {
        return "its size is not three numbers";
    }
    for (const auto& [axis, value] : {std::pair{"x", size->x}, {"y", size->y}, {"z", size->z}}) {
        // Along x and z a model must cover at least one tile once rounded.
        const double least = std::string(axis) == "y" ? 0 : 0.5;
        // 0.5 itself is refused because it rounds to the even 0 and would leave a footprint
        // without tiles. The upper limit keeps the rounded side, even with a ring, at 18 or less,
        // well within a byte.
        if (!(value > least) || value > largestModelSide) {
            return std::string("its size ") + axis + " is " + text(value) + ", not above " +
                   text(least) + " and at most " + text(largestModelSide);
        }
    }
    model.size = *size;
    if (!entry.HasMember("looks") || !entry["looks"].IsInt() ||
        (entry["looks"].GetInt() != 1 && entry["looks"].GetInt() != 2)) {
        return "its looks are not 1 or 2";
    }
    model.looks = entry["looks"].GetInt();

    // The markers are checked against the footprint this model will give, so the size has to be
    // stored first. A copy is measured because the table's types may not have footprints yet.
    Building measured = type;
    measureFootprint(measured, model);
    if (!entry.HasMember("accessPoint")) {
        return "it has no access point";
    }
    const auto access = readVec3(entry["accessPoint"]);
    if (!access) {
        return "its access point is not three numbers";
    }
    // The access point may lie one tile outside the footprint, where a visitor would stand; road
    // markers below must lie within it. An empty road list is accepted.
    if (auto why = markerProblem(*access, measured.width, measured.depth, 1); !why.empty()) {
        return "its access point " + why;
    }
    model.accessPoint = *access;
    if (!entry.HasMember("roads") || !entry["roads"].IsArray()) {
        return "its roads are not a list";
    }
    for (const auto& road : entry["roads"].GetArray()) {
        const auto marker = readVec3(road);
        if (!marker) {
            return "a road marker is not three numbers";
        }
        if (auto why = markerProblem(*marker, measured.width, measured.depth, 0); !why.empty()) {
            return "a road marker " + why;
        }
        model.roads.push_back(*marker);
    }
    return {};
}

std::vector<BuildingModel> fallbackModels(const std::vector<Building>& types) {
    std::vector<BuildingModel> models;
    for (const auto& type : types) {
        models.push_back(fallbackModel(type));
    }
    return models;
}

std::string typeLabel(const Building& type) {
    return "type " + std::to_string(type.type) + " \"" + type.bldName + "\"";
}

}  // namespace

BuildingModel fallbackModel(const Building& type) {
    BuildingModel model;
    model.type = type.type;
    // Measuring gives the fixed footprints and the ring their due. With a depth of 1 and no ring z
    // becomes -1, half a tile beyond the front edge; with a depth of 3 and a ring it is also -1,
    // but inside the front row.
    Building measured = type;
    measureFootprint(measured, model);
    // The tile just in front, or the front row of the paved ring.
    model.accessPoint.z = -(measured.depth / 2.0f + (type.ringRoad ? -0.5f : 0.5f));
    return model;
}

std::vector<BuildingModel> readBuildingModels(const rapidjson::Value& doc,
                                              const std::vector<Building>& types,
                                              platform::Log& log) {
    auto models = fallbackModels(types);
    if (!doc.IsObject() || !doc.HasMember("buildings") || !doc["buildings"].IsArray()) {
        log.write(
            "The building models cannot be read: the document has no list \"buildings\"; "
            "every building falls back to a one-tile model");
        return models;
    }
    std::vector<bool> read(types.size(), false);
    const auto& entries = doc["buildings"];
    for (rapidjson::SizeType i = 0; i < entries.Size(); ++i) {
        const auto& entry = entries[i];
        if (!entry.IsObject() || !entry.HasMember("type") || !entry["type"].IsInt() ||
            entry["type"].GetInt() < 0 ||
            entry["type"].GetInt() >= static_cast<int>(types.size())) {
            log.write("Building model entry " + std::to_string(i) +
                      " refused: it has no building type number");
            continue;
        }
        const auto t = static_cast<std::size_t>(entry["type"].GetInt());
        // The first entry for a type decides, even if it was refused.
        if (read[t]) {
            log.write("Building model entry " + std::to_string(i) +
                      " refused: " + typeLabel(types[t]) + " already has a model");
            continue;
        }
        BuildingModel model;
        model.type = types[t].type;
        // The entry is read into a separate model, so one that fails halfway leaves the fallback
        // untouched.
        if (auto why = readEntry(entry, types[t], model); !why.empty()) {
            log.write("Building model of " + typeLabel(types[t]) + " refused: " + why +
                      "; it falls back to a one-tile model");
            // Marked as read so that the loop at the end does not report the type as missing too.
            read[t] = true;
            continue;
        }
        models[t] = std::move(model);
        read[t] = true;
    }
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (!read[t]) {
            log.write("Building model of " + typeLabel(types[t]) +
                      " is missing; it falls back to a one-tile model");
        }
    }
    return models;
}

std::vector<BuildingModel> loadBuildingModels(const platform::Assets& assets,
                                              const std::vector<Building>& types,
                                              platform::Log& log) {
    rapidjson::Document doc;
    std::string error;
    if (!assets.loadJson("buildings", doc, error)) {
        log.write("The building models cannot be read: " + error +
                  "; every building falls back to a one-tile model");
        return fallbackModels(types);
    }
    return readBuildingModels(doc, types, log);
}

// Each quarter turn maps (x, z) to (z, -x), so a marker in front at (0, -2) moves to (-2, 0), the
// -x side that rotation 1 faces. For a 3 x 3 building at (10, 20) this gives 9.5 and 21.5, tile
// (9, 21). The width and depth of `lb` are used as they stand and must already be those of the
// turned building.
TilePos markerTile(const LocalBuilding& lb, Vec3 marker) {
    double x = marker.x;
    double z = marker.z;
    for (int turn = 0; turn < lb.rotation % 4; ++turn) {
        const double turnedX = z;
        z = -x;
        x = turnedX;
    }
    // floor, not a plain cast: -0.5 belongs to tile -1, and a cast would make it 0.
    return {static_cast<int>(std::floor(lb.xPos + lb.width / 2.0 + x)),
            static_cast<int>(std::floor(lb.zPos + lb.depth / 2.0 + z))};
}

}  // namespace nc
