#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "campaign/flow_fixture.hpp"
#include "campaign/save_load.hpp"
#include "driver.hpp"
#include "platform/atomic_file.hpp"
#include "save/save_document_holds.hpp"
#include "save/save_file_document.hpp"

namespace nc::test {
namespace {

// A year of the fixture city, the same taps on the same days: a tax collector hired (whose
// extra gold is the game's random draw), houses and a farm placed, the brickyard's queue filled
// and its bricks collected, an extra tax asked for and a household's taxes collected, while the
// calendar rolls the months, the quarters and the year over production, households and taxes.
constexpr const char* yearOfPlay = R"(
seed 9
call ConstructionScript.openCityHallPanel
call ConstructionScript.openAdvisorPanel 0
call ConstructionScript.selectAdvisor 4
call ConstructionScript.confirmAdvisor
call ConstructionScript.closeSpecialPanels
tick 25
place "Hut" 35 28
place "Hut" 52 24
tick 40
tap "62 34"
call ConstructionScript.addProdMaterials
call ConstructionScript.closeBldPanel
tick 60
place "Grain farm" 56 38
call ConstructionScript.extraTax
tick 205
collect "62 34"
collect "49 24"
tick 30
)";

class SaveRoundTripYear : public FlowTest {
  protected:
    // Plays `script` on the running game through the headless driver.
    void play(const std::string& script) {
        std::ostringstream out;
        std::ostringstream err;
        headless::DriverOptions options;
        options.dataFolder = folder.path();
        options.scene = scene.get();
        headless::Driver driver(options, out, err);
        std::istringstream in(script);
        ASSERT_EQ(driver.run(in), headless::Driver::finished) << err.str();
    }

    std::string document() {
        std::string text;
        std::string error;
        EXPECT_TRUE(writeSaveDocument(currentSaveData(), text, error)) << error;
        return text;
    }
};

// A game saved and loaded into a second one plays on as the first: after a year of the same
// seed and the same taps both save the same document, so nothing that the year depends on is
// lost between a save and a load.
TEST_F(SaveRoundTripYear, ALoadedGamePlaysAYearAsTheGameThatSavedIt) {
    std::string city;
    std::string error;
    ASSERT_TRUE(platform::readWholeFile(
        std::filesystem::path(NILECREST_TEST_DATA_DIR) / "fixture-city.nc", city, error))
        << error;
    play(city);
    const auto file = saveFile("Abdju", GlobalScript::currentSave);
    std::string saved;
    ASSERT_TRUE(platform::readWholeFile(file, saved, error)) << error;
    ASSERT_EQ(document(), saved);
    const int savedDays = TimeScript::r->totalDays;

    play(yearOfPlay);
    const std::string played = document();
    EXPECT_EQ(TimeScript::r->totalDays, savedDays + 360);

    // The year's saves wrote over the file; the second game starts from the one of the save.
    ASSERT_TRUE(platform::writeFileAtomically(file, saved, error)) << error;
    restart();
    ASSERT_EQ(scene->log().lines().back(),
              "Loaded '" + file.filename().string() + "' successfully");
    ASSERT_EQ(document(), saved);

    play(yearOfPlay);
    const std::string replayed = document();
    EXPECT_TRUE(documentHolds(replayed, played));
    EXPECT_TRUE(replayed == played);
}

}  // namespace
}  // namespace nc::test
