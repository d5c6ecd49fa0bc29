/*
 * Checks a parsed city map against the rules for its name, sites, deposits, project blocks, ship
 * routes and starting view. checkMapSource runs the checks in turn, and each appends readable
 * messages to a shared list instead of stopping the others. Positions given as points are turned
 * into tiles by tileUnder, after which the ground grid decides whether they fit.
 */
#include "map_checks.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "source_words.hpp"

namespace nc::mapmaker {

namespace {

// A stream prints 12.5 as "12.5", where std::to_string would print "12.500000".
std::string point(float x, float z) {
    std::ostringstream s;
    s << "(" << x << ", " << z << ")";
    return s.str();
}

std::string tile(int x, int z) {
    return "tile (" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

// There is no default case; the "?" after the switch answers for a value outside the enumerators.
const char* groundName(Ground g) {
    switch (g) {
        case Ground::dry:
            return "dry land";
        case Ground::moist:
            return "moist land";
        case Ground::wet:
            return "wet land";
        case Ground::water:
            return "water";
        case Ground::blocked:
            return "blocked land";
        case Ground::stone:
            return "a stone deposit";
        case Ground::copper:
            return "a copper deposit";
        case Ground::project:
            return "the great project's ground";
    }
    return "?";
}

// The tile under a point of the ground plane; a point on the far edge belongs to the last tile.
bool tileUnder(const MapSource& map, float x, float z, int& tx, int& tz) {
    // The negated comparisons also turn away NaN, for which x >= 0 is false. tx and tz stay
    // untouched when the point is refused.
    if (!(x >= 0) || !(z >= 0) || x > static_cast<float>(map.size) ||
        z > static_cast<float>(map.size)) {
        return false;
    }
    // On a map of size 40, x = 39.7 gives tile 39, and x = 40 is brought back from 40 to 39.
    tx = std::min(static_cast<int>(x), map.size - 1);
    tz = std::min(static_cast<int>(z), map.size - 1);
    return true;
}

// An unknown kind fits no ground. A new kind must be added here, in siteGroundNeeded and in the
// list in checkSites, or the three disagree.
bool siteGroundFits(const std::string& kind, Ground g) {
    if (kind == "fertile")
        return g == Ground::wet;
    if (kind == "forest")
        return g == Ground::wet || g == Ground::moist;
    if (kind == "stone")
        return g == Ground::stone;
    if (kind == "copper")
        return g == Ground::copper;
    if (kind == "fish")
        return g == Ground::water;
    if (kind == "greatProject")
        return g == Ground::project;
    return false;
}

const char* siteGroundNeeded(const std::string& kind) {
    if (kind == "fertile")
        return "wet land";
    if (kind == "forest")
        return "moist or wet land";
    if (kind == "stone")
        return "a stone deposit";
    if (kind == "copper")
        return "a copper deposit";
    if (kind == "fish")
        return "water";
    // Reached for greatProject alone, because checkSites skips unknown kinds before asking.
    return "the great project's ground";
}

void checkCity(const MapSource& map, std::vector<std::string>& errors) {
    if (!namesAFile(map.city)) {
        errors.push_back("the city name \"" + map.city +
                         "\" names files: letters, digits, blanks and '-' only");
    }
}

void checkSites(const MapSource& map, std::vector<std::string>& errors) {
    int projectSites = 0;
    for (const auto& site : map.sites) {
        const auto where =
            at(site.line) + site.kind + " site \"" + site.name + "\" at " + point(site.x, site.z);
        const char* kinds[] = {"fertile", "stone", "fish", "forest", "copper", "greatProject"};
        // An unknown kind has no ground rule to test, so the site gets this one message and the
        // rest is skipped.
        if (std::find(std::begin(kinds), std::end(kinds), site.kind) == std::end(kinds)) {
            errors.push_back(at(site.line) + "unknown site kind \"" + site.kind +
                             "\" (known: fertile, stone, fish, forest, copper, greatProject)");
            continue;
        }
        // There is no skip here, so a badly named site still has its position and ground checked
        // and may get two messages.
        if (site.name.empty() || site.name.find('\\') != std::string::npos) {
            errors.push_back(at(site.line) + "a site needs a name without backslashes");
        }
        // Adds 1 when the comparison holds. It comes before the position test, so a greatProject
        // site off the map counts too.
        projectSites += site.kind == "greatProject";
        int x = 0, z = 0;
        if (!tileUnder(map, site.x, site.z, x, z)) {
            errors.push_back(where + " lies off the map");
            continue;
        }
        const Ground g = map.groundAt(x, z);
        if (!siteGroundFits(site.kind, g)) {
            errors.push_back(where + " stands on " + groundName(g) + "; it must stand on " +
                             siteGroundNeeded(site.kind));
        }
    }
    // Having no such site is accepted here; checkBlocks complains if the map has project ground
    // without one.
    if (projectSites > 1) {
        errors.push_back("the map has " + std::to_string(projectSites) +
                         " greatProject sites; a city has one great project");
    }
}

// Every stone and copper deposit (tiles joined by their sides) is one quarry or mine location, so
// it carries exactly one site of its kind: the number of sites is the number of locations.
void checkDeposits(const MapSource& map, Ground kind, const std::string& siteKind,
                   std::vector<std::string>& errors) {
    // Widening the first factor makes the whole product a std::size_t, so it is not computed in
    // int.
    const auto n = static_cast<std::size_t>(map.size) * map.size;
    // Holds a deposit number for each tile, row by row, with -1 for tiles not assigned to one. The
    // number is also the index into firstTile and sitesOn.
    std::vector<int> cluster(n, -1);
    std::vector<std::pair<int, int>> firstTile;
    for (int z = 0; z < map.size; ++z) {
        for (int x = 0; x < map.size; ++x) {
            if (map.groundAt(x, z) != kind || cluster[z * map.size + x] >= 0) {
                continue;
            }
            const int id = static_cast<int>(firstTile.size());
            // The scan goes by rows, so this is the deposit's tile with the lowest z, and the
            // lowest x within that row. Messages use it to name the deposit.
            firstTile.emplace_back(x, z);
            std::vector<std::pair<int, int>> open{{x, z}};
            // Tiles are marked when they are pushed, not when they are popped, so none enters the
            // stack twice.
            cluster[z * map.size + x] = id;
            while (!open.empty()) {
                const auto [cx, cz] = open.back();
                open.pop_back();
                // Only the four sides join tiles: (3, 4) and (4, 4) are one deposit, while (5, 5)
                // touches (4, 4) at a corner and starts another unless side neighbours connect
                // them.
                const int dx[] = {1, -1, 0, 0};
                const int dz[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const int nx = cx + dx[k], nz = cz + dz[k];
                    // The bounds test must come first, as neighbours of a border tile can lie
                    // outside the grid.
                    if (map.inside(nx, nz) && map.groundAt(nx, nz) == kind &&
                        cluster[nz * map.size + nx] < 0) {
                        cluster[nz * map.size + nx] = id;
                        open.emplace_back(nx, nz);
                    }
                }
            }
        }
    }
    std::vector<int> sitesOn(firstTile.size(), 0);
    for (const auto& site : map.sites) {
        int x = 0, z = 0;
        // A site on the wrong ground is not counted. checkSites reports it, and the deposit it was
        // meant for may be listed below as having no site.
        if (site.kind == siteKind && tileUnder(map, site.x, site.z, x, z) &&
            map.groundAt(x, z) == kind) {
            const int id = cluster[z * map.size + x];
            // Testing for exactly 2 reports a crowded deposit once; a third site adds no further
            // message.
            if (++sitesOn[id] == 2) {
                errors.push_back(at(site.line) + "a second " + siteKind + " site on the " +
                                 groundName(kind) + " at " +
                                 tile(firstTile[id].first, firstTile[id].second));
            }
        }
    }
    for (std::size_t id = 0; id < firstTile.size(); ++id) {
        if (sitesOn[id] == 0) {
            errors.push_back(std::string(groundName(kind)) + " at " +
                             tile(firstTile[id].first, firstTile[id].second) + " has no " +
                             siteKind + " site");
        }
    }
}

void checkBlocks(const MapSource& map, std::vector<std::string>& errors) {
    const bool hasGround =
        std::find(map.ground.begin(), map.ground.end(), Ground::project) != map.ground.end();
    const bool hasSite = std::any_of(map.sites.begin(), map.sites.end(),
                                     [](const SiteSpec& s) { return s.kind == "greatProject"; });
    if (hasGround && map.blocks.size() < 2) {
        errors.push_back("the great project's ground carries " + std::to_string(map.blocks.size()) +
                         " blocks; a project needs its foundation and at least one more");
    }
    if (hasGround && !hasSite) {
        errors.push_back("the great project's ground has no greatProject site");
    }
    // Without project ground no block could pass the tile test below, so one message stands for
    // them all.
    if (!hasGround && !map.blocks.empty()) {
        errors.push_back(at(map.blocks.front().line) +
                         "great-project blocks, but no project ground (P) on the map");
        return;
    }
    for (std::size_t b = 0; b < map.blocks.size(); ++b) {
        const auto& block = map.blocks[b];
        const auto where = at(block.line) + "block " + std::to_string(b);
        // Written as negated comparisons so that NaN in a size or height fails as well.
        if (!(block.width > 0) || !(block.depth > 0) || !(block.bottom >= 0) ||
            !(block.top > block.bottom)) {
            errors.push_back(where + " needs a positive width and depth and 0 <= bottom < top");
            continue;
        }
        const float x1 = block.x + block.width;
        const float z1 = block.z + block.depth;
        if (!(block.x >= 0) || !(block.z >= 0) || x1 > static_cast<float>(map.size) ||
            z1 > static_cast<float>(map.size)) {
            errors.push_back(where + " reaches off the map");
            continue;
        }
        // -1 means no tile has been looked at yet, so the first tile sets the level that the
        // others must match.
        int level = -1;
        bool ok = true;
        // Visits each tile the block touches, even partly: x = 2.5 with width 2 ends at 4.5 and
        // covers tiles 2, 3 and 4, while x = 2 with width 2 covers just 2 and 3. ok ends both
        // loops at the first bad tile, so a block gets one message at most.
        for (int z = static_cast<int>(block.z); ok && static_cast<float>(z) < z1; ++z) {
            for (int x = static_cast<int>(block.x); ok && static_cast<float>(x) < x1; ++x) {
                const Ground g = map.groundAt(x, z);
                if (g != Ground::project) {
                    errors.push_back(where + " covers " + groundName(g) + " at " + tile(x, z) +
                                     "; blocks stand on the great project's ground only");
                    ok = false;
                } else if (level >= 0 && map.levelAt(x, z) != level) {
                    errors.push_back(where + " spans two terrace levels at " + tile(x, z));
                    ok = false;
                }
                level = map.levelAt(x, z);
            }
        }
    }
}

// The first fault ends the check for all routes, so at most one route message appears per run.
void checkRoutes(const MapSource& map, std::vector<std::string>& errors) {
    for (const auto& route : map.routes) {
        for (std::size_t i = 0; i < route.points.size(); ++i) {
            const auto& p = route.points[i];
            int x = 0, z = 0;
            if (!tileUnder(map, p.x, p.z, x, z)) {
                errors.push_back(at(route.line) + "route point " + point(p.x, p.z) +
                                 " lies off the map");
                return;
            }
            if (map.groundAt(x, z) != Ground::water) {
                errors.push_back(at(route.line) + "route point " + point(p.x, p.z) + " is on " +
                                 groundName(map.groundAt(x, z)) + ", not water");
                return;
            }
            // The first point has no leg leading to it; each later one is joined to the point
            // before it.
            if (i == 0) {
                continue;
            }
            // Ships sail straight from point to point: the leg must stay on water.
            const auto& q = route.points[i - 1];
            const float length = std::hypot(p.x - q.x, p.z - q.z);
            // Samples the leg at most about 0.2 tiles apart: a length of 1.5 gives 8 steps and 7
            // samples, 0.1875 apart. The end points were tested on their own, so s runs from 1 to
            // steps - 1, and two equal points give one step and no samples.
            const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.2f)));
            for (int s = 1; s < steps; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(steps);
                // The result is not tested because a sample lies between two points already found
                // on the square map.
                tileUnder(map, q.x + (p.x - q.x) * t, q.z + (p.z - q.z) * t, x, z);
                if (map.groundAt(x, z) != Ground::water) {
                    errors.push_back(at(route.line) + "the leg from " + point(q.x, q.z) + " to " +
                                     point(p.x, p.z) + " crosses " +
                                     groundName(map.groundAt(x, z)) + " at " + tile(x, z));
                    return;
                }
            }
        }
    }
}

void checkView(const MapSource& map, std::vector<std::string>& errors) {
    int x = 0, z = 0;
    if (!tileUnder(map, map.viewX, map.viewZ, x, z)) {
        errors.push_back("the starting view " + point(map.viewX, map.viewZ) + " lies off the map");
    } else if (!isBuildingLand(map.groundAt(x, z))) {
        errors.push_back("the starting view " + point(map.viewX, map.viewZ) + " looks at " +
                         groundName(map.groundAt(x, z)) + "; it must look at building land");
    }
}

}  // namespace

// Messages already in errors are kept, and no check depends on another having passed. The order of
// the calls sets the order of the messages.
void checkMapSource(const MapSource& map, std::vector<std::string>& errors) {
    checkCity(map, errors);
    checkSites(map, errors);
    checkDeposits(map, Ground::stone, "stone", errors);
    checkDeposits(map, Ground::copper, "copper", errors);
    checkBlocks(map, errors);
    checkRoutes(map, errors);
    checkView(map, errors);
}

}  // namespace nc::mapmaker
