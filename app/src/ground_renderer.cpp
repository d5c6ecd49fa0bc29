/*
 * Builds and draws the ground of the map held by ConstructionScript::r. rebuildIfNeeded turns the
 * tile grid into texels and, chunk by chunk, into meshes for land, water, walls and reeds, with a
 * frame of desert round the map. paintRoadsIfNeeded then adds the roads and hands the texels to
 * the ground shader, so it has to follow a rebuild before draw shows the new map. init comes
 * before all of these, as it builds that shader.
 */
#include "ground_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "ground_rects.hpp"
#include "records/zone_codes.hpp"
#include "view_chunks.hpp"

namespace nc::app {

namespace {

// A fixed, position-based jitter so that the ground is not one flat colour.
float jitter(int x, int z) {
    // Unsigned arithmetic wraps by definition, so the result is the same on every run. The low
    // eight bits give a value from 0 to 1 inclusive; tile (0, 0) gives 0.
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffu) / 255.0f;
}

// The resource is tested before `alwaysBlocked`, so a blocked tile with stone shows as stone.
glm::vec4 tileColour(const Tile& t, int x, int z) {
    glm::vec4 c = rgb(224, 202, 152);  // dry sand
    if (t.resource == ground::water) {
        c = rgb(64, 126, 178);
    } else if (t.resource == ground::moist) {
        c = rgb(176, 170, 104);
    } else if (t.resource == ground::wet) {
        c = rgb(118, 156, 74);
    } else if (t.resource == ground::stone) {
        c = rgb(178, 172, 160);
    } else if (t.resource == ground::copper) {
        c = rgb(132, 156, 132);
    } else if (t.alwaysBlocked) {
        c = rgb(168, 128, 92);
    }
    // The factor runs from about 0.946 to 1.02: the checker darkens every other tile by 1.5
    // percent and the jitter adds up to 0.06. Tile (0, 0) gets 1 * 0.96.
    const float checker = (x + z) % 2 == 0 ? 1.0f : 0.985f;
    return shade(c, checker * (0.96f + 0.06f * jitter(x, z)));
}

constexpr float waterSurface = -0.12f;

// Water ignores the tile's own height. Land at height 0 stands at 0.01, so its bank drops 0.13 to
// the water.
float surface(const Tile& t) {
    return t.resource == ground::water ? waterSurface : t.height + 0.01f;
}

}  // namespace

bool GroundRenderer::init(std::string& error) {
    return shader_.build(error);
}

// Only another city or grid size causes a rebuild; a change to tiles alone keeps the meshes and
// texels. Returns whether it rebuilt.
bool GroundRenderer::rebuildIfNeeded() {
    const auto& cs = *ConstructionScript::r;
    if (cs.cityScene.city == terrainCity_ && cs.gridSize == terrainSize_) {
        return false;
    }
    terrainCity_ = cs.cityScene.city;
    terrainSize_ = cs.gridSize;
    const int n = static_cast<int>(cs.tileGrid.size());
    const float outer = 400;
    // The desert beyond the map, a little below it: a frame round the map and never under it,
    // so that no pixel of the map is filled twice.
    Mesh desert;
    const float size = static_cast<float>(n);
    const auto sand = [&](float x0, float z0, float x1, float z1) {
        desert.quad({x0, -0.2f, z0}, {x0, -0.2f, z1}, {x1, -0.2f, z1}, {x1, -0.2f, z0},
                    rgb(206, 180, 130));
    };
    // The first two strips run the full width and the other two fill only the sides between them,
    // so none overlap. For a map of 100 tiles the first spans x from -400 to 500 and the third z
    // from 0 to 100.
    sand(-outer, -outer, size + outer, 0);
    sand(-outer, size, size + outer, size + outer);
    sand(-outer, 0, 0, size);
    sand(size, 0, size + outer, size);
    desert_.upload(desert);

    // The light an upward face gets in the models' shader, so that both grounds match.
    groundTexels_.paintTiles(
        n, [&](int x, int z) { return tileColour(cs.tileGrid[x][z], x, z) * upwardLight(); });
    roadsDrawn_.clear();
    // Needed as well as the clearing: a new city without roads equals the emptied `roadsDrawn_`,
    // and without this flag its texels would never reach the shader.
    paintedRoads_ = false;

    chunks_.clear();
    // Stands in for the height of water, so that water tiles merge with each other and not with
    // land. No land surface may have this value.
    constexpr float waterKey = -1000;
    const auto key = [&](int x, int z) {
        const Tile& t = cs.tileGrid[x][z];
        return t.resource == ground::water ? waterKey : surface(t);
    };
    for (int cx = 0; cx * chunkTiles < n; ++cx) {
        for (int cz = 0; cz * chunkTiles < n; ++cz) {
            Mesh land, water, walls, decor;
            for (const auto& r :
                 groundRects(n, cx * chunkTiles, cz * chunkTiles, chunkTiles, key)) {
                const bool wet = r.y == waterKey;
                const float y = wet ? waterSurface : r.y;
                const float x0 = static_cast<float>(r.x0), z0 = static_cast<float>(r.z0);
                const float x1 = static_cast<float>(r.x1), z1 = static_cast<float>(r.z1);
                (wet ? water : land)
                    .quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, glm::vec4(1));
            }
            // The last chunk in a row is cut short when the map's size is not a multiple of
            // `chunkTiles`.
            const int x0 = cx * chunkTiles, x1 = std::min(n, x0 + chunkTiles);
            const int z0 = cz * chunkTiles, z1 = std::min(n, z0 + chunkTiles);
            addWalls(x0, z0, x1, z1, walls);
            for (int x = x0; x < x1; ++x) {
                for (int z = z0; z < z1; ++z) {
                    addDecor(x, z, decor);
                }
            }
            // Chunk (2, 3) gets the id 131. The ids are distinct only while `cz` stays below 64,
            // and draw passes the same id to chunkVisible.
            Chunk& chunk = chunks_[cx * 64 + cz];
            chunk.land.upload(land);
            chunk.water.upload(water);
            chunk.walls.upload(walls);
            chunk.decor.upload(decor);
        }
    }
    return true;
}

// Neighbours are looked up in the whole grid, so drops on a chunk's border are found too. The
// higher tile alone makes the wall, so no drop is built twice.
void GroundRenderer::addWalls(int x0, int z0, int x1, int z1, Mesh& walls) {
    const auto& cs = *ConstructionScript::r;
    // The wall on the side (dx, dz) of a tile: where the next tile stands lower (or the map ends).
    struct Wall {
        float top, low;
        bool wet;
        bool operator==(const Wall&) const = default;
    };
    const auto wallAt = [&](int x, int z, int dx, int dz) -> std::optional<Wall> {
        const Tile& t = cs.tileGrid[x][z];
        // A neighbour off the map is null and counts as -0.2, the height of the desert, which
        // closes the gap at the map's edge: a water tile there gets a wall from -0.12 down to
        // -0.2.
        const Tile* o = cs.tileAt(x + dx, z + dz);
        const float y = surface(t), low = o ? surface(*o) : -0.2f;
        if (low < y - 0.001f) {
            return Wall{y, low, t.resource == ground::water};
        }
        return std::nullopt;
    };
    // A run of equal walls along one edge of the chunk's tiles becomes one quad.
    const auto emit = [&](const Wall& w, glm::vec2 a, glm::vec2 b, glm::vec2 inside) {
        const glm::vec4 c = shade(w.wet ? rgb(70, 110, 150) : rgb(190, 160, 112), 0.85f);
        // Remembers where the quad's vertices begin, so that faceAwayFrom gets just these along
        // with a point on the tile's side of the wall.
        const std::size_t from = walls.vertices.size();
        walls.quad({a.x, w.low, a.y}, {b.x, w.low, b.y}, {b.x, w.top, b.y}, {a.x, w.top, a.y}, c);
        walls.faceAwayFrom(from, {inside.x, w.top, inside.y});
    };
    for (const int d : {-1, 1}) {
        // Walls facing along x, run along z.
        for (int x = x0; x < x1; ++x) {
            // For tile 4 the wall lies at 5 when facing up the axis and at 4 when facing down it.
            const float edge = static_cast<float>(d > 0 ? x + 1 : x);
            for (int z = z0; z < z1;) {
                const auto w = wallAt(x, z, d, 0);
                int end = z + 1;
                // Testing `w` first matters because two empty optionals compare equal, and tiles
                // without walls would count as a run. Equal walls at z 2, 3 and 4 give `end` 5 and
                // one quad from 2 to 5, and the loop goes on at 5.
                while (w && end < z1 && wallAt(x, end, d, 0) == w) {
                    ++end;
                }
                if (w) {
                    const float fz = static_cast<float>(z), fe = static_cast<float>(end);
                    emit(*w, {edge, fz}, {edge, fe}, {static_cast<float>(x) + 0.5f, (fz + fe) / 2});
                }
                z = end;
            }
        }
        // Walls facing along z, run along x.
        for (int z = z0; z < z1; ++z) {
            const float edge = static_cast<float>(d > 0 ? z + 1 : z);
            for (int x = x0; x < x1;) {
                // The same run building with the axes swapped: the tile's z is fixed and the run
                // grows along x.
                const auto w = wallAt(x, z, 0, d);
                int end = x + 1;
                while (w && end < x1 && wallAt(end, z, 0, d) == w) {
                    ++end;
                }
                if (w) {
                    const float fx = static_cast<float>(x), fe = static_cast<float>(end);
                    emit(*w, {fx, edge}, {fe, edge}, {(fx + fe) / 2, static_cast<float>(z) + 0.5f});
                }
                x = end;
            }
        }
    }
}

void GroundRenderer::addDecor(int x, int z, Mesh& decor) {
    const Tile& t = ConstructionScript::r->tileGrid[x][z];
    // With the arguments swapped, the choice is not tied to the jitter of the tile's own colour,
    // except where x equals z. Only byte values from 238 up pass, 18 of 256, so about 7 percent of
    // them. The same tiles are chosen at each rebuild.
    if (t.resource == ground::wet && jitter(z, x) > 0.93f) {
        // Reeds and shrubs on the wet banks.
        const float fx = static_cast<float>(x), fz = static_cast<float>(z);
        decor.cylinder({fx + 0.5f, surface(t), fz + 0.5f}, 0.18f, 0.0f, 0.35f, rgb(96, 140, 64), 5);
    }
}

// The walls and reeds are drawn with the program current on entry, so `world` must already be in
// use with this view.
void GroundRenderer::draw(const WorldShader& world, const glm::mat4& vp, glm::vec3 camera,
                          int quality, double seconds) {
    // Walls and reeds first: the tops then skip what they hide.
    for (const auto& [id, chunk] : chunks_) {
        if (chunkVisible(id, 0.5f, vp)) {
            chunk.walls.draw();
            if (quality >= 2) {
                chunk.decor.draw();
            }
        }
    }
    shader_.useLand(vp);
    for (const auto& [id, chunk] : chunks_) {
        if (chunkVisible(id, 0.5f, vp)) {
            chunk.land.draw();
        }
    }
    // Ripples need both the quality and the diagnostics switch; otherwise the water is still
    // drawn, but without them.
    const bool rippling = quality >= 2 && GlobalScript::r->diagnostics.complexWaterShown;
    shader_.useWater(vp, rippling, seconds);
    for (const auto& [id, chunk] : chunks_) {
        if (chunkVisible(id, 0.5f, vp)) {
            chunk.water.draw();
        }
    }
    // The desert carries vertex colours and needs the world shader again. This also leaves that
    // shader current, with a plain model and tint, for whatever is drawn next.
    world.use(vp, camera);
    desert_.draw();
}

void GroundRenderer::paintRoadsIfNeeded() {
    const auto& cs = *ConstructionScript::r;
    // Compares the whole container with the copy painted last, so unchanged roads cost no
    // repainting or upload.
    if (paintedRoads_ && cs.roadContainer == roadsDrawn_) {
        return;
    }
    roadsDrawn_ = cs.roadContainer;
    paintedRoads_ = true;
    // Roads get the same light factor as the tiles, so that both match the models.
    groundTexels_.paintRoads(cs.roadContainer, upwardLight());
    shader_.setGround(groundTexels_.tiles(), groundTexels_.size(), groundTexels_.rgba());
}

}  // namespace nc::app
