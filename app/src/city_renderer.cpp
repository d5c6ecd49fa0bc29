#include "city_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "building_models.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "ground_rects.hpp"
#include "ground_texels.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/walker_script.hpp"

namespace nc::app {

namespace {

glm::vec3 v(Vec3 p) {
    return {p.x, p.y, p.z};
}
glm::vec4 colour(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A fixed, position-based jitter so that the ground is not one flat colour.
float jitter(int x, int z) {
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffu) / 255.0f;
}

glm::vec4 tileColour(const Tile& t, int x, int z) {
    glm::vec4 c = rgb(224, 202, 152);  // dry sand
    if (t.resource == 4) {
        c = rgb(64, 126, 178);
    } else if (t.resource == 11) {
        c = rgb(176, 170, 104);
    } else if (t.resource == 12) {
        c = rgb(118, 156, 74);
    } else if (t.resource == 2) {
        c = rgb(178, 172, 160);
    } else if (t.resource == 3) {
        c = rgb(132, 156, 132);
    } else if (t.alwaysBlocked) {
        c = rgb(168, 128, 92);
    }
    const float checker = (x + z) % 2 == 0 ? 1.0f : 0.985f;
    return shade(c, checker * (0.96f + 0.06f * jitter(x, z)));
}

// What an upward face gets from the sun and the sky in the models' shader.
float upwardLight() {
    const glm::vec3 sun = glm::normalize(glm::vec3(0.45f, 0.8f, 0.3f));
    return 0.55f + 0.5f * std::max(sun.y, 0.0f) + 0.08f;
}

constexpr float waterSurface = -0.12f;

float surface(const Tile& t) {
    return t.resource == 4 ? waterSurface : t.height + 0.01f;
}

glm::vec4 zoneColour(ZoneModel model) {
    const auto& cs = *ConstructionScript::r;
    const glm::vec4 market = colour(cs.marketZoneCol);
    const glm::vec4 well = colour(cs.fireStationZoneCol);
    glm::vec4 fancy = colour(cs.fancyZoneCol);
    fancy.a = 0.3f;
    switch (model) {
        case ZoneModel::marketZone:
            return {market.r, market.g, market.b, 0.45f};
        case ZoneModel::wellZone:
            return {well.r, well.g, well.b, 0.45f};
        case ZoneModel::fancyZone:
            return {fancy.r, fancy.g, fancy.b, 0.45f};
        case ZoneModel::resourceZone:
            return {0.35f, 0.9f, 0.35f, 0.5f};
        case ZoneModel::marketWellZone:
            return {(market.r + well.r) / 2, (market.g + well.g) / 2, (market.b + well.b) / 2,
                    0.5f};
        case ZoneModel::marketFancyZone:
            return {(market.r + fancy.r) / 2, (market.g + fancy.g) / 2, (market.b + fancy.b) / 2,
                    0.5f};
        case ZoneModel::wellFancyZone:
            return {(well.r + fancy.r) / 2, (well.g + fancy.g) / 2, (well.b + fancy.b) / 2, 0.5f};
        case ZoneModel::marketWellFancyZone:
            return {0.85f, 0.75f, 0.75f, 0.55f};
    }
    return {1, 1, 1, 0.4f};
}

// Andrew's monotone chain: the hull counter-clockwise, without repeated points.
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> p) {
    std::sort(p.begin(), p.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) {
            --k;
        }
        hull[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) {
            --k;
        }
        hull[k++] = p[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

glm::mat4 objectTransform(const BuildingObjectView& obj, float drop) {
    glm::mat4 m = glm::translate(glm::mat4(1),
                                 v(obj.position) + v(obj.partsPosition) + glm::vec3(0, -drop, 0));
    return glm::rotate(m, glm::radians(90.0f * static_cast<float>(obj.quarterTurns)), {0, 1, 0});
}

}  // namespace

glm::mat4 CityRenderer::viewProjection(int width, int height) {
    const auto& cam = *CameraScript::r;
    const auto b = cam.cameraBasis();
    // Eye space: the camera's right, up and backwards; the same picture perspective() draws.
    glm::mat4 view(1);
    const glm::vec3 r = v(b.right), u = v(b.up), f = v(b.forward), p = v(b.position);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = r[i];
        view[i][1] = u[i];
        view[i][2] = -f[i];
    }
    view[3][0] = -glm::dot(r, p);
    view[3][1] = -glm::dot(u, p);
    view[3][2] = glm::dot(f, p);
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const glm::mat4 projection = glm::perspective(glm::radians(CameraScript::fieldOfView), aspect,
                                                  CameraScript::nearPlane, CameraScript::farPlane);
    return projection * view;
}

bool CityRenderer::init(std::string& error) {
    if (!shader_.build(error) || !ground_.build(error)) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        walker_[i].upload(walkerFigure(i));
    }
    ship_.upload(shipModel());
    return true;
}

const Mesh& CityRenderer::modelMesh(int type, int look) {
    auto& mesh = modelMeshes_[{type, look}];
    if (mesh.empty()) {
        const auto& bt = ConstructionScript::r->bldTypes.at(static_cast<std::size_t>(type));
        mesh = buildingModel(type, look, bt.width, bt.depth, bt.height);
    }
    return mesh;
}

const Mesh& CityRenderer::siteMesh(int type, bool scaffolding) {
    auto& mesh = siteMeshes_[{type, scaffolding}];
    if (mesh.empty()) {
        const auto& bt = ConstructionScript::r->bldTypes.at(static_cast<std::size_t>(type));
        mesh = constructionSite(bt.width, bt.depth, scaffolding);
    }
    return mesh;
}

const GpuMesh& CityRenderer::model(int type, int look) {
    auto& mesh = models_[{type, look}];
    if (mesh.empty()) {
        mesh.upload(modelMesh(type, look));
    }
    return mesh;
}

const GpuMesh& CityRenderer::site(int type, bool scaffolding) {
    auto& mesh = sites_[{type, scaffolding}];
    if (mesh.empty()) {
        mesh.upload(siteMesh(type, scaffolding));
    }
    return mesh;
}

int CityRenderer::chunkOf(float x, float z) {
    const int cx = std::clamp(static_cast<int>(std::floor(x)) / chunkTiles, 0, 63);
    const int cz = std::clamp(static_cast<int>(std::floor(z)) / chunkTiles, 0, 63);
    return cx * 64 + cz;
}

bool CityRenderer::chunkVisible(int chunk, float margin, const glm::mat4& vp) {
    const float x0 = static_cast<float>(chunk / 64 * chunkTiles) - margin;
    const float z0 = static_cast<float>(chunk % 64 * chunkTiles) - margin;
    const float size = static_cast<float>(chunkTiles) + 2 * margin;
    int left = 0, right = 0, below = 0, above = 0, behind = 0;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 c = vp * glm::vec4(x0 + (i & 1 ? size : 0), i & 2 ? 9.0f : -1.0f,
                                           z0 + (i & 4 ? size : 0), 1);
        left += c.x < -c.w ? 1 : 0;
        right += c.x > c.w ? 1 : 0;
        below += c.y < -c.w ? 1 : 0;
        above += c.y > c.w ? 1 : 0;
        behind += c.w <= 0 ? 1 : 0;
    }
    return left < 8 && right < 8 && below < 8 && above < 8 && behind < 8;
}

void CityRenderer::drawStillBuildings(const std::vector<StillBuilding>& still, glm::vec4 zoneTint,
                                      const glm::mat4& viewProjection) {
    std::map<int, std::vector<StillBuilding>> byChunk;
    for (const auto& b : still) {
        byChunk[chunkOf(b.x, b.z)].push_back(b);
    }
    // Chunks that lost their last building are emptied too.
    for (auto& [chunk, entry] : stillChunks_) {
        byChunk.try_emplace(chunk);
    }
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    for (const auto& [chunk, list] : byChunk) {
        StillChunk& entry = stillChunks_[chunk];
        if (list != entry.drawn || zoneTint != entry.tint) {
            entry.drawn = list;
            entry.tint = zoneTint;
            Mesh all, shadows;
            for (const auto& b : list) {
                glm::vec4 tint(1);
                if (b.material == static_cast<int>(BldMaterial::inactive)) {
                    tint = {0.62f, 0.6f, 0.62f, 1};  // idle: greyed
                } else if (b.material == static_cast<int>(BldMaterial::tinted)) {
                    tint = {zoneTint.r, zoneTint.g, zoneTint.b, 1};
                }
                const auto place = [&](float drop) {
                    const glm::mat4 m =
                        glm::translate(glm::mat4(1), {b.x + b.px, b.y - drop, b.z + b.pz});
                    return glm::rotate(m, glm::radians(90.0f * static_cast<float>(b.turns)),
                                       {0, 1, 0});
                };
                const std::size_t from = all.vertices.size();
                if (b.site) {
                    all.append(siteMesh(b.type, b.scaffolding), place(0));
                }
                if (b.finished) {
                    all.append(modelMesh(b.type, b.look), place(b.drop));
                    addShadow(shadows, place(0), boundsOf(b.type, b.look), b.y);
                }
                for (std::size_t i = from; i < all.vertices.size(); ++i) {
                    all.vertices[i].color *= tint;
                }
            }
            entry.mesh.upload(all);
            entry.shadow.upload(shadows);
        }
        // A building reaches at most seven tiles past the chunk its corner stands in.
        if (chunkVisible(chunk, 8, viewProjection)) {
            entry.mesh.draw();
        }
    }
}

const CityRenderer::ModelBounds& CityRenderer::boundsOf(int type, int look) {
    const auto key = std::make_pair(type, look);
    if (const auto found = modelBounds_.find(key); found != modelBounds_.end()) {
        return found->second;
    }
    ModelBounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}, 0};
    for (const auto& vertex : modelMesh(type, look).vertices) {
        b.min = glm::min(b.min, glm::vec2(vertex.position.x, vertex.position.z));
        b.max = glm::max(b.max, glm::vec2(vertex.position.x, vertex.position.z));
        b.top = std::max(b.top, vertex.position.y);
    }
    return modelBounds_[key] = b;
}

void CityRenderer::addShadow(Mesh& m, const glm::mat4& place, const ModelBounds& b, float ground) {
    if (b.max.x < b.min.x) {
        return;  // a model with nothing to cast
    }
    // The footprint and its copy pushed away from the sun, joined: a soft-edged slab would cost
    // more than the shade is worth.
    const glm::vec2 away = glm::vec2(-0.45f, -0.3f) / 0.8f * (b.top * 0.6f);
    std::vector<glm::vec2> points;
    for (const glm::vec2 corner :
         {b.min, glm::vec2(b.min.x, b.max.y), b.max, glm::vec2(b.max.x, b.min.y)}) {
        const glm::vec4 w = place * glm::vec4(corner.x, 0, corner.y, 1);
        points.emplace_back(w.x, w.z);
        points.emplace_back(w.x + away.x, w.z + away.y);
    }
    const auto hull = convexHull(points);
    const float y = ground + 0.03f;
    const glm::vec4 dark{0.16f, 0.12f, 0.08f, 0.34f};
    // The hull runs counter-clockwise in (x, z); upward fronts run the other way.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) {
        m.triangle({hull[0].x, y, hull[0].y}, {hull[i + 1].x, y, hull[i + 1].y},
                   {hull[i].x, y, hull[i].y}, dark);
    }
}

void CityRenderer::drawShadows() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    for (const auto& [chunk, entry] : stillChunks_) {
        if (chunkVisible(chunk, 8, lastViewProjection_)) {
            entry.shadow.draw();
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void CityRenderer::rebuildTerrainIfNeeded() {
    const auto& cs = *ConstructionScript::r;
    if (cs.cityScene.city == terrainCity_ && cs.gridSize == terrainSize_) {
        return;
    }
    terrainCity_ = cs.cityScene.city;
    terrainSize_ = cs.gridSize;
    stillChunks_.clear();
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
    sand(-outer, -outer, size + outer, 0);
    sand(-outer, size, size + outer, size + outer);
    sand(-outer, 0, 0, size);
    sand(size, 0, size + outer, size);
    desert_.upload(desert);

    // The light an upward face gets in the models' shader, so that both grounds match.
    groundTexels_.paintTiles(
        n, [&](int x, int z) { return tileColour(cs.tileGrid[x][z], x, z) * upwardLight(); });
    roadsDrawn_.clear();
    paintedRoads_ = false;
    markersBuilt_ = false;

    groundChunks_.clear();
    constexpr float waterKey = -1000;
    const auto key = [&](int x, int z) {
        const Tile& t = cs.tileGrid[x][z];
        return t.resource == 4 ? waterKey : surface(t);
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
            const int x0 = cx * chunkTiles, x1 = std::min(n, x0 + chunkTiles);
            const int z0 = cz * chunkTiles, z1 = std::min(n, z0 + chunkTiles);
            addWalls(x0, z0, x1, z1, walls);
            for (int x = x0; x < x1; ++x) {
                for (int z = z0; z < z1; ++z) {
                    addDecor(x, z, decor);
                }
            }
            GroundChunk& chunk = groundChunks_[cx * 64 + cz];
            chunk.land.upload(land);
            chunk.water.upload(water);
            chunk.walls.upload(walls);
            chunk.decor.upload(decor);
        }
    }
}

void CityRenderer::addWalls(int x0, int z0, int x1, int z1, Mesh& walls) {
    const auto& cs = *ConstructionScript::r;
    // The wall on the side (dx, dz) of a tile: where the next tile stands lower (or the map ends).
    struct Wall {
        float top, low;
        bool wet;
        bool operator==(const Wall&) const = default;
    };
    const auto wallAt = [&](int x, int z, int dx, int dz) -> std::optional<Wall> {
        const Tile& t = cs.tileGrid[x][z];
        const Tile* o = cs.tileAt(x + dx, z + dz);
        const float y = surface(t), low = o ? surface(*o) : -0.2f;
        if (low < y - 0.001f) {
            return Wall{y, low, t.resource == 4};
        }
        return std::nullopt;
    };
    // A run of equal walls along one edge of the chunk's tiles becomes one quad.
    const auto emit = [&](const Wall& w, glm::vec2 a, glm::vec2 b, glm::vec2 inside) {
        const glm::vec4 c = shade(w.wet ? rgb(70, 110, 150) : rgb(190, 160, 112), 0.85f);
        const std::size_t from = walls.vertices.size();
        walls.quad({a.x, w.low, a.y}, {b.x, w.low, b.y}, {b.x, w.top, b.y}, {a.x, w.top, a.y}, c);
        walls.faceAwayFrom(from, {inside.x, w.top, inside.y});
    };
    for (const int d : {-1, 1}) {
        // Walls facing along x, run along z.
        for (int x = x0; x < x1; ++x) {
            const float edge = static_cast<float>(d > 0 ? x + 1 : x);
            for (int z = z0; z < z1;) {
                const auto w = wallAt(x, z, d, 0);
                int end = z + 1;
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

void CityRenderer::addDecor(int x, int z, Mesh& decor) {
    const Tile& t = ConstructionScript::r->tileGrid[x][z];
    if (t.resource == 12 && jitter(z, x) > 0.93f) {
        // Reeds and shrubs on the wet banks.
        const float fx = static_cast<float>(x), fz = static_cast<float>(z);
        decor.cylinder({fx + 0.5f, surface(t), fz + 0.5f}, 0.18f, 0.0f, 0.35f, rgb(96, 140, 64), 5);
    }
}

void CityRenderer::drawGround(const glm::mat4& vp, int quality, double seconds) {
    // Walls and reeds first: the tops then skip what they hide.
    for (const auto& [id, chunk] : groundChunks_) {
        if (chunkVisible(id, 0.5f, vp)) {
            chunk.walls.draw();
            if (quality >= 2) {
                chunk.decor.draw();
            }
        }
    }
    ground_.useLand(vp);
    for (const auto& [id, chunk] : groundChunks_) {
        if (chunkVisible(id, 0.5f, vp)) {
            chunk.land.draw();
        }
    }
    const bool rippling = quality >= 2 && GlobalScript::r->diagnostics.complexWaterShown;
    ground_.useWater(vp, rippling, seconds);
    for (const auto& [id, chunk] : groundChunks_) {
        if (chunkVisible(id, 0.5f, vp)) {
            chunk.water.draw();
        }
    }
}

void CityRenderer::drawBuilding(const BuildingObjectView& obj, float drop, glm::vec4 tint,
                                glm::vec3 glow) {
    shader_.setTint(tint, glow);
    if (obj.constructionShown || (obj.constructionVisuals && !obj.finishedShown)) {
        shader_.setModel(objectTransform(obj, 0));
        site(obj.type, obj.scaffoldingShown).draw();
    }
    if (obj.finishedShown) {
        shader_.setModel(objectTransform(obj, drop));
        model(obj.type, obj.look).draw();
    }
}

void CityRenderer::paintRoadsIfNeeded() {
    const auto& cs = *ConstructionScript::r;
    if (paintedRoads_ && cs.roadContainer == roadsDrawn_) {
        return;
    }
    roadsDrawn_ = cs.roadContainer;
    paintedRoads_ = true;
    groundTexels_.paintRoads(cs.roadContainer, upwardLight());
    ground_.setGround(groundTexels_.tiles(), groundTexels_.size(), groundTexels_.rgba());
}

void CityRenderer::rebuildMarkersIfNeeded() {
    const auto& cs = *ConstructionScript::r;
    if (markersBuilt_) {
        return;
    }
    markersBuilt_ = true;
    Mesh markers;
    for (const auto& s : cs.cityScene.sites) {
        // Deposit sites: a small marker stone with a coloured cap.
        glm::vec4 c = rgb(230, 230, 230);
        if (s.kind == "fertile")
            c = rgb(110, 170, 60);
        if (s.kind == "stone")
            c = rgb(200, 196, 186);
        if (s.kind == "fish")
            c = rgb(80, 160, 220);
        if (s.kind == "forest")
            c = rgb(60, 120, 50);
        if (s.kind == "copper")
            c = rgb(80, 170, 150);
        if (s.kind == "greatProject")
            c = rgb(232, 190, 70);
        const glm::vec3 p = v(s.position);
        markers.cylinder(p, 0.12f, 0.08f, 0.5f, rgb(150, 120, 90), 6);
        markers.cylinder(p + glm::vec3(0, 0.5f, 0), 0.16f, 0.0f, 0.25f, c, 6);
    }
    markers_.upload(markers);
}

void CityRenderer::drawZones(double seconds) {
    const auto& cs = *ConstructionScript::r;
    Mesh zones;
    const auto addZone = [&](const ZoneContainer& container, float lift) {
        if (!container.shown) {
            return;
        }
        for (const auto& tile : container.tiles) {
            const float x = static_cast<float>(tile.x), z = static_cast<float>(tile.z);
            const float y = tile.y + lift;
            const float len = static_cast<float>(tile.length);
            zones.quad({x + 0.04f, y, z + 0.04f}, {x + 0.04f, y, z + len - 0.04f},
                       {x + 0.96f, y, z + len - 0.04f}, {x + 0.96f, y, z + 0.04f},
                       zoneColour(tile.model));
        }
    };
    addZone(cs.zoneContainer, 0.03f);
    addZone(cs.zoneContainerB, 0.05f);
    if (!zones.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // The ghost's own zone pulses gently so that it reads over the display.
        const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(seconds * 4));
        shader_.setTint({1, 1, 1, pulse});
        uploadIfChanged(zones_, zonesUploaded_, zones);
        zones_.draw();
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void CityRenderer::uploadIfChanged(GpuMesh& gpu, std::vector<Vertex>& uploaded, const Mesh& mesh) {
    const bool same = uploaded.size() == mesh.vertices.size() &&
                      std::equal(uploaded.begin(), uploaded.end(), mesh.vertices.begin(),
                                 [](const Vertex& a, const Vertex& b) {
                                     return a.position == b.position && a.normal == b.normal &&
                                            a.color == b.color;
                                 });
    if (!same || gpu.empty()) {
        gpu.upload(mesh);
        uploaded = mesh.vertices;
    }
}

void CityRenderer::drawPeopleAndShips() {
    shader_.setTint(glm::vec4(1));
    for (const auto& w : WalkerScript::r->walkers) {
        const glm::vec3 at = v(w.position) + glm::vec3(0.5f, 0.02f, 0.5f);
        const glm::vec3 look = v(w.lookAt) - at;
        const float yaw = std::atan2(look.x, look.z);
        shader_.setModel(glm::rotate(glm::translate(glm::mat4(1), at), yaw, {0, 1, 0}));
        walker_[w.variant % 3].draw();
    }
    for (const auto& s : WalkerScript::r->ships) {
        if (!s.shown) {
            continue;
        }
        const float yaw = std::atan2(s.forward.x, s.forward.z);
        shader_.setModel(glm::rotate(glm::translate(glm::mat4(1), v(s.position)), yaw, {0, 1, 0}));
        ship_.draw();
    }
}

void CityRenderer::drawGreatProject() {
    const auto& blocks = ConstructionScript::r->cityScene.greatProjectBlocks;
    if (blocks.empty()) {
        return;
    }
    const float progress = InventoryScript::r->items.greatProjProgress / 100.0f;
    const float n = static_cast<float>(blocks.size());
    Mesh m;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& b = blocks[i];
        const float rise = std::clamp(progress * n - static_cast<float>(i), 0.0f, 1.0f);
        // The laid-out ground plan shows before the first block rises.
        m.box(v(b.position), {b.size.x, 0.03f, b.size.z}, rgb(200, 184, 150));
        if (rise > 0) {
            m.box(v(b.position), {b.size.x, b.size.y * rise, b.size.z}, rgb(236, 226, 200));
        }
    }
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    uploadIfChanged(greatProject_, greatProjectUploaded_, m);
    greatProject_.draw();
}

void CityRenderer::draw(int width, int height, const std::string& highlightedId, double seconds,
                        const RiseAnimations& rises) {
    const auto& cs = *ConstructionScript::r;
    glViewport(0, 0, width, height);
    glClearColor(0.86f, 0.78f, 0.62f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Every solid turns its front outwards, so what faces away is never filled. The camera sees
    // the world as a left-handed one does, so an outward face shows clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    rebuildTerrainIfNeeded();

    const int quality = GlobalScript::r->display.qualityLevel;
    const auto basis = CameraScript::r->cameraBasis();
    const glm::mat4 vp = viewProjection(width, height);
    lastViewProjection_ = vp;
    shader_.use(vp, v(basis.position));

    // Near things first, so that the ground behind them is never shaded.
    const glm::vec4 zoneTint = colour(cs.tintedBldMaterial);
    std::vector<StillBuilding> still;
    still.reserve(cs.buildingContainer.size());
    for (std::size_t i = 0; i < cs.buildingContainer.size(); ++i) {
        const auto& obj = cs.buildingContainer[i];
        if (!obj.shown) {
            continue;
        }
        const BldMaterial material =
            i < cs.bldRenderers.size() ? cs.bldRenderers[i] : BldMaterial::normal;
        const float drop = rises.drop(obj.name, obj.finishedDrop);
        const bool moving = obj.rising && drop > 0;
        if (!moving && obj.name != highlightedId) {
            still.push_back(
                {obj.type, obj.look, obj.quarterTurns, static_cast<int>(material),
                 obj.finishedShown,
                 obj.constructionShown || (obj.constructionVisuals && !obj.finishedShown),
                 obj.scaffoldingShown, obj.position.x, obj.position.y, obj.position.z,
                 obj.partsPosition.x, obj.partsPosition.z, drop});
            continue;
        }
        glm::vec4 tint(1);
        if (material == BldMaterial::inactive) {
            tint = {0.62f, 0.6f, 0.62f, 1};  // idle: greyed
        } else if (material == BldMaterial::tinted) {
            tint = {zoneTint.r, zoneTint.g, zoneTint.b, 1};
        }
        const bool highlighted = obj.name == highlightedId;
        drawBuilding(obj, drop, tint, highlighted ? glm::vec3(0.16f, 0.14f, 0.06f) : glm::vec3(0));
    }
    drawStillBuildings(still, zoneTint, vp);
    drawPeopleAndShips();
    drawGreatProject();
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    rebuildMarkersIfNeeded();
    markers_.draw();
    paintRoadsIfNeeded();
    drawGround(vp, quality, seconds);
    shader_.use(vp, v(basis.position));
    desert_.draw();

    if (quality >= 4) {
        drawShadows();
    }
    drawZones(seconds);

    if (cs.instBld && cs.instBld->shown) {
        // The ghost: see-through, green where it may stand and red where it may not.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const bool ok = cs.instBld->material == BldMaterial::normal;
        const glm::vec4 tint =
            ok ? glm::vec4(0.7f, 1.1f, 0.7f, 0.78f) : glm::vec4(1.2f, 0.5f, 0.45f, 0.78f);
        shader_.setTint(tint, ok ? glm::vec3(0, 0.08f, 0) : glm::vec3(0.12f, 0, 0));
        shader_.setModel(objectTransform(*cs.instBld, 0));
        model(cs.instBld->type, cs.instBld->look).draw();
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace nc::app
