/*
 * Checks how images and JSON documents are loaded by name from an assets folder, and how each kind
 * of failure is worded. Every test gets its own temporary folder, filled by SetUp with good files,
 * broken ones and two files that lie outside the assets root. The refusals are one parameterised
 * test over a table of names, each paired with a part of the message it must give.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets.hpp"
#include "scene_fixture.hpp"

namespace nc::platform {
namespace {

namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root() / "city maps");
        // A folder that bears the name of a document: the entry exists, so loading it has to fail
        // as unreadable and not as missing.
        fs::create_directories(root() / "cities" / "Folder.json");
        Image map(2, 1);
        map.setPixel(1, 0, {0, 128, 255, 255});
        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(encodePng(map, png, error));
        // The stream is a temporary that closes at the end of the statement, so the whole image is
        // on disk before a test opens it.
        std::ofstream(root() / "city maps" / "Zawty.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
        std::ofstream(root() / "city maps" / "Broken.png") << "not an image";
        std::ofstream(root() / "cities" / "Zawty.json") << R"({"heights": [1, 2]})";
        std::ofstream(root() / "cities" / "Broken.json") << R"({"heights": [1, 2)";
        // These two lie beside the assets root, where ../secret would lead. Because the files
        // exist, a refusal must come from the name itself and not from a failed search.
        std::ofstream(folder.path() / "secret.json") << "{}";
        std::ofstream(folder.path() / "secret.png") << "";
    }
    fs::path root() const { return folder.path() / "assets"; }

    test::TempFolder folder;
};

TEST_F(AssetsTest, LoadsImagesAndDocumentsByName) {
    Assets assets(root());
    Image map;
    std::string error;
    // Names carry no extension: the same "Zawty" style of name leads to a .png here and to a .json
    // below.
    ASSERT_TRUE(assets.loadImage("city maps/Zawty", map, error)) << error;
    EXPECT_EQ(map.width, 2);
    EXPECT_EQ(map.pixel(1, 0), (Color32{0, 128, 255, 255}));

    rapidjson::Document doc;
    ASSERT_TRUE(assets.loadJson("cities/Zawty", doc, error)) << error;
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["heights"][1].GetInt(), 2);
}

TEST_F(AssetsTest, DeeplyNestedDocumentLoadsWithoutExhaustingTheStack) {
    // A parser that calls itself for each bracket would need 200000 nested calls for this file, so
    // it loads only if the nesting is not kept on the call stack.
    const int depth = 200000;
    std::ofstream(root() / "cities" / "Deep.json")
        << std::string(depth, '[') + std::string(depth, ']');
    rapidjson::Document doc;
    std::string error;
    EXPECT_TRUE(Assets(root()).loadJson("cities/Deep", doc, error)) << error;
}

struct Refusal {
    const char* name;
    bool image;
    const char* says;
};

// AssetsTest is already a test fixture, so only the parameter interface is added, and SetUp still
// prepares the folder for each row.
class AssetsRefusal : public AssetsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AssetsRefusal, SaysWhy) {
    const auto c = GetParam();
    Assets assets(root());
    std::string error;
    bool loaded = false;
    if (c.image) {
        Image image;
        loaded = assets.loadImage(c.name, image, error);
    } else {
        rapidjson::Document doc;
        loaded = assets.loadJson(c.name, doc, error);
    }
    EXPECT_FALSE(loaded);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
}

// The names that leave the root do so in three ways: at once, from inside a subfolder, and as an
// absolute path, which would replace the root when joined to it. The empty name is refused as
// well.
INSTANTIATE_TEST_SUITE_P(
    Names, AssetsRefusal,
    ::testing::Values(Refusal{"city maps/Memphis", true, "\"city maps/Memphis\" is missing"},
                      Refusal{"cities/Memphis", false, "\"cities/Memphis\" is missing"},
                      Refusal{"city maps/Broken", true, "is not a PNG image"},
                      Refusal{"cities/Broken", false, "\"cities/Broken\" is not JSON"},
                      Refusal{"cities/Folder", false, "\"cities/Folder\" cannot be read"},
                      Refusal{"../secret", false, "no document may be named \"../secret\""},
                      Refusal{"../secret", true, "no image may be named \"../secret\""},
                      Refusal{"cities/../../secret", false, "no document may be named"},
                      Refusal{"/etc/hostname", false, "no document may be named"},
                      Refusal{"", true, "no image may be named"}));

TEST_F(AssetsTest, NameWithANulByteIsRefused) {
    std::string error;
    rapidjson::Document doc;
    // The 15 characters are the 12 of cities/Zawty, the nul and the two after it. Cut at the nul,
    // the name would be that of a document that exists, so a success here would mean that the rest
    // had been dropped.
    EXPECT_FALSE(Assets(root()).loadJson(std::string("cities/Zawty\0.x", 15), doc, error));
    EXPECT_NE(error.find("no document may be named"), std::string::npos) << error;
}

}  // namespace
}  // namespace nc::platform
