// The nine city maps and their scenes, checked against what the campaigns played on them need.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "city/city_scene.hpp"
#include "city/construction_script.hpp"
#include "platform/assets.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// The names also serve as keys: loadCity builds the path of the map image from them, and the
// tables of the tests below look them up by exact spelling, including the space in "Kher Neter".
const char* const cities[] = {"Zawty", "Abdju",     "Lahun",      "Qoseir", "Djanet",
                              "Abu",   "Men-nefer", "Kher Neter", "Waset"};

// A blocked tile holds nothing, but no building may stand on it either.
constexpr int blocked = -1;

// Translates a map colour by its red channel alone, as the known colours differ there. Unknown
// values give -2, which is kept apart from blocked (-1) so that the colour test can count them.
int codeOfRed(std::uint8_t red) {
    switch (red) {
        case 220:
            return ground::none;
        case 160:
            return ground::moist;
        case 50:
            return ground::wet;
        case 60:
            return ground::water;
        case 200:
            return blocked;
        case 210:
            return ground::stone;
        case 190:
            return ground::copper;
        default:
            return -2;
    }
}

// The tile grid of a city as the placement rules see it: codes from the map, heights from the
// scene's terrain as the grid measures them.
struct Grid {
    // Number of tiles along one side. Both lists hold size * size entries, row after row, so tile
    // (x, z) is at z * size + x: on a map of 100, tile (5, 2) is entry 205.
    int size = 0;
    std::vector<int> code;
    std::vector<float> height;

    // There is no range check here or in the functions that follow, so callers must keep x and z
    // between 0 and size - 1.
    int at(int x, int z) const { return code[static_cast<std::size_t>(z) * size + x]; }
    float heightAt(int x, int z) const { return height[static_cast<std::size_t>(z) * size + x]; }
    bool usable(int x, int z) const { return at(x, z) != ground::water && at(x, z) != blocked; }
};

// What a test needs of one city: the image and scene as loaded, and the grid worked out from both.
struct City {
    platform::Image map;
    CityScene scene;
    Grid grid;
};

// Loads the map and scene of a city from the assets folder and derives the grid tile by tile.
// Failures are reported with EXPECT, because a function that returns a value cannot use ASSERT.
// The map is taken to be square, so its width serves for both directions.
City loadCity(const std::string& name) {
    City city;
    const platform::Assets assets(NILECREST_TEST_ASSETS_DIR);
    std::string error;
    EXPECT_TRUE(assets.loadImage("city maps/" + name, city.map, error)) << error;
    EXPECT_TRUE(loadCityScene(assets, name, city.scene, error)) << error;
    auto& g = city.grid;
    g.size = city.map.width;
    for (int z = 0; z < g.size; ++z) {
        for (int x = 0; x < g.size; ++x) {
            g.code.push_back(codeOfRed(city.map.pixel(x, z).r));
            float h = 0;
            // Water and blocked tiles keep height 0 without a look at the terrain, since nothing
            // is placed on them.
            if (g.code.back() != ground::water && g.code.back() != blocked) {
                // The height is measured in the middle of the tile, hence the half added to both
                // coordinates.
                const auto hit = city.scene.castDown(x + 0.5f, z + 0.5f);
                // Takes off 0.01 and rounds to thousandths, so ground at 1.5 gives 1.49. The
                // rounding is what lets Placer compare heights with plain equality: tiles of one
                // level get the same float. Where the ray meets no ground the height is 0.
                h = hit ? std::nearbyint((*hit - 0.01f) * 1000) / 1000 : 0;
            }
            g.height.push_back(h);
        }
    }
    return city;
}

// A building type as the placement rules test it, with its footprint from the game's own
// catalogue.
struct Need {
    std::string type;
    int width;
    int depth;
    int zoneReq;
    bool coastal;
    int count;
};

// The catalogue exactly as a starting scene builds it.
const std::vector<Building>& catalogue() {
    // Built once, on the first call, and then shared by all tests. The lambda returns a copy of
    // the list, which stays valid after the scene is gone, and the folder is declared before the
    // scene so that it is removed after it.
    static const std::vector<Building> types = [] {
        test::TempFolder folder;
        Scene scene(test::sceneOptions(folder.path()));
        return ConstructionScript::r->bldTypes;
    }();
    return types;
}

// Bundles the placement data of a catalogue type with the number of buildings wanted. Width and
// depth are those of the unturned building.
Need need(int type, int count = 1) {
    const Building& b = catalogue().at(static_cast<std::size_t>(type));
    return {b.bldName, b.width, b.depth, b.zoneReq, b.coastal, count};
}

// Marks used tiles so that the buildings of one city never overlap.
class Placer {
  public:
    // Keeps a reference to the grid, not a copy, so the grid must outlive the placer. No tile is
    // taken at the start.
    explicit Placer(const Grid& grid)
        : grid_(grid), used_(static_cast<std::size_t>(grid.size) * grid.size, false) {}

    // Finds a free place for one building of the need, takes it, and says whether there was one.
    bool place(const Need& need) {
        // Takes the first place that fits, trying the unturned building over the whole map before
        // the next rotation. A place once taken is not given back, so the order of the calls can
        // decide whether a later building still finds room.
        for (int rotation = 0; rotation < 4; ++rotation) {
            const bool turned = rotation % 2 == 1;
            const int w = turned ? need.depth : need.width;
            const int d = turned ? need.width : need.depth;
            // Leaves the outermost row and column of the map free. On a map of 100 a depth of 3
            // can start at 1 to 96, so it ends at row 98 at the latest. This also keeps the row in
            // front of a coastal building on the map.
            for (int z = 1; z + d <= grid_.size - 1; ++z) {
                for (int x = 1; x + w <= grid_.size - 1; ++x) {
                    if (fits(need, rotation, x, z, w, d)) {
                        take(x, z, w, d);
                        return true;
                    }
                }
            }
            // A square building covers the same tiles however it is turned. A coastal one still
            // needs all four rotations, because they decide on which side the water must lie.
            if (!need.coastal && need.width == need.depth) {
                break;  // turning changes nothing
            }
        }
        return false;
    }

  private:
    // Clear, usable, level land under the footprint, and the type's ground requirement.
    bool fits(const Need& need, int rotation, int x, int z, int w, int d) const {
        // The first tile sets the level, and the other tiles must match it exactly.
        const float level = grid_.heightAt(x, z);
        // Starts out true when the type has no ground requirement. Otherwise a single suitable
        // tile under the footprint is enough.
        bool resource = need.zoneReq == ground::none;
        for (int j = z; j < z + d; ++j) {
            for (int i = x; i < x + w; ++i) {
                if (!grid_.usable(i, j) || used_[j * grid_.size + i] ||
                    grid_.heightAt(i, j) != level) {
                    return false;
                }
                const int c = grid_.at(i, j);
                // Wet ground also serves a type that asks for moist ground, but moist ground does
                // not serve one that asks for wet.
                resource = resource || c == need.zoneReq ||
                           (need.zoneReq == ground::moist && c == ground::wet);
            }
        }
        // For a coastal type the ground code under the footprint is not used. The fishery asks for
        // water, which the loop above has ruled out under the building, so the check of the front
        // takes its place.
        if (!need.coastal) {
            return resource;
        }
        // The rectangle one tile in front must hold water.
        const int dx[] = {0, -1, 0, 1};
        // Rotations 0 to 3 face lower z, lower x, higher z and higher x, the same order in which
        // markerTile turns an entrance.
        const int dz[] = {-1, 0, 1, 0};
        const int fx = x + dx[rotation], fz = z + dz[rotation];
        if (fx < 0 || fz < 0 || fx + w > grid_.size || fz + d > grid_.size) {
            return false;
        }
        // This is the footprint moved one tile forward, so it overlaps the building's own tiles.
        // Those are known to be land, which means that water can only be found in the row in
        // front. One water tile there is enough.
        for (int j = fz; j < fz + d; ++j) {
            for (int i = fx; i < fx + w; ++i) {
                if (grid_.at(i, j) == ground::water) {
                    return true;
                }
            }
        }
        return false;
    }

    // Marks the footprint as used. Width and depth are passed as already turned, as they are to
    // fits.
    void take(int x, int z, int w, int d) {
        for (int j = z; j < z + d; ++j) {
            for (int i = x; i < x + w; ++i) {
                used_[j * grid_.size + i] = true;
            }
        }
    }

    const Grid& grid_;
    // One flag per tile, in the same order as the lists of the grid.
    std::vector<bool> used_;
};

struct CityNeeds {
    const char* city;
    std::vector<Need> needs;  // scarce ground first, so the plain land is taken last
};

// What the goals of each city's campaign ask for, with the farms, clay pits, wells and markets
// that feed and house the people the goals count.
std::vector<CityNeeds> cityNeeds() {
    // The order within a list is the order of placement. In Zawty the grain farm chooses its
    // ground first and the six huts, which accept any level land, come last. A count is placed one
    // by one, so need(bld::hut, 6) asks for six separate places.
    return {
        {"Zawty",
         {need(bld::grainFarm), need(bld::clayPit), need(bld::well), need(bld::park),
          need(bld::civicCenter), need(bld::constructionCamp), need(bld::market),
          need(bld::tradeStation, 4), need(bld::hut, 6)}},
        {"Abdju",
         {need(bld::grainFarm, 2), need(bld::clayPit), need(bld::well), need(bld::civicCenter),
          need(bld::temple), need(bld::constructionCamp), need(bld::market),
          need(bld::tradeStation, 3), need(bld::hut, 5)}},
        {"Lahun",
         {need(bld::stoneQuarry), need(bld::clayPit, 2), need(bld::grainFarm, 2), need(bld::well),
          need(bld::constructionCamp), need(bld::market), need(bld::hut, 6),
          need(bld::monument, 2)}},
        {"Qoseir",
         {need(bld::fishery), need(bld::grainFarm), need(bld::clayPit), need(bld::well),
          need(bld::civicCenter), need(bld::market), need(bld::tradeStation, 2), need(bld::hut, 3),
          need(bld::monument, 2)}},
        {"Djanet",
         {need(bld::grainFarm, 2), need(bld::clayPit, 2), need(bld::well, 2),
          need(bld::civicCenter), need(bld::palace), need(bld::temple), need(bld::market, 2),
          need(bld::tradeStation, 3), need(bld::residence, 4), need(bld::hut, 10)}},
        {"Abu",
         {need(bld::grainFarm), need(bld::clayPit), need(bld::well), need(bld::civicCenter),
          need(bld::temple), need(bld::market), need(bld::tradeStation, 3), need(bld::hut, 5),
          need(bld::monument, 3)}},
        {"Men-nefer",
         {need(bld::grainFarm, 2), need(bld::clayPit), need(bld::park, 2), need(bld::well),
          need(bld::civicCenter), need(bld::palace), need(bld::constructionCamp), need(bld::market),
          need(bld::tradeStation), need(bld::residence, 4), need(bld::hut, 5),
          need(bld::monument, 2)}},
        {"Kher Neter",
         {need(bld::stoneQuarry), need(bld::grainFarm), need(bld::clayPit), need(bld::well),
          need(bld::civicCenter), need(bld::constructionCamp, 2), need(bld::market),
          need(bld::tradeStation, 2), need(bld::residence, 2), need(bld::monument, 2)}},
        {"Waset",
         {need(bld::grainFarm, 2), need(bld::clayPit), need(bld::well), need(bld::civicCenter),
          need(bld::palace), need(bld::constructionCamp), need(bld::market),
          need(bld::tradeStation, 3), need(bld::residence, 4), need(bld::hut, 12)}},
    };
}

TEST(CityMaps, EveryMapIsAWholeGridOfKnownColours) {
    for (const char* name : cities) {
        const City city = loadCity(name);
        // The size checks are fatal because the loop below has the 100 x 100 tiles written into
        // it.
        ASSERT_EQ(city.map.width, 100) << name;
        ASSERT_EQ(city.map.height, 100) << name;
        int unknown = 0, land = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            unknown += city.grid.code[i] == -2;
            // Adds 1 for a usable tile. The entry number splits into x = i % 100 and z = i / 100,
            // the reverse of how the grid stores its rows.
            land += city.grid.usable(i % 100, i / 100);
        }
        EXPECT_EQ(unknown, 0) << name;
        // More than half of the 10,000 tiles must be land that can be built on.
        EXPECT_GT(land, 5000) << name;
        EXPECT_EQ(city.scene.terrainSize, 100) << name;
    }
}

TEST(CityMaps, TheTerrainKeepsBuildingLandLevelAndWaterLow) {
    for (const char* name : cities) {
        const City city = loadCity(name);
        // The distinct heights of the usable land, as the terrain gives them and without the
        // rounding of the grid. The set is sorted, so its first element is the lowest land.
        std::set<float> plains;
        for (int z = 0; z < 100; ++z) {
            for (int x = 0; x < 100; ++x) {
                if (city.grid.usable(x, z)) {
                    plains.insert(*city.scene.castDown(x + 0.5f, z + 0.5f));
                }
            }
        }
        // Open water lies below all land: a corner with water on all four sides is low.
        int open = 0;
        // Corners 1 to 99 are the ones with a tile on all four sides. Corner (i, j) touches the
        // tiles i - 1 and i in the rows j - 1 and j.
        for (int j = 1; j < 100; ++j) {
            for (int i = 1; i < 100; ++i) {
                const auto& g = city.grid;
                if (g.at(i - 1, j - 1) == ground::water && g.at(i, j - 1) == ground::water &&
                    g.at(i - 1, j) == ground::water && g.at(i, j) == ground::water) {
                    ++open;
                    // A side of 100 tiles has 101 corners, so a row of corner heights is 101 long
                    // and not 100.
                    EXPECT_LT(city.scene.cornerHeights[j * 101 + i], *plains.begin())
                        << name << " corner " << i << " " << j;
                }
            }
        }
        EXPECT_GT(open, 100) << name;
        // The plain and at least one terrace; land heights are plain numbers the grid rounds
        // cleanly.
        EXPECT_EQ(*plains.begin(), 0.5f) << name;
        EXPECT_TRUE(plains.count(1.5f)) << name;
        for (const float h : plains) {
            // Land heights must be multiples of an eighth, which a float holds exactly: 1.5 * 8 =
            // 12 passes, while 1.3 * 8 = 10.4 does not.
            EXPECT_EQ(h * 8, std::floor(h * 8)) << name << " " << h;
        }
        const auto& view = city.scene.startView;
        // The view is given at the true height of the ground, and the grid stores 0.01 less.
        // Cutting off the fractions of x and z gives the tile that the view looks at.
        EXPECT_FLOAT_EQ(city.grid.heightAt(int(view.x), int(view.z)), view.y - 0.01f) << name;
    }
}

TEST(CityMaps, TheStartingViewLooksAtBuildingLand) {
    for (const char* name : cities) {
        const City city = loadCity(name);
        const int vx = static_cast<int>(city.scene.startView.x);
        const int vz = static_cast<int>(city.scene.startView.z);
        int land = 0;
        // A window of 13 x 13 tiles around the view. The grid does not check its ranges, so a
        // starting view must lie at least six tiles from the edge of the map.
        for (int z = vz - 6; z <= vz + 6; ++z) {
            for (int x = vx - 6; x <= vx + 6; ++x) {
                land += city.grid.usable(x, z);
            }
        }
        EXPECT_TRUE(city.grid.usable(vx, vz)) << name;
        // Three quarters of 169 tiles is 126 in whole numbers, so at least 127 of them must be
        // usable.
        EXPECT_GT(land, 13 * 13 * 3 / 4) << name;
    }
}

TEST(CityMaps, SitesStandOnTheirGroundAndDepositsHaveOneSiteEach) {
    for (const char* name : cities) {
        const City city = loadCity(name);
        std::set<std::string> kinds;
        int stoneSites = 0, copperSites = 0;
        for (const auto& site : city.scene.sites) {
            kinds.insert(site.kind);
            const int code = city.grid.at(int(site.position.x), int(site.position.z));
            const std::string where = std::string(name) + " " + site.name;
            // The ground code that belongs to a kind of site. A kind that is not listed is treated
            // as a grove and may stand on wet or moist ground.
            const std::map<std::string, int> siteGround = {{"fertile", ground::wet},
                                                           {"stone", ground::stone},
                                                           {"copper", ground::copper},
                                                           {"fish", ground::water},
                                                           {"greatProject", blocked}};
            if (siteGround.count(site.kind)) {
                EXPECT_EQ(code, siteGround.at(site.kind)) << where;
            } else {
                EXPECT_TRUE(code == ground::wet || code == ground::moist) << where;  // a grove
            }
            stoneSites += site.kind == "stone";
            copperSites += site.kind == "copper";
        }
        EXPECT_TRUE(kinds.count("fertile") && kinds.count("fish")) << name;
        const bool desert = std::string(name) == "Djanet";
        // Holds in both directions: Djanet must have no stone site, and every other city must have
        // at least one.
        EXPECT_EQ(stoneSites == 0, desert) << name;
        if (desert) {
            EXPECT_EQ(copperSites, 0);
            for (const int code : city.grid.code) {
                EXPECT_TRUE(code != ground::stone && code != ground::copper)
                    << "the delta has no stone or copper";
            }
        }
        // Every stone site is a place where one quarry fits on its deposit.
        Placer placer(city.grid);
        // Quarries and mines share one placer, so they need tiles of their own. The test asks for
        // as many places as there are sites, not for a place at the very position of a site.
        for (int i = 0; i < stoneSites; ++i) {
            EXPECT_TRUE(placer.place(need(bld::stoneQuarry))) << name << " quarry " << i;
        }
        for (int i = 0; i < copperSites; ++i) {
            EXPECT_TRUE(placer.place(need(bld::copperMine))) << name << " mine " << i;
        }
    }
}

TEST(CityMaps, GreatProjectsStandOnTheirOwnBlockedGround) {
    const std::map<std::string, std::size_t> blocks = {
        {"Zawty", 3}, {"Abdju", 9},  {"Lahun", 9},  {"Men-nefer", 9}, {"Kher Neter", 13},
        {"Waset", 9}, {"Qoseir", 0}, {"Djanet", 0}, {"Abu", 0}};
    for (const char* name : cities) {
        const City city = loadCity(name);
        // at() throws for a city that is not in the table, so a new city needs a row here, with 0
        // if it has no great project.
        EXPECT_EQ(city.scene.greatProjectBlocks.size(), blocks.at(name)) << name;
        int sites = 0;
        for (const auto& site : city.scene.sites) {
            sites += site.kind == "greatProject";
        }
        EXPECT_EQ(sites, blocks.at(name) ? 1 : 0) << name;
        // Nothing can be built into the monument: the ground under every block is blocked.
        for (const auto& b : city.scene.greatProjectBlocks) {
            // The position is the middle of a block. Sampling starts 0.05 inside its edge and
            // moves by half a tile, so no tile in between is skipped: a block 2 wide around x = 10
            // is sampled at 9.05, 9.55, 10.05 and 10.55, which are tiles 9 and 10.
            for (float z = b.position.z - b.size.z / 2 + 0.05f; z < b.position.z + b.size.z / 2;
                 z += 0.5f) {
                for (float x = b.position.x - b.size.x / 2 + 0.05f; x < b.position.x + b.size.x / 2;
                     x += 0.5f) {
                    EXPECT_EQ(city.grid.at(int(x), int(z)), blocked)
                        << name << " " << x << " " << z;
                }
            }
        }
    }
}

TEST(CityMaps, TheTilesAFinishedMonumentTakesAreOpenLandBesideIt) {
    std::vector<std::pair<int, int>> abdju = {
        {18, 20}, {18, 21}, {18, 22}, {18, 23}, {19, 23}, {20, 23}, {21, 23}, {22, 23},
        {23, 23}, {24, 23}, {25, 23}, {25, 22}, {25, 21}, {25, 20}, {25, 19}, {25, 18},
        {25, 17}, {25, 16}, {25, 15}, {26, 15}, {27, 15}, {27, 14}, {27, 13}, {27, 12}};
    std::vector<std::pair<int, int>> menNefer = {{40, 28}, {41, 28}, {42, 28}, {43, 28}};
    // Adds the column x = 35 from row 23 to 33, eleven tiles besides the four listed above.
    for (int z = 23; z <= 33; ++z) {
        menNefer.emplace_back(35, z);
    }
    for (const auto& [name, tiles] :
         {std::pair{"Abdju", abdju}, std::pair{"Men-nefer", menNefer}}) {
        const City city = loadCity(name);
        for (const auto& [x, z] : tiles) {
            EXPECT_TRUE(city.grid.usable(x, z)) << name << " " << x << " " << z;
        }
        // The project's ground touches the path.
        int touching = 0;
        // Counts sides and not tiles: a path tile with blocked ground on two sides adds 2.
        for (const auto& [x, z] : tiles) {
            for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                touching += city.grid.at(x + dx, z + dz) == blocked;
            }
        }
        EXPECT_GT(touching, 4) << name;
    }
}

TEST(CityMaps, ShipsSailOnWater) {
    for (const char* name : cities) {
        const City city = loadCity(name);
        EXPECT_FALSE(city.scene.shipRoutes.empty()) << name;
        for (const auto& route : city.scene.shipRoutes) {
            // Starts at 1 because a leg runs from the point before to this one.
            for (std::size_t i = 1; i < route.size(); ++i) {
                // Looks at about twenty points along a leg, so a leg of 20 tiles is checked
                // roughly once per tile.
                for (float t = 0; t <= 1; t += 0.05f) {
                    const float x = route[i - 1].x + (route[i].x - route[i - 1].x) * t;
                    const float z = route[i - 1].z + (route[i].z - route[i - 1].z) * t;
                    // A route may run up to the edge of the map at 100, which is past the last
                    // tile, so the tile number is held at 99.
                    EXPECT_EQ(city.grid.at(std::min(int(x), 99), std::min(int(z), 99)),
                              ground::water)
                        << name << " " << x << " " << z;
                }
            }
        }
    }
}

TEST(CityMaps, EveryCampaignGoalHasGroundToBeBuiltOn) {
    for (const auto& city : cityNeeds()) {
        const City loaded = loadCity(city.city);
        // One placer for the whole list of a city, so its buildings must all fit at the same time.
        // The loaded city is kept in a variable because the placer refers to its grid.
        Placer placer(loaded.grid);
        for (const auto& need : city.needs) {
            for (int i = 0; i < need.count; ++i) {
                EXPECT_TRUE(placer.place(need)) << city.city << ": no room for " << need.type << " "
                                                << i + 1 << " of " << need.count;
            }
        }
    }
}

}  // namespace
}  // namespace nc
