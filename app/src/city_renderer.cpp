/*
 * Draws one frame of the city from the game's shared scripts. Meshes are made once per building
 * type and look; buildings at rest are merged by chunk into one mesh that is rebuilt only when its
 * contents change, while moving or highlighted ones are drawn singly. draw() fixes the order:
 * solid things, then the ground, then the blended shadows, zones and ghost, which need the depth
 * already laid down. init() has to succeed first, and the work needs the GL context.
 */
#include "city_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "building_models.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/walker_script.hpp"
#include "view_chunks.hpp"

namespace nc::app {

namespace {

glm::vec3 v(Vec3 p) {
    return {p.x, p.y, p.z};
}
glm::vec4 colour(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Where zones overlap, the colour is the average of the two: reds of 1.0 and 0.5 give 0.75. The
// alphas are fixed here and not taken from the script's colours.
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
    // The chain needs the points from left to right, and by y where x is equal.
    std::sort(p.begin(), p.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Drops the last point while it makes no left turn. Zero counts as none, which removes
        // repeated points and those on a straight edge: of (0,0), (1,0), (2,0) the middle one
        // goes.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) {
            --k;
        }
        hull[k++] = p[i];
    }
    // The way back along the upper side. The limit `lower` keeps this pass from removing points of
    // the finished lower side.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) {
            --k;
        }
        hull[k++] = p[i];
    }
    // The way back ends on the starting point, which is cut off so that it stands only once.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// Read from right to left: the model turns about its own origin first and is then moved into
// place, lowered by `drop`.
glm::mat4 objectTransform(const BuildingObjectView& obj, float drop) {
    glm::mat4 m = glm::translate(glm::mat4(1),
                                 v(obj.position) + v(obj.partsPosition) + glm::vec3(0, -drop, 0));
    return glm::rotate(m, glm::radians(90.0f * static_cast<float>(obj.quarterTurns)), {0, 1, 0});
}

}  // namespace

glm::mat4 CityRenderer::viewFrom(glm::vec3 eye, glm::vec3 forward) {
    // The camera's right is up × forward, as CameraScript::cameraBasis makes it.
    const glm::vec3 f = glm::normalize(forward);
    // Looking straight up or down would make this cross product zero, which cannot be normalised,
    // so `forward` must lean away from the vertical.
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    const glm::vec3 u = glm::cross(f, r);
    // Eye space: the camera's right, up and backwards; the same picture perspective() draws.
    glm::mat4 view(1);
    // glm stores columns, so view[i][0] runs along the first row. Looking along +z gives a right
    // of +x, the mirror image of a right-handed view, which is why draw() takes clockwise faces as
    // fronts.
    for (int i = 0; i < 3; ++i) {
        view[i][0] = r[i];
        view[i][1] = u[i];
        view[i][2] = -f[i];
    }
    // Moves the world so that the eye lands on the origin.
    view[3][0] = -glm::dot(r, eye);
    view[3][1] = -glm::dot(u, eye);
    view[3][2] = glm::dot(f, eye);
    return view;
}

glm::mat4 CityRenderer::viewProjection(int width, int height) {
    const auto b = CameraScript::r->cameraBasis();
    const glm::mat4 view = viewFrom(v(b.position), v(b.forward));
    // A window of height 0 would otherwise divide by zero.
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const glm::mat4 projection = glm::perspective(glm::radians(CameraScript::fieldOfView), aspect,
                                                  CameraScript::nearPlane, CameraScript::farPlane);
    return projection * view;
}

// Stops at the first part that fails. The three walker figures filled here are the ones
// drawPeopleAndShips picks from.
bool CityRenderer::init(std::string& error) {
    if (!shader_.build(error) || !ground_.init(error)) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        walker_[i].upload(walkerFigure(i));
    }
    ship_.upload(shipModel());
    return true;
}

// Built on the first request and kept; an empty mesh means not built yet. A type outside bldTypes
// throws from at().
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

// The same model on the graphics card, for buildings drawn singly. The merged chunks use the copy
// in memory from modelMesh instead, since they need its vertices.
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

// Sorts the resting buildings into chunks, rebuilds those whose list or tint differs from what was
// last uploaded, and draws the ones in view. Positions, turns and tints are worked into the
// vertices, so a whole chunk takes a single draw call.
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
    // The merged vertices are already in world coordinates and tinted, so the shader must add
    // nothing of its own.
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    for (const auto& [chunk, list] : byChunk) {
        StillChunk& entry = stillChunks_[chunk];
        // The zone tint is compared as well, because it is baked into the vertex colours. A change
        // of it rebuilds each chunk.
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
                // Marks where this building's vertices begin, so that the tint loop below leaves
                // its neighbours in the chunk alone.
                const std::size_t from = all.vertices.size();
                if (b.site) {
                    all.append(siteMesh(b.type, b.scaffolding), place(0));
                }
                if (b.finished) {
                    all.append(modelMesh(b.type, b.look), place(b.drop));
                    // The shadow is placed without the drop, on the ground, even if the model is
                    // sunk. A site without a finished building casts none.
                    addShadow(shadows, place(0), boundsOf(b.type, b.look), b.y);
                }
                for (std::size_t i = from; i < all.vertices.size(); ++i) {
                    all.vertices[i].color *= tint;
                }
            }
            // Uploaded even when the chunk is out of view, since the new list is already noted as
            // drawn and would not be uploaded later.
            entry.mesh.upload(all);
            entry.shadow.upload(shadows);
        }
        // A building reaches at most seven tiles past the chunk its corner stands in.
        if (chunkVisible(chunk, 8, viewProjection)) {
            entry.mesh.draw();
        }
    }
}

// The model's extent on the ground and its height, measured once. In the two-part vectors y holds
// the world's z.
const CityRenderer::ModelBounds& CityRenderer::boundsOf(int type, int look) {
    const auto key = std::make_pair(type, look);
    if (const auto found = modelBounds_.find(key); found != modelBounds_.end()) {
        return found->second;
    }
    // Starts inside out, so that the first vertex sets both ends. A model without vertices stays
    // that way, with max below min, which addShadow takes as nothing to cast.
    ModelBounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}, 0};
    for (const auto& vertex : modelMesh(type, look).vertices) {
        b.min = glm::min(b.min, glm::vec2(vertex.position.x, vertex.position.z));
        b.max = glm::max(b.max, glm::vec2(vertex.position.x, vertex.position.z));
        b.top = std::max(b.top, vertex.position.y);
    }
    return modelBounds_[key] = b;
}

// Adds a flat shadow: the outline round the model's footprint and a copy of it shifted away from
// the sun by an amount that grows with the height. With a sun direction of (1, 2, 0) and a model 5
// high, the shift is -(1, 0) / 2 × 3 = (-1.5, 0). The direction's y must not be zero.
void CityRenderer::addShadow(Mesh& m, const glm::mat4& place, const ModelBounds& b, float ground) {
    if (b.max.x < b.min.x) {
        return;  // a model with nothing to cast
    }
    // The footprint and its copy pushed away from the sun, joined: a soft-edged slab would cost
    // more than the shade is worth.
    const glm::vec2 away =
        -glm::vec2(sunDirection.x, sunDirection.z) / sunDirection.y * (b.top * 0.6f);
    std::vector<glm::vec2> points;
    for (const glm::vec2 corner :
         {b.min, glm::vec2(b.min.x, b.max.y), b.max, glm::vec2(b.max.x, b.min.y)}) {
        // The corners are turned and moved with the building, but the shift is added afterwards:
        // the sun does not turn with it.
        const glm::vec4 w = place * glm::vec4(corner.x, 0, corner.y, 1);
        points.emplace_back(w.x, w.z);
        points.emplace_back(w.x + away.x, w.z + away.y);
    }
    const auto hull = convexHull(points);
    // Lifted a little, or the shadow would flicker against ground at the same height.
    const float y = ground + 0.03f;
    const glm::vec4 dark{0.16f, 0.12f, 0.08f, 0.34f};
    // The hull runs counter-clockwise in (x, z); upward fronts run the other way.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) {
        m.triangle({hull[0].x, y, hull[0].y}, {hull[i + 1].x, y, hull[i + 1].y},
                   {hull[i].x, y, hull[i].y}, dark);
    }
}

void CityRenderer::drawShadows(const glm::mat4& viewProjection) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows are tested against the depth of what stands before them but write none, so they
    // cannot hide what is drawn later.
    glDepthMask(GL_FALSE);
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    for (const auto& [chunk, entry] : stillChunks_) {
        if (chunkVisible(chunk, 8, viewProjection)) {
            entry.shadow.draw();
        }
    }
    // Must be on again before the next frame, as glClear does not clear the depth buffer while the
    // mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws one building with its own tint and glow. The site stays on the ground while the finished
// model is lowered by `drop`, so a building can rise out of its site.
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

// Draws a type in its first look with a camera given by the caller. It sets neither the model
// matrix nor the tint, so the caller has to see to them, as to the viewport and the depth state.
void CityRenderer::drawModel(int type, const glm::mat4& viewProjection, glm::vec3 eye) {
    shader_.use(viewProjection, eye);
    model(type, 0).draw();
}

void CityRenderer::rebuildMarkersIfNeeded() {
    const auto& cs = *ConstructionScript::r;
    if (markersBuilt_) {
        return;
    }
    // Built once per city: draw() clears the flag when the ground reports a new one.
    markersBuilt_ = true;
    Mesh markers;
    for (const auto& s : cs.cityScene.sites) {
        // Deposit sites: a small marker stone with a coloured cap.
        glm::vec4 c = rgb(230, 230, 230);
        // A kind that matches none of these keeps the pale grey.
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

// Gathers the tiles of both zone containers into one mesh and blends it over the ground. The
// vertices are world coordinates and no model matrix is set here, so the identity must be in place
// from before.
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
            // A tile is a strip one unit wide and `length` long, drawn in by 0.04 so that
            // neighbours stay apart: x 3, z 5, length 2 covers 3.04 to 3.96 by 5.04 to 6.96.
            zones.quad({x + 0.04f, y, z + 0.04f}, {x + 0.04f, y, z + len - 0.04f},
                       {x + 0.96f, y, z + len - 0.04f}, {x + 0.96f, y, z + 0.04f},
                       zoneColour(tile.model));
        }
    };
    addZone(cs.zoneContainer, 0.03f);
    // Lifted higher than the first container, so that tiles of both on the same ground do not
    // flicker.
    addZone(cs.zoneContainerB, 0.05f);
    if (!zones.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // The ghost's own zone pulses gently so that it reads over the display.
        const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(seconds * 4));
        // The alpha swings between 0.7 and 1 about every 1.6 seconds (2π / 4). As a tint it leaves
        // the vertices unchanged, so the pulse causes no upload.
        shader_.setTint({1, 1, 1, pulse});
        uploadIfChanged(zones_, zonesUploaded_, zones);
        zones_.draw();
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

// Compares the new mesh with a copy of what was last uploaded and sends it only if a vertex
// differs. Callers can therefore rebuild their mesh each frame and still spare the transfer. Each
// GpuMesh needs its own `uploaded` list.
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
        // The angle from +z towards +x: a look along +z gives 0, one along +x a quarter turn. Only
        // the direction counts, so `look` needs no normalising.
        const float yaw = std::atan2(look.x, look.z);
        shader_.setModel(glm::rotate(glm::translate(glm::mat4(1), at), yaw, {0, 1, 0}));
        // The remainder maps a variant to one of the three figures: 7 takes figure 1.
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
    // Drawn from the project's own record, so a block stands exactly when the rules say it does
    // and rises as its animation moves it.
    const auto& blocks = GlobalScript::r->greatProjectContainer.blocks;
    if (blocks.empty()) {
        return;
    }
    Mesh m;
    for (const auto& b : blocks) {
        // The laid-out ground plan shows before its block rises.
        m.box(v(b.restPosition), {b.size.x, 0.03f, b.size.z}, rgb(200, 184, 150));
        if (b.shown) {
            m.box(v(b.position), v(b.size), rgb(236, 226, 200));
        }
    }
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    // While a block rises, the mesh differs from frame to frame and is sent each time; once all
    // are at rest, nothing is uploaded.
    uploadIfChanged(greatProject_, greatProjectUploaded_, m);
    greatProject_.draw();
}

// Draws the building being placed in two passes, one for the parts hidden behind other things and
// one for the parts in view. Both compare with the depth of the solid scene, so it has to come
// after that.
void CityRenderer::drawGhost(const BuildingObjectView& ghost) {
    // See-through, green where it may stand and red where it may not.
    const bool ok = ghost.material == BldMaterial::normal;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_.setModel(objectTransform(ghost, 0));
    const GpuMesh& mesh = model(ghost.type, ghost.look);
    // First what a building, a hill or a tree hides of it, as a flat shape in the same colour: a
    // ghost inside a building must still be seen, and seen to be red.
    glDepthFunc(GL_GREATER);
    // The first pass writes no depth, so the second still compares with the scene and not with the
    // ghost's own hidden shape.
    glDepthMask(GL_FALSE);
    shader_.setTint({0.2f, 0.2f, 0.2f, 0.6f},
                    ok ? glm::vec3(0.2f, 0.75f, 0.2f) : glm::vec3(0.9f, 0.15f, 0.1f));
    mesh.draw();
    // Back to the usual test, which the second pass and the next frame's drawing rely on.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    shader_.setTint(ok ? glm::vec4(0.7f, 1.1f, 0.7f, 0.78f) : glm::vec4(1.2f, 0.5f, 0.45f, 0.78f),
                    ok ? glm::vec3(0, 0.08f, 0) : glm::vec3(0.12f, 0, 0));
    mesh.draw();
    glDisable(GL_BLEND);
}

// Draws the whole frame into the bound framebuffer. `highlightedId` names a building to glow,
// `seconds` drives the pulse of the zones and is passed to the ground, and `rises` tells how far
// each building is still sunk. The meshes kept by type outlive a change of city, as they do not
// depend on it.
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
    if (ground_.rebuildIfNeeded()) {
        // A new city: what was drawn of the old one goes.
        stillChunks_.clear();
        markersBuilt_ = false;
    }

    const int quality = GlobalScript::r->display.qualityLevel;
    const auto basis = CameraScript::r->cameraBasis();
    const glm::mat4 vp = viewProjection(width, height);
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
        // The materials stand in a list of their own, matched by index. It may be shorter than the
        // buildings, and those beyond its end count as normal.
        const BldMaterial material =
            i < cs.bldRenderers.size() ? cs.bldRenderers[i] : BldMaterial::normal;
        const float drop = rises.drop(obj.name, obj.finishedDrop);
        const bool moving = obj.rising && drop > 0;
        // A moving building would force its chunk to be rebuilt in each frame, and a glow is set
        // per draw call, which a merged chunk cannot do for one building. Both are therefore kept
        // out of the chunk until they rest.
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
    // The markers are in world coordinates, and the tint of whatever was drawn before must not
    // colour them.
    shader_.setModel(glm::mat4(1));
    shader_.setTint(glm::vec4(1));
    rebuildMarkersIfNeeded();
    markers_.draw();
    ground_.paintRoadsIfNeeded();
    ground_.draw(shader_, vp, v(basis.position), quality, seconds);

    // Shadows darken what is already in the picture, so they follow the ground. Below quality 4
    // they are left out, though their meshes are still kept up to date.
    if (quality >= 4) {
        drawShadows(vp);
    }
    drawZones(seconds);

    // The ghost comes last, when the depth of everything that could hide it is known.
    if (cs.instBld && cs.instBld->shown) {
        drawGhost(*cs.instBld);
    }
    // Culling, the vertex array and the program are released, so that whatever draws next does not
    // inherit them.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace nc::app
