/*
 * Tests the tool that paints named tile colours into a map picture. A test picks a colour with
 * setTileType, applies it with paint at a world point, and reads the result from the painter's
 * fields, the picture or the newest log line. SetUp gives every test a reset picture and an empty
 * log, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "city/grid.hpp"
#include "city/registration_script.hpp"
#include "platform/atomic_file.hpp"
#include "platform/services.hpp"
#include "scene_fixture.hpp"

namespace nc::test {

namespace {

class RegistrationScriptTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        painter.resetImg();
        platform::Services::r->log().clear();
    }
    // Needs at least one logged line, because back() on an empty list is undefined.
    const std::string& lastLine() const { return platform::Services::r->log().lines().back(); }

    RegistrationScript painter;
};

TEST_F(RegistrationScriptTest, PaintsTheTileUnderAPointAndSaysWhich) {
    ASSERT_TRUE(painter.setTileType("water"));
    // Fractions are dropped, not rounded: 3.7 lands on tile 3, and the check on pixel (4, 4) shows
    // its neighbour untouched.
    EXPECT_TRUE(painter.paint(3.7f, 4.2f));
    EXPECT_EQ(lastLine(), "set x3 z4 as water");
    EXPECT_EQ(painter.img.pixel(3, 4).r, waterCol.r);
    EXPECT_EQ(painter.img.pixel(4, 4).r, wet1Col.r);

    // -0.5 must miss although a plain integer cast would turn it into tile 0, and 100.0 is already
    // outside.
    for (const auto& [x, z] : {std::pair{-0.5f, 3.0f}, {100.0f, 3.0f}, {3.0f, 100.5f}}) {
        EXPECT_FALSE(painter.paint(x, z)) << x << " " << z;
        EXPECT_EQ(lastLine(), "Hit nothing!");
    }
}

TEST_F(RegistrationScriptTest, KnowsEachPaintByItsName) {
    const std::pair<const char*, Color32> paints[] = {
        {"wet0", wet0Col},       {"wet1", wet1Col},    {"wet2", wet2Col},     {"water", waterCol},
        {"nothing", nothingCol}, {"marble", stoneCol}, {"copper", copperCol}, {"block", blockCol}};
    for (const auto& [name, colour] : paints) {
        ASSERT_TRUE(painter.setTileType(name)) << name;
        EXPECT_EQ(painter.currentCol.r, colour.r) << name;
        EXPECT_EQ(painter.currentColName, name);
    }
    // A refused name leaves the previous choice in force.
    EXPECT_FALSE(painter.setTileType("stone"));
    EXPECT_EQ(painter.currentColName, "block");
}

TEST_F(RegistrationScriptTest, StartsOverTheMiddleOfTheMapAndNeverNarrowsToNothing) {
    // A value other than the start size, so the later check proves that opening resets it.
    painter.orthoSize = 7;
    painter.startEndReg();
    EXPECT_TRUE(painter.registrationOn);
    EXPECT_EQ(painter.camX, 50);
    EXPECT_EQ(painter.camZ, 50);
    EXPECT_EQ(painter.orthoSize, RegistrationScript::startOrthoSize);
    painter.widen(-100);
    EXPECT_EQ(painter.orthoSize, 1);
    painter.startEndReg();
    EXPECT_FALSE(painter.registrationOn);
}

TEST_F(RegistrationScriptTest, SavesThePictureUnderItsOwnNameOnly) {
    painter.setTileType("copper");
    painter.paint(10, 20);
    painter.imgName = "Somewhere";
    std::string error;
    ASSERT_TRUE(painter.saveImg(folder.path(), error)) << error;
    std::string bytes;
    ASSERT_TRUE(platform::readWholeFile(folder.path() / "Somewhere.png", bytes, error));
    platform::Image saved;
    ASSERT_TRUE(platform::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                    bytes.size(), saved, error));
    EXPECT_EQ(saved.rgba, painter.img.rgba);

    // This name would resolve to the parent folder, so both the result and the disk are checked.
    painter.imgName = "../outside";
    EXPECT_FALSE(painter.saveImg(folder.path(), error));
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside.png"));
}

}  // namespace

}  // namespace nc::test
