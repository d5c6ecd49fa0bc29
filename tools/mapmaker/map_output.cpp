/*
 * Turns a parsed map into a picture, a scene and the text of that scene. The picture needs just
 * the ground of each tile, while the scene also needs the terrace levels. cityScene fills the
 * terrain size and corner heights first, because the sites and the starting view then ask the
 * half-built scene for the ground beneath them. sceneDocument works from the finished scene alone,
 * so it can write a scene from any source that keeps the same layout.
 */
#include "map_output.hpp"

#include <algorithm>
#include <charconv>

namespace nc::mapmaker {

namespace {

// Plain land lies half a unit above the river; each terrace level is one unit higher.
float landHeight(int level) {
    return static_cast<float>(level) + 0.5f;
}
// Rocks rise a step above the land of their level.
float rockHeight(int level) {
    return static_cast<float>(level) + 1.5f;
}
// The river surface, where ships sail.
float waterHeight(int level) {
    return static_cast<float>(level);
}

// The red values differ for every colour here, and map_source_terrain.cpp reads a painted picture
// back by red alone. A change of red must be made in its terrainChar too, and no two colours may
// come to share one. Rocks and project ground share a colour on purpose of that reader, which
// tells them apart by the earlier map.
Color32 colourOf(Ground g) {
    switch (g) {
        case Ground::dry:
            return {220, 190, 100, 255};
        case Ground::moist:
            return {160, 180, 80, 255};
        case Ground::wet:
            return {50, 170, 50, 255};
        case Ground::water:
            return {60, 50, 200, 255};
        case Ground::blocked:
        case Ground::project:
            return {200, 5, 50, 255};
        case Ground::stone:
            return {210, 200, 200, 255};
        case Ground::copper:
            return {190, 150, 20, 255};
    }
    return {200, 5, 50, 255};
}

// A corner takes the highest land around it, so every building tile is flat at its level and
// the banks and terrace slopes fall within the lower neighbours; where no land touches it, the
// rocks or else the water decide.
float cornerHeight(const MapSource& map, int i, int j) {
    // Land and rock heights are above zero for levels 0 to 9, so -1 marks "none seen". Water
    // starts huge because the lowest surface is kept.
    float land = -1, rock = -1, water = 1e9f;
    // Corner (i, j) is shared by the tiles i - 1 to i and j - 1 to j. On the map's rim some of
    // them lie outside and are skipped, but at least one remains.
    for (int z = j - 1; z <= j; ++z) {
        for (int x = i - 1; x <= i; ++x) {
            if (!map.inside(x, z)) {
                continue;
            }
            const Ground g = map.groundAt(x, z);
            const int level = map.levelAt(x, z);
            if (g == Ground::water) {
                water = std::min(water, waterHeight(level));
            } else if (g == Ground::blocked) {
                rock = std::max(rock, rockHeight(level));
            } else {
                // Project ground lands here with the building land. A corner between land and
                // rock, both at level 1, gets 1.5 and not the rock's 2.5.
                land = std::max(land, landHeight(level));
            }
        }
    }
    if (land >= 0) {
        return land;
    }
    return rock >= 0 ? rock : water;
}

// Adding 0.0f turns a negative zero into plain zero, so "-0" is not written. to_chars gives the
// shortest text that reads back as the same float, whatever the locale, and that fits well within
// 32 bytes.
std::string number(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v + 0.0f);
    return std::string(buffer, result.ptr);
}

std::string vec(const Vec3& v) {
    return "[" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + "]";
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

platform::Image mapImage(const MapSource& map) {
    platform::Image image(map.size, map.size);
    for (int z = 0; z < map.size; ++z) {
        for (int x = 0; x < map.size; ++x) {
            image.setPixel(x, z, colourOf(map.groundAt(x, z)));
        }
    }
    return image;
}

CityScene cityScene(const MapSource& map) {
    CityScene scene;
    scene.city = map.city;
    scene.terrainSize = map.size;
    // Corners outnumber tiles by one each way: a map of 4 tiles a side has 5 x 5 = 25 corners,
    // stored row by row.
    const int side = map.size + 1;
    scene.cornerHeights.resize(static_cast<std::size_t>(side) * side);
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            scene.cornerHeights[static_cast<std::size_t>(j) * side + i] = cornerHeight(map, i, j);
        }
    }
    // Uses the corner heights filled above; a spot where the cast finds no ground gets height 0.
    const auto ground = [&](float x, float z) { return scene.castDown(x, z).value_or(0); };
    for (const auto& site : map.sites) {
        scene.sites.push_back({site.kind, site.name, {site.x, ground(site.x, site.z), site.z}});
    }
    for (const auto& block : map.blocks) {
        // The tile under the block's x, z corner sets the base for the whole box, even where the
        // box spans several levels.
        const float base =
            landHeight(map.levelAt(static_cast<int>(block.x), static_cast<int>(block.z)));
        // The position is the centre in x and z but the underside in y. A block at x 10, 4 wide,
        // from 1 to 3 on level 0 gets x 12, y 0.5 + 1 = 1.5 and height 2.
        scene.greatProjectBlocks.push_back(
            {{block.x + block.width / 2, base + block.bottom, block.z + block.depth / 2},
             {block.width, block.top - block.bottom, block.depth}});
    }
    for (const auto& route : map.routes) {
        std::vector<Vec3> points;
        for (const auto& p : route.points) {
            // A point on the far edge belongs to the last tile: on a map of 64, x = 64 would index
            // column 64, so it is held at 63.
            const int x = std::min(static_cast<int>(p.x), map.size - 1);
            const int z = std::min(static_cast<int>(p.z), map.size - 1);
            points.push_back({p.x, waterHeight(map.levelAt(x, z)), p.z});
        }
        scene.shipRoutes.push_back(std::move(points));
    }
    scene.startView = {map.viewX, ground(map.viewX, map.viewZ), map.viewZ};
    scene.startAngle = map.viewAngle;
    return scene;
}

// Fields are written in a fixed order. Commas go before every element but the first, so no list
// ends in a stray one, and an empty list closes on its own line.
std::string sceneDocument(const CityScene& scene) {
    std::string out = "{\n";
    out += "  \"city\": " + quoted(scene.city) + ",\n";
    out += "  \"startView\": " + vec(scene.startView) + ",\n";
    out += "  \"startAngle\": " + number(scene.startAngle) + ",\n";
    out += "  \"sites\": [";
    for (std::size_t i = 0; i < scene.sites.size(); ++i) {
        const auto& s = scene.sites[i];
        out += std::string(i ? "," : "") + "\n    {\"kind\": " + quoted(s.kind) +
               ", \"name\": " + quoted(s.name) + ", \"position\": " + vec(s.position) + "}";
    }
    out += scene.sites.empty() ? "],\n" : "\n  ],\n";
    out += "  \"greatProjectBlocks\": [";
    for (std::size_t i = 0; i < scene.greatProjectBlocks.size(); ++i) {
        const auto& b = scene.greatProjectBlocks[i];
        out += std::string(i ? "," : "") + "\n    {\"position\": " + vec(b.position) +
               ", \"size\": " + vec(b.size) + "}";
    }
    out += scene.greatProjectBlocks.empty() ? "],\n" : "\n  ],\n";
    out += "  \"shipRoutes\": [";
    for (std::size_t i = 0; i < scene.shipRoutes.size(); ++i) {
        out += std::string(i ? "," : "") + "\n    [";
        for (std::size_t p = 0; p < scene.shipRoutes[i].size(); ++p) {
            out += std::string(p ? ", " : "") + vec(scene.shipRoutes[i][p]);
        }
        out += "]";
    }
    out += scene.shipRoutes.empty() ? "],\n" : "\n  ],\n";
    out += "  \"terrainSize\": " + std::to_string(scene.terrainSize) + ",\n";
    out += "  \"cornerHeights\": [";
    // The scene must hold (terrainSize + 1) squared corner heights, in the row order cityScene
    // gives them, or the indexing below runs out of range.
    const auto side = static_cast<std::size_t>(scene.terrainSize) + 1;
    for (std::size_t j = 0; j < side; ++j) {
        out += j ? ",\n    " : "\n    ";
        for (std::size_t i = 0; i < side; ++i) {
            out += (i ? ", " : "") + number(scene.cornerHeights[j * side + i]);
        }
    }
    out += "\n  ]\n}\n";
    return out;
}

}  // namespace nc::mapmaker
