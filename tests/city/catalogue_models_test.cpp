/*
 * Checks how building models read from a JSON document become footprints and marker tiles.
 * readBuildingModels turns the document into one model per catalogue type, measureFootprint sets a
 * type's width and depth from its model, and markerTile maps a marker, given relative to the
 * middle of the building, to a tile of the map. Some tests look at the catalogue of a started
 * scene through the static pointers Scene::r and ConstructionScript::r, so a scene must be alive
 * while they run. The others call the functions directly on a table from buildingTable, or start a
 * scene on a document that cannot be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "city/catalogue.hpp"
#include "city/catalogue_models.hpp"
#include "city/construction_script.hpp"
#include "records/building_types.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

using FootprintTest = test::SceneTest;

// Searches the log of the scene that Scene::r points to at the time of the call. A match anywhere
// in one line is enough, and case counts: "Building model" does not match "The building models
// cannot be read".
bool logHas(const std::string& part) {
    const auto& lines = Scene::r->log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

std::string footprint(const Building& b) {
    return std::to_string(b.width) + "x" + std::to_string(b.depth);
}

int area(const Building& b) {
    return b.width * b.depth;
}

TEST_F(FootprintTest, ShippedModelsGiveNaturalFootprints) {
    const auto& types = ConstructionScript::r->bldTypes;
    EXPECT_FALSE(logHas("Building model")) << "the shipped document should be clean";
    for (const auto& b : types) {
        EXPECT_GE(b.width, 1) << b.bldName;
        EXPECT_GE(b.depth, 1) << b.bldName;
    }
    // Fishery, park and palm have fixed footprints, whatever size their model gives. The area
    // comparisons further down do depend on the shipped sizes: were every type on a one-tile
    // model, hut and mansion would both have area 1 and the check would fail.
    EXPECT_EQ(footprint(types[bld::fishery]), "2x2");
    EXPECT_EQ(footprint(types[bld::park]), "5x4");
    EXPECT_EQ(footprint(types[bld::palm]), "1x1");
    EXPECT_LT(area(types[bld::hut]), area(types[bld::mansion]));
    EXPECT_GT(area(types[bld::grainFarm]), area(types[bld::well]));
    // Upgrades replace a building in place, so the levels must share one footprint.
    for (int level : {bld::abode, bld::residence}) {
        EXPECT_EQ(area(types[level]), area(types[bld::hut]));
    }
    for (int level : bld::civicCenterLevels) {
        EXPECT_EQ(footprint(types[level]), footprint(types[bld::civicCenter]));
    }
}

TEST_F(FootprintTest, RingRoadTypesAreTwoTilesLargerThanTheirModel) {
    const auto* cs = ConstructionScript::r;
    for (int t : {bld::civicCenter, bld::smallPyramid, bld::palace, bld::temple,
                  bld::civicCenterLevel2, bld::civicCenterLevel3}) {
        const auto& b = cs->bldTypes[t];
        const auto& model = cs->buildingObjs[t];
        EXPECT_TRUE(b.ringRoad);
        // The 2 is one paved tile on either side of the model. lround takes halves away from zero
        // while the footprint takes them to even, so the two agree only as long as no shipped ring
        // type has a size such as 2.5, where lround gives 3 and the footprint 2.
        EXPECT_EQ(b.width, std::lround(model.size.x) + 2) << t;
        EXPECT_EQ(b.depth, std::lround(model.size.z) + 2) << t;
    }
}

TEST(Footprint, RoundsHalvesToEvenAndFixesFishParkAndPalm) {
    const auto types = buildingTable(15, 10);
    struct Case {
        int type;
        Vec3 size;
        int width, depth;
    };
    // Worked through for the civic center: 2.5 rounds to the even 2 and the ring makes it 4, while
    // 3.2 rounds to 3 and becomes 5. The last three sizes are far from the expected result on
    // purpose, since these types ignore them.
    const Case cases[] = {
        {bld::hut, {2.5f, 1, 3.5f}, 2, 4},          // halves to even
        {bld::warehouse, {1.49f, 1, 2.51f}, 1, 3},  // nearest
        {bld::civicCenter, {2.5f, 1, 3.2f}, 4, 5},  // paved ring added after rounding
        {bld::fishery, {9, 1, 0.6f}, 2, 2},
        {bld::park, {1, 1, 1}, 5, 4},
        {bld::palm, {7, 1, 7}, 1, 1},
    };
    for (const auto& c : cases) {
        // A copy, because measureFootprint writes the width and depth into the building it is
        // given and the table is const.
        auto b = types[c.type];
        BuildingModel model;
        model.size = c.size;
        measureFootprint(b, model);
        EXPECT_EQ(b.width, c.width) << b.bldName;
        EXPECT_EQ(b.depth, c.depth) << b.bldName;
    }
}

// Where the tiles named by a model's markers lie, for a building anchored at (20, 20).
TEST_F(FootprintTest, ShippedMarkersAreInFrontOfTheEntranceAndOnPavedTiles) {
    const auto* cs = ConstructionScript::r;
    for (const auto& b : cs->bldTypes) {
        SCOPED_TRACE(b.bldName);
        const auto& model = cs->buildingObjs[b.type];
        // The rotation is left at its default, so the front of the building faces lower z and row
        // 19 is the row before it.
        LocalBuilding lb;
        lb.xPos = 20;
        lb.zPos = 20;
        lb.width = b.width;
        lb.depth = b.depth;
        const auto inside = [&](TilePos t) {
            // The footprint is half open: with a width of 3 it covers x 20, 21 and 22, and 23 is
            // already outside.
            return t.x >= 20 && t.z >= 20 && t.x < 20 + b.width && t.z < 20 + b.depth;
        };
        const auto access = markerTile(lb, model.accessPoint);
        if (b.ringRoad) {
            EXPECT_EQ(access.z, 20);  // front row of the paved ring
        } else if (b.coastal) {
            EXPECT_EQ(access.z, 20 + b.depth);  // the land side; water lies in front
        } else {
            EXPECT_EQ(access.z, 19);
        }
        EXPECT_TRUE(access.x >= 20 && access.x < 20 + b.width);
        for (const auto& road : model.roads) {
            const auto t = markerTile(lb, road);
            EXPECT_TRUE(inside(t));
            if (b.ringRoad) {
                // The ring is the outermost row or column of the footprint, whose last tiles are
                // 19 + width and 19 + depth.
                EXPECT_TRUE(t.x == 20 || t.z == 20 || t.x == 19 + b.width || t.z == 19 + b.depth);
            }
        }
        if (b.ringRoad) {
            // The number of tiles on the rim, with the four corners taken off once because both a
            // row and a column count them. A 4 x 5 footprint has 2 * 9 - 4 = 14, which is its 20
            // tiles less the inner 2 x 3.
            EXPECT_EQ(model.roads.size(), 2u * (b.width + b.depth) - 4);
        }
    }
    EXPECT_EQ(cs->buildingObjs[bld::road].roads.size(), 1u);  // a road paves its tile
    EXPECT_EQ(cs->buildingObjs[bld::hut].looks, 2);
    EXPECT_EQ(cs->buildingObjs[bld::civicCenter].looks, 1);
}

TEST(MarkerTile, TurnsWithTheBuilding) {
    // A 3 x 2 building at (10, 20) entered from the tile in front of its middle.
    const Vec3 access{0, 0, -1.5f};
    // The marker is measured from the middle of the footprint and turns with it. Unturned, the
    // middle is (11.5, 21), the marker lands on (11.5, 19.5) and so on tile (11, 19). After one
    // turn the footprint is 2 x 3 with its middle at (11, 21.5), the front faces lower x, and
    // (9.5, 21.5) is tile (9, 21).
    const struct {
        std::uint8_t rotation;
        TilePos tile;
    } cases[] = {{0, {11, 19}}, {1, {9, 21}}, {2, {11, 22}}, {3, {12, 21}}};
    for (const auto& c : cases) {
        LocalBuilding lb;
        lb.xPos = 10;
        lb.zPos = 20;
        lb.rotation = c.rotation;
        // A placed building stores its width and depth as already turned, so an odd number of
        // turns swaps them here.
        lb.width = c.rotation % 2 ? 2 : 3;
        lb.depth = c.rotation % 2 ? 3 : 2;
        EXPECT_EQ(markerTile(lb, access), c.tile) << "rotation " << int(c.rotation);
    }
}

class ModelDocumentTest : public ::testing::Test {
  protected:
    // Reads `entries` (the inside of the "buildings" list) against the real catalogue.
    std::vector<BuildingModel> read(const std::string& entries) {
        rapidjson::Document doc;
        const std::string text = "{\"buildings\": [" + entries + "]}";
        doc.Parse(text.c_str());
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_FALSE(doc.HasParseError()) << text;
        // Each read starts with an empty log, so logged() and the line counts refer to the latest
        // document alone.
        log.clear();
        return readBuildingModels(doc, types, log);
    }
    bool logged(const std::string& part) const {
        return std::any_of(log.lines().begin(), log.lines().end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::vector<Building> types = buildingTable(15, 10);
    platform::Log log;
};

TEST_F(ModelDocumentTest, BadEntriesAreRefusedAndFallBackToOneTile) {
    // The part of an entry that is valid, without type and roads, so that the last cases go wrong
    // in their roads only. A size of 2.9 rounds to 3 tiles with the middle at 1.5, so a marker at
    // z -2 lies at -0.5, in the row before the building. From the same middle, -1.5 falls exactly
    // on the edge at 0, and -5 at -3.5 is beyond the row next to the footprint.
    const std::string good =
        R"("name": "Market", "size": [2.9, 0.8, 2.9], "looks": 1, "accessPoint": [0, 0, -2])";
    const struct {
        std::string entry;
        std::string message;
    } cases[] = {
        {R"({"type": 3, "name": "Marketplace", "size": [2.9, 0.8, 2.9], "looks": 1,
             "accessPoint": [0, 0, -2], "roads": []})",
         "its name is not \"Market\""},
        {R"({"type": 3, "name": "Market", "size": [-3, 0.8, 2.9], "looks": 1,
             "accessPoint": [0, 0, -2], "roads": []})",
         "its size x is -3, not above 0.5 and at most 16"},
        {R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 0.4], "looks": 1,
             "accessPoint": [0, 0, -2], "roads": []})",
         "its size z is 0.4"},
        {R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 400], "looks": 1,
             "accessPoint": [0, 0, -2], "roads": []})",
         "its size z is 400"},
        {R"({"type": 3, "name": "Market", "size": [2.9, 0.8], "looks": 1,
             "accessPoint": [0, 0, -2], "roads": []})",
         "its size is not three numbers"},
        {R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 2.9], "looks": 3,
             "accessPoint": [0, 0, -2], "roads": []})",
         "its looks are not 1 or 2"},
        {R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 2.9], "looks": 1,
             "accessPoint": [0, 0, -1.5], "roads": []})",
         "its access point lies on a tile edge"},
        {R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 2.9], "looks": 1,
             "accessPoint": [0, 0, -5], "roads": []})",
         "its access point lies beyond the tiles around the footprint"},
        {"{\"type\": 3, " + good + R"(, "roads": [[0, 0, -2]]})", "a road marker lies outside"},
        {"{\"type\": 3, " + good + R"(, "roads": [[0, "a", 0]]})", "a road marker is not three"},
        {"{\"type\": 3, " + good + "}", "its roads are not a list"},
    };
    const auto fallback = fallbackModel(types[bld::market]);
    for (const auto& c : cases) {
        const auto models = read(c.entry);
        // Fatal, since the next line indexes the list. A refused entry still leaves one model for
        // every type.
        ASSERT_EQ(models.size(), 35u);
        // The whole model is compared, so a refused entry may not leave its valid values behind.
        EXPECT_EQ(models[3], fallback) << c.entry;
        EXPECT_TRUE(logged("Building model of type 3 \"Market\" refused: " + c.message))
            << c.entry << "\n"
            << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

TEST_F(ModelDocumentTest, GoodEntryIsTakenAndEveryMissingTypeIsNamed) {
    const auto models = read(R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 2.9],
        "looks": 2, "accessPoint": [0, 0, -2], "roads": [[0, 0, 0]]})");
    EXPECT_EQ(models[3].size, (Vec3{2.9f, 0.8f, 2.9f}));
    EXPECT_EQ(models[3].looks, 2);
    EXPECT_EQ(models[3].roads, std::vector<Vec3>{Vec3{}});
    // The space after the 3 matters: without it the messages about the missing types 30 to 34
    // would match too.
    EXPECT_FALSE(logged("type 3 "));
    EXPECT_TRUE(logged("Building model of type 0 \"Hut\" is missing"));
    EXPECT_TRUE(logged("Building model of type 34 \"Expedition base\" is missing"));
    // One line for each of the 35 types except the market.
    EXPECT_EQ(log.lines().size(), 34u);
}

TEST_F(ModelDocumentTest, StrayAndDuplicateEntriesAreRefused) {
    const std::string market = R"({"type": 3, "name": "Market", "size": [2.9, 0.8, 2.9],
        "looks": 1, "accessPoint": [0, 0, -2], "roads": []})";
    // Valid by itself: the middle of 5 tiles is 2.5, and 2.5 - 3 puts the entrance in the row in
    // front. It can therefore be refused only for repeating type 3.
    const std::string bigMarket = R"({"type": 3, "name": "Market", "size": [5, 0.8, 5],
        "looks": 1, "accessPoint": [0, 0, -3], "roads": []})";
    const auto models = read(market + ", " + bigMarket + R"(, {"type": 35}, {"type": "Hut"})");
    EXPECT_EQ(models[3].size.x, 2.9f);
    // Entries are numbered from 0 in messages, so the second market is entry 1. Type 35 is one
    // past the last type and is reported like a type that is not a number.
    EXPECT_TRUE(logged("Building model entry 1 refused: type 3 \"Market\" already has a model"));
    EXPECT_TRUE(logged("Building model entry 2 refused: it has no building type number"));
    EXPECT_TRUE(logged("Building model entry 3 refused: it has no building type number"));
}

TEST_F(ModelDocumentTest, DocumentWithoutAListGivesEveryTypeItsFallback) {
    rapidjson::Document doc;
    doc.Parse(R"([1, 2, 3])");
    const auto models = readBuildingModels(doc, types, log);
    ASSERT_EQ(models.size(), 35u);
    EXPECT_EQ(models[bld::palace], fallbackModel(types[bld::palace]));
    EXPECT_TRUE(logged("The building models cannot be read: the document has no list"));
}

// Without a usable document the game still starts, every building on a one-tile model.
class MissingModelsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingModelsTest, CatalogueFallsBackToOneTileModels) {
    test::TempFolder data;
    test::TempFolder assets;
    // The word "missing" stands for no file at all and is not written out. The other parameters
    // become the content of buildings.json.
    if (std::string(GetParam()) != "missing") {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the scene reads it.
        std::ofstream(assets.path() / "buildings.json") << GetParam();
    }
    auto options = test::sceneOptions(data.path());
    options.assetsRoot = assets.path();
    Scene scene(options);
    EXPECT_TRUE(logHas("The building models cannot be read"));
    const auto& types = ConstructionScript::r->bldTypes;
    ASSERT_EQ(types.size(), 35u);
    EXPECT_EQ(footprint(types[bld::hut]), "1x1");
    // The fixed rules still apply to a one-tile model: the ring makes it 1 + 2 = 3, and the park
    // keeps its own size.
    EXPECT_EQ(footprint(types[bld::civicCenter]), "3x3");
    EXPECT_EQ(footprint(types[bld::park]), "5x4");
    // The fallback entrance is still in front of the building.
    LocalBuilding lb;
    lb.xPos = 10;
    lb.zPos = 10;
    // The park shows that the fallback entrance follows the footprint and not the one-tile model.
    // Its middle is at z 12, so an offset of -1, right for a hut, would end up inside the building
    // on row 11.
    for (int t : {bld::hut, bld::civicCenter, bld::park}) {
        lb.width = types[t].width;
        lb.depth = types[t].depth;
        const auto access = markerTile(lb, ConstructionScript::r->buildingObjs[t].accessPoint);
        EXPECT_EQ(access.z, types[t].ringRoad ? 10 : 9) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, MissingModelsTest,
                         ::testing::Values("missing", "{ \"buildings\": [", "{}"));

}  // namespace
}  // namespace nc
