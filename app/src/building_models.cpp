/*
 * Builds meshes from coloured boxes, cylinders, pyramids and ridge roofs for buildings, building
 * sites, walkers and a ship. buildingModel starts an empty Mesh and offers it to five group
 * functions in turn; the first that knows the type appends its parts and returns true, which ends
 * the search. Helpers such as house, palm, column and awning append shared parts at a given place.
 * For buildings, w and d are the footprint in tiles and h the height; many parts scale with them,
 * while others, such as the market's stalls, keep a fixed size.
 */
#include "building_models.hpp"

#include <algorithm>
#include <cmath>

#include "records/building_types.hpp"

namespace nc::app {

namespace {

// One palette for the models below, so a change here recolours each model that uses the colour:
// mudBrick alone covers huts, farm sheds, the warehouse and the bricks on a building site.
const glm::vec4 mudBrick = rgb(200, 156, 108);
const glm::vec4 sandstone = rgb(226, 200, 150);
const glm::vec4 limestone = rgb(238, 230, 210);
const glm::vec4 roofWood = rgb(168, 118, 72);
const glm::vec4 darkWood = rgb(120, 82, 50);
const glm::vec4 palmGreen = rgb(86, 138, 62);
const glm::vec4 leafGreen = rgb(70, 120, 58);
const glm::vec4 fieldGreen = rgb(130, 172, 74);
const glm::vec4 grain = rgb(222, 192, 88);
const glm::vec4 flaxBlue = rgb(132, 160, 214);
const glm::vec4 water = rgb(70, 130, 180);
const glm::vec4 awningRed = rgb(192, 72, 52);
const glm::vec4 awningBlue = rgb(64, 110, 170);
const glm::vec4 gold = rgb(232, 190, 70);
const glm::vec4 clayBrown = rgb(150, 96, 62);
const glm::vec4 stoneGrey = rgb(170, 166, 156);
const glm::vec4 copperGreen = rgb(90, 150, 130);
const glm::vec4 pavement = rgb(214, 196, 160);
const glm::vec4 cloth = rgb(240, 236, 220);

// A house of mud brick: low walls, a flat roof with a parapet, a dark doorway at the front.
void house(Mesh& m, float w, float d, float h, glm::vec4 wall, int storeys) {
    // The walls take 0.8 of the plot, leaving a tenth of it free on each side. A box is placed by
    // the middle of its base, so the roof slab at y = h rests on the walls.
    const float bw = w * 0.8f, bd = d * 0.8f;
    m.box({0, 0, 0}, {bw, h, bd}, wall);
    m.box({0, h, 0}, {bw, 0.06f, bd}, shade(wall, 1.06f));
    // The door stands 0.015 proud of the front wall, because two faces in one plane would flicker
    // against each other.
    m.box({0, 0.0f, -bd / 2 - 0.005f}, {bw * 0.22f, h * 0.6f, 0.02f}, darkWood);
    // Any number above 1 gives the same single upper room, so three storeys would look like two.
    if (storeys > 1) {
        m.box({bw * 0.18f, h, bd * 0.15f}, {bw * 0.5f, h * 0.55f, bd * 0.5f}, shade(wall, 0.96f));
    }
    // A sunshade of reeds on the roof.
    m.box({-bw * 0.25f, h + 0.06f, -bd * 0.2f}, {bw * 0.3f, 0.04f, bd * 0.3f}, roofWood);
}

void palm(Mesh& m, glm::vec3 p, float h) {
    m.cylinder(p, 0.06f, 0.045f, h, darkWood, 6);
    for (int i = 0; i < 5; ++i) {
        // 1.2566 radians is a fifth of a full turn, which spreads the five fronds evenly round the
        // trunk.
        const float a = static_cast<float>(i) * 1.2566f;
        const glm::vec3 tip = p + glm::vec3(std::cos(a) * 0.38f, h - 0.12f, std::sin(a) * 0.38f);
        const glm::vec3 top = p + glm::vec3(0, h, 0);
        // At right angles to the frond's direction on the ground, this makes the frond 0.18 wide
        // at the trunk, narrowing to a point at its tip, 0.12 below the top.
        const glm::vec3 side{-std::sin(a) * 0.09f, 0, std::cos(a) * 0.09f};
        // A frond is seen from above and from below; a one-sided triangle would vanish from one of
        // the two when back faces are culled.
        m.twoSidedTriangle(top + side, tip, top - side, palmGreen);
    }
}

void tree(Mesh& m, glm::vec3 p, float h) {
    m.cylinder(p, 0.07f, 0.05f, h * 0.45f, darkWood, 6);
    // The crown starts below the trunk's top so that no gap shows. With h = 1 the trunk ends at
    // 0.45 and the crown runs from 0.35 to 1.05, so the tree ends up slightly taller than h.
    m.cylinder(p + glm::vec3(0, h * 0.35f, 0), 0.32f, 0.0f, h * 0.7f, leafGreen, 8);
}

// Rows of a crop across a field.
void fieldRows(Mesh& m, float w, float d, glm::vec4 crop) {
    m.box({0, 0, 0}, {w * 0.95f, 0.04f, d * 0.95f}, rgb(150, 112, 70));
    // Rounded down: d = 2 gives 5 rows, 0.336 apart and 0.16 thick, with soil showing between
    // them. A field less than 0.4 deep gets no rows, and the loop that divides by their number
    // never runs.
    const int rows = static_cast<int>(d * 2.5f);
    for (int i = 0; i < rows; ++i) {
        // The half step centres the rows on the field: with d = 2 the first of five lies at -0.84
        // + 0.168 = -0.672 and the last at 0.672.
        const float z = -d * 0.42f + d * 0.84f * (static_cast<float>(i) + 0.5f) / rows;
        m.box({0, 0.04f, z}, {w * 0.88f, 0.12f, d * 0.2f / rows * 2}, crop);
    }
}

void column(Mesh& m, glm::vec3 p, float h) {
    m.cylinder(p, 0.1f, 0.1f, h, limestone, 8);
    // The capital adds 0.06 on top of h, so whatever rests on a column must start at p.y + h +
    // 0.06, as the beam in civicCenter does.
    m.box(p + glm::vec3(0, h, 0), {0.26f, 0.06f, 0.26f}, sandstone);
}

void awning(Mesh& m, glm::vec3 p, glm::vec2 size, float h, glm::vec4 colour) {
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            m.box(p + glm::vec3(sx * size.x * 0.45f, 0, sz * size.y * 0.45f), {0.05f, h, 0.05f},
                  darkWood);
        }
    }
    // h is the height of the posts alone; the roof rises another 0.18 above them. It spans the
    // full size, while the posts stand at 0.45 of it from the middle, just under the edges.
    m.ridgeRoof(p + glm::vec3(0, h, 0), {size.x, 0.18f, size.y}, colour);
}

void civicCenter(Mesh& m, float w, float d, float h, int level) {
    m.box({0, 0, 0}, {w * 0.96f, 0.08f, d * 0.96f}, pavement);
    const float bw = w * 0.62f, bd = d * 0.5f;
    m.box({0, 0.08f, d * 0.08f}, {bw, h, bd}, level > 0 ? limestone : sandstone);
    m.box({0, 0.08f + h, d * 0.08f}, {bw * 1.04f, 0.08f, bd * 1.04f}, shade(sandstone, 0.9f));
    // Level 0 has four columns and sandstone walls, level 1 six columns and limestone, level 2
    // eight columns and a golden pyramid on the roof.
    const int columns = 4 + level * 2;
    for (int i = 0; i < columns; ++i) {
        // Each column stands in the middle of its equal share of the front: four of them at 1/8,
        // 3/8, 5/8 and 7/8 of bw.
        const float x = -bw / 2 + bw * (static_cast<float>(i) + 0.5f) / columns;
        column(m, {x, 0.08f, d * 0.08f - bd / 2 - 0.25f}, h * 0.9f);
    }
    // The height adds up what lies beneath the beam: 0.08 of pavement, a shaft of 0.9 h and a
    // capital of 0.06. A change to any of these, or to column, must be repeated here.
    m.box({0, 0.08f + h * 0.9f + 0.06f, d * 0.08f - bd / 2 - 0.25f}, {bw, 0.08f, 0.34f}, sandstone);
    if (level > 1) {
        // Stands on the roof slab, whose top is 0.08 of pavement plus h plus the slab's own 0.08.
        m.pyramid({0, 0.16f + h, d * 0.08f}, {bw * 0.4f, bd * 0.4f}, 0.5f, gold);
    }
    m.box({-w * 0.4f, 0.08f, -d * 0.4f}, {0.08f, 1.3f, 0.08f}, darkWood);
    m.box({-w * 0.4f + 0.16f, 1.1f, -d * 0.4f}, {0.3f, 0.18f, 0.02f}, awningBlue);
}

// Houses, the market and the well.
bool housingModel(Mesh& m, int type, int look, float w, float d, float h) {
    // Even looks are mud brick, odd ones pale sandstone. The residence picks its own pair of
    // stones by the same parity, and the mansion, market and well ignore the look.
    const glm::vec4 wall = look % 2 == 0 ? mudBrick : shade(sandstone, 0.95f);
    switch (type) {
        case bld::hut:
            house(m, w, d, h * 0.75f, wall, 1);
            break;
        case bld::abode:
            house(m, w, d, h * 0.85f, shade(wall, 1.04f), 1);
            m.box({w * 0.28f, 0, -d * 0.28f}, {0.3f, 0.25f, 0.3f}, clayBrown);
            break;
        case bld::residence:
            house(m, w, d, h * 0.8f, look % 2 == 0 ? sandstone : limestone, 2);
            break;
        case bld::mansion: {  // rooms round a courtyard with a pool
            m.box({0, 0, 0}, {w * 0.95f, 0.05f, d * 0.95f}, pavement);
            // The wings keep this thickness at any footprint. Centred at 0.38 of the depth, the
            // back one reaches 0.38 d + 0.25, which stays within the plot's edge at 0.5 d from a
            // depth of about 2.1 tiles.
            const float t = 0.5f;
            m.box({0, 0.05f, d * 0.38f}, {w * 0.9f, h, t}, limestone);
            m.box({0, 0.05f, -d * 0.38f}, {w * 0.9f, h * 0.8f, t}, limestone);
            m.box({-w * 0.38f, 0.05f, 0}, {t, h, d * 0.55f}, shade(limestone, 0.97f));
            m.box({w * 0.38f, 0.05f, 0}, {t, h, d * 0.55f}, shade(limestone, 0.97f));
            m.box({0, 0.05f, 0}, {0.7f, 0.03f, 0.7f}, water);
            palm(m, {w * 0.22f, 0.05f, -d * 0.18f}, 0.9f);
            break;
        }
        case bld::market:  // stalls under awnings
            m.box({0, 0, 0}, {w * 0.95f, 0.05f, d * 0.95f}, pavement);
            // The stalls have a fixed size, so their spacing needs room: side by side they are
            // 0.48 w apart and 1.1 wide, which keeps them clear of each other from a width of
            // about 2.3 tiles.
            awning(m, {-w * 0.24f, 0.05f, -d * 0.22f}, {1.1f, 1.0f}, h * 0.8f, awningRed);
            awning(m, {w * 0.24f, 0.05f, -d * 0.22f}, {1.1f, 1.0f}, h * 0.8f, awningBlue);
            awning(m, {-w * 0.24f, 0.05f, d * 0.24f}, {1.1f, 1.0f}, h * 0.8f, cloth);
            awning(m, {w * 0.24f, 0.05f, d * 0.24f}, {1.1f, 1.0f}, h * 0.8f, awningRed);
            m.box({0.1f, 0.05f, 0}, {0.3f, 0.2f, 0.3f}, grain);
            break;
        case bld::well:  // a round shaft with a sweep
            m.cylinder({0, 0, 0}, 0.34f, 0.34f, 0.35f, sandstone, 12);
            // The water starts 0.001 above the shaft's rim at 0.35; at the same height the two
            // surfaces would fight for the same pixels.
            m.cylinder({0, 0.351f, 0}, 0.26f, 0.26f, 0.001f, water, 12);
            m.box({0.3f, 0, 0}, {0.06f, h * 1.1f, 0.06f}, darkWood);
            // The beam runs from x = -0.15 to 0.35, so it rests on the post at 0.3 and reaches out
            // over the middle of the water.
            m.box({0.1f, h * 1.1f, 0}, {0.5f, 0.05f, 0.05f}, darkWood);
            break;
        default:
            // Returning false must mean that nothing was added, since buildingModel hands the same
            // mesh to the next group.
            return false;
    }
    return true;
}

// Farms, pits, quarries and workshops.
bool productionModel(Mesh& m, int type, float w, float d, float h) {
    switch (type) {
        case bld::grainFarm:
            fieldRows(m, w, d, grain);
            m.box({w * 0.35f, 0.04f, -d * 0.35f}, {0.5f, 0.4f, 0.5f}, mudBrick);
            break;
        case bld::flaxFarm:
            fieldRows(m, w, d, flaxBlue);
            m.box({w * 0.35f, 0.04f, -d * 0.35f}, {0.5f, 0.4f, 0.5f}, mudBrick);
            break;
        case bld::clayPit:  // a hollow with wet clay and a heap
            m.box({0, 0, 0}, {w * 0.9f, 0.06f, d * 0.9f}, clayBrown);
            m.pyramid({0, -0.02f, 0}, {w * 0.6f, d * 0.6f}, 0.1f, shade(clayBrown, 0.6f), 0.8f);
            m.pyramid({w * 0.3f, 0.06f, d * 0.3f}, {0.5f, 0.5f}, 0.3f, shade(clayBrown, 1.15f));
            break;
        case bld::stoneQuarry:  // cut steps and blocks
            m.box({0, 0, 0}, {w * 0.9f, 0.3f, d * 0.9f}, stoneGrey);
            // The upper step is pushed back and to the left, which leaves a ledge along the front
            // and right of the lower one, where the loose block lies at the same height of 0.3.
            m.box({-w * 0.15f, 0.3f, d * 0.15f}, {w * 0.55f, 0.3f, d * 0.55f},
                  shade(stoneGrey, 1.1f));
            m.box({w * 0.3f, 0.3f, -d * 0.3f}, {0.3f, 0.25f, 0.3f}, limestone);
            break;
        case bld::brickyard:  // rows of drying bricks and a kiln
            m.box({0, 0, 0}, {w * 0.92f, 0.04f, d * 0.92f}, sandstone);
            for (int i = 0; i < 3; ++i) {
                // The rows lie at -0.3 d, -0.08 d and 0.14 d and end at x = 0.1 w, leaving the
                // right side to the kiln.
                m.box({-w * 0.15f, 0.04f, -d * 0.3f + d * 0.22f * static_cast<float>(i)},
                      {w * 0.5f, 0.1f, 0.15f}, clayBrown);
            }
            m.cylinder({w * 0.28f, 0.04f, d * 0.25f}, 0.3f, 0.2f, h, mudBrick, 10);
            break;
        case bld::fishery:  // a jetty, a hut and a boat
            m.box({0, 0, -d * 0.1f}, {w * 0.5f, h * 0.7f, d * 0.5f}, mudBrick);
            m.box({0, h * 0.7f, -d * 0.1f}, {w * 0.56f, 0.06f, d * 0.56f}, roofWood);
            // The jetty starts at the hut's back wall, z = 0.15 d, and ends at 0.55 d, slightly
            // beyond the footprint's edge at 0.5 d.
            m.box({0, 0, d * 0.35f}, {0.4f, 0.08f, d * 0.4f}, darkWood);
            m.box({w * 0.3f, 0, d * 0.35f}, {0.3f, 0.12f, 0.7f}, roofWood);
            break;
        case bld::potter:  // a workshop and pots
            m.box({-w * 0.15f, 0, 0}, {w * 0.55f, h, d * 0.8f}, mudBrick);
            m.cylinder({w * 0.28f, 0, -d * 0.1f}, 0.12f, 0.08f, 0.25f, clayBrown, 8);
            m.cylinder({w * 0.35f, 0, d * 0.2f}, 0.1f, 0.06f, 0.2f, shade(clayBrown, 1.2f), 8);
            break;
        case bld::sculptor:  // a yard with a half-carved statue
            m.box({0, 0, 0}, {w * 0.9f, 0.05f, d * 0.9f}, pavement);
            m.box({-w * 0.2f, 0.05f, d * 0.15f}, {w * 0.4f, h, d * 0.45f}, sandstone);
            m.box({w * 0.25f, 0.05f, -d * 0.2f}, {0.3f, 0.9f, 0.3f}, limestone);
            break;
        case bld::copperMine:  // a shaft head and green ore
            m.box({0, 0, 0}, {w * 0.9f, 0.08f, d * 0.9f}, stoneGrey);
            m.pyramid({-w * 0.2f, 0.08f, 0}, {0.9f, 0.9f}, 0.6f, shade(stoneGrey, 0.9f), 0.4f);
            // The dark opening sits at the foot of the heap's front slope. Its z is tied to the
            // heap's fixed base of 0.9: half of that is 0.45, and 0.01 more brings it into view.
            m.box({-w * 0.2f, 0.08f, -0.46f}, {0.35f, 0.35f, 0.05f}, rgb(40, 30, 24));
            m.pyramid({w * 0.28f, 0.08f, d * 0.25f}, {0.45f, 0.45f}, 0.25f, copperGreen);
            break;
        case bld::workshop:  // a shed with a chimney and an awning
            m.box({0, 0, d * 0.1f}, {w * 0.8f, h, d * 0.6f}, mudBrick);
            m.box({w * 0.25f, h, d * 0.2f}, {0.18f, 0.5f, 0.18f}, shade(mudBrick, 0.8f));
            awning(m, {0, 0, -d * 0.3f}, {w * 0.7f, 0.5f}, h * 0.75f, cloth);
            break;
        default:
            return false;
    }
    return true;
}

// The city hall, trade, storage, the army and the camps.
bool administrationModel(Mesh& m, int type, float w, float d, float h) {
    switch (type) {
        case bld::civicCenter:
            // The three levels share one plan and differ in the height factor, 1.2, 1.4 or 1.6,
            // and in the level number that selects columns and ornament.
            civicCenter(m, w, d, h * 1.2f, 0);
            break;
        case bld::civicCenterLevel2:
            civicCenter(m, w, d, h * 1.4f, 1);
            break;
        case bld::civicCenterLevel3:
            civicCenter(m, w, d, h * 1.6f, 2);
            break;
        case bld::warehouse:  // long store with a pitched roof and crates
            m.box({0, 0, 0}, {w * 0.9f, h * 0.8f, d * 0.8f}, mudBrick);
            m.ridgeRoof({0, h * 0.8f, 0}, {w * 0.94f, 0.35f, d * 0.86f}, roofWood);
            m.box({-w * 0.3f, 0, -d * 0.5f}, {0.25f, 0.25f, 0.25f}, darkWood);
            m.box({w * 0.3f, 0, -d * 0.5f}, {0.3f, 0.3f, 0.3f}, roofWood);
            break;
        case bld::tradeStation:  // a store and a banner
            m.box({0, 0, 0}, {w * 0.85f, h, d * 0.7f}, sandstone);
            awning(m, {0, 0, -d * 0.42f}, {w * 0.8f, 0.5f}, h * 0.8f, awningBlue);
            m.box({w * 0.35f, h, 0}, {0.05f, 0.8f, 0.05f}, darkWood);
            // The banner's near edge is 0.01 from the pole's middle, inside the pole's half width
            // of 0.025, so the two join without a gap.
            m.box({w * 0.35f + 0.14f, h + 0.55f, 0}, {0.26f, 0.2f, 0.02f}, gold);
            break;
        case bld::barracks:  // a walled yard with a gate tower
            m.box({0, 0, 0}, {w * 0.9f, 0.04f, d * 0.9f}, sandstone);
            // Walls close the back and the two sides only; the front, towards -z, stays open so
            // that the yard can be seen.
            m.box({0, 0, d * 0.38f}, {w * 0.9f, h, 0.15f}, mudBrick);
            m.box({-w * 0.42f, 0, 0}, {0.15f, h, d * 0.9f}, mudBrick);
            m.box({w * 0.42f, 0, 0}, {0.15f, h, d * 0.9f}, mudBrick);
            m.box({w * 0.3f, 0, d * 0.25f}, {0.5f, h * 1.6f, 0.5f}, shade(mudBrick, 0.9f));
            m.box({-w * 0.1f, 0.04f, 0}, {0.05f, 0.6f, 0.05f}, darkWood);
            break;
        case bld::archeryRange:  // targets in a yard
            m.box({0, 0, 0}, {w * 0.95f, 0.04f, d * 0.95f}, rgb(190, 170, 110));
            for (int i = 0; i < 3; ++i) {
                const float x = -w * 0.3f + w * 0.3f * static_cast<float>(i);
                m.box({x, 0.04f, d * 0.35f}, {0.35f, 0.45f, 0.08f}, cloth);
                // The red mark faces the shelter at the front. The board's face is 0.04 before its
                // middle and the mark's back 0.045, so the mark stays clear of the board.
                m.box({x, 0.16f, d * 0.35f - 0.05f}, {0.14f, 0.14f, 0.01f}, awningRed);
            }
            m.box({0, 0, -d * 0.35f}, {w * 0.7f, h * 0.6f, 0.4f}, mudBrick);
            break;
        case bld::constructionCamp:  // tents, a ramp and blocks
            for (int i = 0; i < 2; ++i) {
                // One tent goes to each side, at -0.25 w and 0.25 w. Being 0.9 wide, they stay
                // apart on plots wider than 1.8 tiles.
                m.ridgeRoof({-w * 0.25f + w * 0.5f * static_cast<float>(i), 0, d * 0.25f},
                            {0.9f, 0.6f, 0.8f}, cloth);
            }
            m.box({0, 0, -d * 0.25f}, {0.5f, 0.4f, 0.5f}, limestone);
            m.box({0.6f, 0, -d * 0.25f}, {0.4f, 0.3f, 0.4f}, limestone);
            break;
        case bld::expeditionBase:  // a tent camp with a standard
            m.box({0, 0, 0}, {w * 0.9f, 0.04f, d * 0.9f}, sandstone);
            m.ridgeRoof({-w * 0.2f, 0.04f, 0}, {1.0f, 0.7f, 0.9f}, rgb(210, 180, 130));
            m.ridgeRoof({w * 0.25f, 0.04f, 0}, {0.8f, 0.6f, 0.8f}, cloth);
            m.box({w * 0.42f, 0.04f, -d * 0.35f}, {0.05f, 1.1f, 0.05f}, darkWood);
            // Flies to the left, back over the camp, because the pole stands near the right edge,
            // where a flag on the other side could leave the plot.
            m.box({w * 0.42f - 0.14f, 0.9f, -d * 0.35f}, {0.26f, 0.18f, 0.02f}, awningRed);
            break;
        default:
            return false;
    }
    return true;
}

// The palace, the temple and the monuments.
bool monumentsModel(Mesh& m, int type, float w, float d, float h) {
    switch (type) {
        case bld::monument:  // a statue on a plinth
            m.box({0, 0, 0}, {0.7f, 0.25f, 0.7f}, sandstone);
            m.box({0, 0.25f, 0}, {0.22f, h * 0.9f, 0.3f}, limestone);
            m.box({0, 0.25f + h * 0.9f, 0}, {0.16f, 0.2f, 0.2f}, gold);
            break;
        case bld::smallPyramid:  // slopes and a golden cap
            m.box({0, 0, 0}, {w * 0.98f, 0.06f, d * 0.98f}, pavement);
            m.pyramid({0, 0.06f, 0}, {w * 0.86f, d * 0.86f}, h * 1.6f, limestone);
            // The cap replaces the top 15 percent of the slopes and ends at the same apex. With h
            // = 1 the body runs from 0.06 to 1.66 and the cap from 1.42 to 1.66. Its base of 0.13
            // w is a touch wider than the slope there, 0.129 w, so the gold covers the limestone.
            m.pyramid({0, 0.06f + h * 1.6f * 0.85f, 0}, {w * 0.13f, d * 0.13f}, h * 1.6f * 0.15f,
                      gold);
            break;
        case bld::palace: {  // a great hall, wings and a garden court
            m.box({0, 0, 0}, {w * 0.96f, 0.06f, d * 0.96f}, pavement);
            m.box({0, 0.06f, d * 0.15f}, {w * 0.5f, h * 1.4f, d * 0.5f}, limestone);
            m.box({-w * 0.33f, 0.06f, d * 0.1f}, {w * 0.22f, h, d * 0.6f}, sandstone);
            m.box({w * 0.33f, 0.06f, d * 0.1f}, {w * 0.22f, h, d * 0.6f}, sandstone);
            for (int i = 0; i < 6; ++i) {
                // Five steps of 0.088 w make 0.44 w, so the six columns run evenly from -0.22 w to
                // 0.22 w, just before the hall's front at -0.1 d.
                column(m, {-w * 0.22f + w * 0.088f * static_cast<float>(i), 0.06f, -d * 0.15f},
                       h * 1.2f);
            }
            m.box({0, 0.06f, -d * 0.36f}, {w * 0.4f, 0.03f, d * 0.12f}, water);
            palm(m, {-w * 0.35f, 0.06f, -d * 0.36f}, 1.0f);
            palm(m, {w * 0.35f, 0.06f, -d * 0.36f}, 1.0f);
            break;
        }
        case bld::temple: {  // a pylon gate and a colonnade
            m.box({0, 0, 0}, {w * 0.96f, 0.1f, d * 0.96f}, pavement);
            // Each tower is 0.32 w wide and centred 0.22 w from the middle, which leaves a gateway
            // of 0.12 w between their bases.
            m.pyramid({-w * 0.22f, 0.1f, -d * 0.3f}, {w * 0.32f, 0.7f}, h * 2.2f, sandstone, 0.8f);
            m.pyramid({w * 0.22f, 0.1f, -d * 0.3f}, {w * 0.32f, 0.7f}, h * 2.2f, sandstone, 0.8f);
            for (int i = 0; i < 5; ++i) {
                for (float side : {-1.0f, 1.0f}) {
                    // The two rows at 0.3 w pass outside the sanctuary, whose walls reach only 0.2
                    // w, so the later columns flank it instead of piercing it.
                    column(m,
                           {side * w * 0.3f, 0.1f, -d * 0.1f + d * 0.12f * static_cast<float>(i)},
                           h * 1.5f);
                }
            }
            m.box({0, 0.1f, d * 0.3f}, {w * 0.4f, h * 1.6f, d * 0.3f}, limestone);
            break;
        }
        case bld::obelisk:  // a needle with a golden tip
            m.box({0, 0, 0}, {0.55f, 0.15f, 0.55f}, sandstone);
            m.pyramid({0, 0.15f, 0}, {0.26f, 0.26f}, 2.0f, limestone, 0.6f);
            // Both numbers come from the shaft above: 0.156 is 0.6 of its base of 0.26, and 1.35
            // is 0.15 + 0.6 x 2.0. They have to change along with it.
            m.pyramid({0, 1.35f, 0}, {0.156f, 0.156f}, 0.25f, gold);
            break;
        default:
            return false;
    }
    return true;
}

// Trees, paving and the park.
bool decorationModel(Mesh& m, int type, float w, float d, float h) {
    switch (type) {
        case bld::palm:
            // The lower bound keeps a palm visible when the given height is small or zero: h = 0
            // still gives 0.8 x 1.2 = 0.96.
            palm(m, {0, 0, 0}, std::max(h, 0.8f) * 1.2f);
            break;
        case bld::tree:
            tree(m, {0, 0, 0}, std::max(h, 0.8f) * 1.1f);
            break;
        case bld::park:  // lawn, pond and trees
            m.box({0, 0, 0}, {w * 0.96f, 0.05f, d * 0.96f}, fieldGreen);
            m.box({w * 0.1f, 0.05f, 0}, {w * 0.35f, 0.02f, d * 0.3f}, water);
            palm(m, {-w * 0.32f, 0.05f, -d * 0.3f}, 1.0f);
            palm(m, {-w * 0.3f, 0.05f, d * 0.3f}, 0.9f);
            tree(m, {w * 0.35f, 0.05f, d * 0.3f}, 1.0f);
            break;
        case bld::square:  // paving and a basin
            m.box({0, 0, 0}, {w * 0.98f, 0.05f, d * 0.98f}, pavement);
            m.cylinder({0, 0.05f, 0}, 0.4f, 0.4f, 0.12f, limestone, 12);
            // The basin's rim is at 0.05 + 0.12 = 0.17; the water starts 0.001 higher for the same
            // reason as in the well.
            m.cylinder({0, 0.171f, 0}, 0.32f, 0.32f, 0.001f, water, 12);
            break;
        case bld::road:  // a paved tile
            m.box({0, 0, 0}, {w * 0.98f, 0.04f, d * 0.98f}, pavement);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace

Mesh buildingModel(int type, int look, float w, float d, float h) {
    Mesh m;
    // The && stops at the first group that returns true, so one group at most adds parts. A type
    // unknown to all five gets the plain block below rather than an empty mesh.
    if (!housingModel(m, type, look, w, d, h) && !productionModel(m, type, w, d, h) &&
        !administrationModel(m, type, w, d, h) && !monumentsModel(m, type, w, d, h) &&
        !decorationModel(m, type, w, d, h)) {
        m.box({0, 0, 0}, {w * 0.8f, h, d * 0.8f}, sandstone);
    }
    return m;
}

Mesh constructionSite(float w, float d, bool scaffolding) {
    Mesh m;
    // Bare trodden ground, a stack of bricks and a heap of sand, darker than the desert.
    m.box({0, 0, 0}, {w * 0.92f, 0.06f, d * 0.92f}, rgb(170, 140, 100));
    m.box({-w * 0.25f, 0.06f, d * 0.25f}, {0.4f, 0.22f, 0.3f}, shade(mudBrick, 0.9f));
    m.pyramid({w * 0.25f, 0.06f, -d * 0.2f}, {0.45f, 0.45f}, 0.22f, rgb(214, 184, 130));
    if (scaffolding) {
        const float h = 0.9f;
        // Each pass sets the front and back posts of one side and the rail joining them; the two
        // rails after the loop close the frame at the same height, 0.54.
        for (float sx : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                m.box({sx * w * 0.4f, 0.06f, sz * d * 0.4f}, {0.07f, h, 0.07f}, darkWood);
            }
            m.box({sx * w * 0.4f, h * 0.6f, 0}, {0.05f, 0.05f, d * 0.8f}, darkWood);
        }
        m.box({0, h * 0.6f, -d * 0.4f}, {w * 0.8f, 0.05f, 0.05f}, darkWood);
        m.box({0, h * 0.6f, d * 0.4f}, {w * 0.8f, 0.05f, 0.05f}, darkWood);
    }
    return m;
}

Mesh walkerFigure(int variant) {
    static const glm::vec4 robes[] = {cloth, rgb(210, 190, 140), rgb(160, 190, 210)};
    Mesh m;
    // Drawn a little larger than life, so that the streets read as busy from afar.
    m.cylinder({0, 0, 0}, 0.13f, 0.08f, 0.45f, robes[variant % 3], 6);
    m.box({0, 0.45f, 0}, {0.14f, 0.15f, 0.14f}, rgb(150, 100, 70));
    // Wider than the head and starting 0.04 below its top, the hair wraps over it and brings the
    // figure's height to 0.61.
    m.box({0, 0.56f, 0.0f}, {0.17f, 0.05f, 0.17f}, rgb(40, 32, 26));
    return m;
}

Mesh shipModel() {
    Mesh m;
    m.pyramid({0, 0, 0}, {0.7f, 2.6f}, 0.3f, roofWood, 0.0f);
    m.box({0, 0.0f, 0}, {0.6f, 0.25f, 2.0f}, roofWood);
    m.box({0, 0.25f, 0.2f}, {0.05f, 1.6f, 0.05f}, darkWood);
    // The sail is thinner than the mast, 0.03 against 0.05, and shares its z, so the mast shows on
    // both sides of it.
    m.box({0, 0.6f, 0.2f}, {1.3f, 0.9f, 0.03f}, cloth);
    m.box({0, 0.25f, 0.8f}, {0.4f, 0.3f, 0.4f}, sandstone);
    return m;
}

}  // namespace nc::app
