#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "save/save_file_record_reader.hpp"
#include "save/save_file_upgrade.hpp"

// A record tree as a format might grow it, with versions of this test's own: 1 is the first,
// 2 brought `mice` to every store, 3 brought the region's `scribes`. The tree has what the save
// has: a record inside an object, a table of records, and records and tables inside table rows.
namespace nc::test {
namespace {

constexpr int first = 1;
constexpr int withMice = 2;
constexpr int withScribes = 3;

struct Store {
    int grain = 0;
    int mice = 3;
    bool operator==(const Store&) const = default;
};

struct Estate {
    std::string name;
    Store granary;
    std::vector<Store> stores;
    bool operator==(const Estate&) const = default;
};

struct Region {
    int gold = 10;
    Store treasury;
    std::vector<Estate> estates;
    int scribes = 2;
};

}  // namespace
}  // namespace nc::test

namespace nc::savefile {
template <>
inline constexpr bool isRecord<test::Store> = true;
template <>
inline constexpr bool isRecord<test::Estate> = true;
template <>
inline constexpr bool isRecord<test::Region> = true;
}  // namespace nc::savefile

namespace nc::test {
namespace {

using savefile::Is;
using savefile::Range;
using savefile::Since;

template <class V, Is<Store> R>
void describe(V& v, R& x) {
    v("grain", x.grain);
    v("mice", x.mice, Range{}, Since{withMice});
}

template <class V, Is<Estate> R>
void describe(V& v, R& x) {
    v("name", x.name);
    v("granary", x.granary);
    v("stores", x.stores);
}

template <class V, Is<Region> R>
void describe(V& v, R& x) {
    v("gold", x.gold);
    v("treasury", x.treasury);
    v("estates", x.estates);
    v("scribes", x.scribes, Range{}, Since{withScribes});
}

// Reads `json`, a region written in format `version`, as a game of format 3 reads it.
bool readRegion(const std::string& json, int version, Region& region, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    EXPECT_FALSE(doc.HasParseError()) << json;
    for (; version < withScribes; ++version) {
        savefile::upgradeRecord<Region>(doc, version, doc.GetAllocator());
    }
    return savefile::readRecord(doc, region, error);
}

TEST(SaveFormatUpgrade, AnOlderFileGetsTheDefaultOfEachFieldItLacks) {
    const std::string v1 =
        R"({"gold":40,"treasury":{"grain":7},"estates":{"fields":["name","granary","stores"],)"
        R"("rows":[["Abdju",{"grain":5},{"fields":["grain"],"rows":[[1],[2]]}],)"
        R"(["Abu",{"grain":6},{"fields":["grain"],"rows":[]}]]}})";
    Region region;
    std::string error;
    ASSERT_TRUE(readRegion(v1, first, region, error)) << error;
    EXPECT_EQ(region.gold, 40);
    EXPECT_EQ(region.scribes, 2);
    EXPECT_EQ(region.treasury, (Store{7, 3}));
    const std::vector<Estate> estates = {{"Abdju", {5, 3}, {{1, 3}, {2, 3}}}, {"Abu", {6, 3}, {}}};
    EXPECT_EQ(region.estates, estates);

    // A file of the middle version keeps its mice and gets only the scribes.
    const std::string v2 =
        R"({"gold":40,"treasury":{"grain":7,"mice":0},"estates":{"fields":["name","granary",)"
        R"("stores"],"rows":[["Abdju",{"grain":5,"mice":1},{"fields":["mice","grain"],)"
        R"("rows":[[8,1]]}]]}})";
    Region middle;
    ASSERT_TRUE(readRegion(v2, withMice, middle, error)) << error;
    EXPECT_EQ(middle.scribes, 2);
    EXPECT_EQ(middle.treasury, (Store{7, 0}));
    EXPECT_EQ(middle.estates, (std::vector<Estate>{{"Abdju", {5, 1}, {{1, 8}}}}));
}

// What the file's version does not have is passed over: a name no version has, and a field that
// came only after the file's version, which then reads as its default.
TEST(SaveFormatUpgrade, AFieldTheFilesVersionDoesNotHaveIsPassedOver) {
    const std::string v1 =
        R"({"gold":40,"gems":9,"scribes":70,"treasury":{"grain":7,"mice":50},)"
        R"("estates":{"fields":["colour","name","granary","stores"],)"
        R"("rows":[["red","Abdju",{"grain":5},{"fields":["grain","mice"],"rows":[[1,60]]}]]}})";
    Region region;
    std::string error;
    ASSERT_TRUE(readRegion(v1, first, region, error)) << error;
    EXPECT_EQ(region.gold, 40);
    EXPECT_EQ(region.scribes, 2);
    EXPECT_EQ(region.treasury, (Store{7, 3}));
    EXPECT_EQ(region.estates, (std::vector<Estate>{{"Abdju", {5, 3}, {{1, 3}}}}));
}

TEST(SaveFormatUpgrade, WhatTheFilesVersionHasMustBeThere) {
    struct Case {
        const char* what;
        int version;
        std::string json;
        const char* reason;
    };
    const std::string estates1 = R"("estates":{"fields":["name","granary","stores"],"rows":[]})";
    const std::vector<Case> cases = {
        {"a first field", first, R"({"treasury":{"grain":7},)" + estates1 + "}", "gold: missing"},
        {"a first field inside", first, R"({"gold":1,"treasury":{},)" + estates1 + "}",
         "treasury.grain: missing"},
        {"a later field in a file of its version", withMice,
         R"({"gold":1,"treasury":{"grain":7},)" + estates1 + "}", "treasury.mice: missing"},
        {"the newest field", withScribes,
         R"({"gold":1,"treasury":{"grain":7,"mice":1},)" + estates1 + "}", "scribes: missing"},
        {"a column in a file of its version", withMice,
         R"({"gold":1,"treasury":{"grain":7,"mice":1},"estates":{"fields":["name","granary",)"
         R"("stores"],"rows":[["Abdju",{"grain":5,"mice":1},{"fields":["grain"],"rows":[]}]]}})",
         "estates[0].stores: the table has no field \"mice\""},
        {"a value of a short row", first,
         R"({"gold":1,"treasury":{"grain":7},"estates":{"fields":["name","granary","stores"],)"
         R"("rows":[["Abdju",{"grain":5},{"fields":["grain"],"rows":[[1],[]]}]]}})",
         "estates[0].stores[1]: not a row of 2 values"},
        {"a row that has a value too many", first,
         R"({"gold":1,"treasury":{"grain":7},"estates":{"fields":["name","granary","stores"],)"
         R"("rows":[["Abdju",{"grain":5},{"fields":["grain"],"rows":[[1,2]]}]]}})",
         "estates[0].stores[0]: not a row of 2 values"},
    };
    for (const auto& c : cases) {
        Region region;
        std::string error;
        EXPECT_FALSE(readRegion(c.json, c.version, region, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace nc::test
