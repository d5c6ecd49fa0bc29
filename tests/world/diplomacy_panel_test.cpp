/*
 * Checks what the interaction panel says and which buttons it offers when the player opens
 * "attack" or "giftDemand" on a city. A test sets the city's type and the shared conflictData,
 * calls openInterraction, then compares the panel's whole text and the shown flags. The same panel
 * view serves each kind of interaction, so an opening has to hide what an earlier one left
 * visible. The wording depends on the city's type, on where the armies are and on the campaign.
 */
#include <gtest/gtest.h>

#include <string>

#include "diplomacy_fixture.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {
namespace {

using test::lightGrey;

const std::string red = "<color=#CD6868>";

class DiplomacyPanelTest : public test::DiplomacyTest {
  protected:
    const CityInterPanelView& panel() { return world().cityInterPanel; }
};

TEST_F(DiplomacyPanelTest, TheAttackTextSaysWhatIsPossible) {
    struct Case {
        // As the texts below show, type 1 is an Egyptian city at peace, 2 one in rebellion, 3 one
        // that can be conquered and 4 an overlord.
        std::uint8_t type;
        // 99 stands for no enemy city, and likewise for no battle type.
        std::uint8_t enemyCity;
        std::uint8_t battleType;
        bool armyHome;
        bool overlordElsewhere;
        std::string text;
        const char* button;  // none when hidden
    };
    const std::string head = "<b>Attack</b>\n<size=32>" + lightGrey;
    // The state of the armies outranks the city's type: the first, second and last rows use type
    // 3, which could otherwise be conquered. The last row has the army at home, so the march
    // towards Gebtu is a hostile one, told apart by battle type 4.
    const Case cases[] = {
        {3, gebtu, 1, false, false, "Your army is already marching towards Gebtu!", nullptr},
        {3, 3, 1, false, false, "The army is already away on campaign!", nullptr},
        {3, 99, 99, true, true, "You must be part of the kingdom in order to attack another city!",
         nullptr},
        {2, 99, 99, true, false, red + "-4 <sprite=9></color>\n\nQuell the rebellion in Gebtu",
         "<size=37>Quell rebellion!"},
        {1, 99, 99, true, false, "You can only attack an Egyptian city if it is rebelling!",
         nullptr},
        {3, 99, 99, true, false, red + "-4 <sprite=9></color>\n\nConquer Gebtu for Egypt!",
         "<size=37>Attack!"},
        {97, 99, 99, true, false, "", nullptr},
        {3, gebtu, 4, true, false,
         "We cannot attack now, a hostile army is marching towards our city!", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        cityAt(gebtu).type = c.type;
        // An overlord in any city, here number 3, puts the player outside the kingdom and blocks
        // attacks on others. Type 1 takes that role away again.
        cityAt(3).type = c.overlordElsewhere ? 4 : 1;
        auto& conflict = world().conflictData;
        conflict.enemyCity = c.enemyCity;
        conflict.battleType = c.battleType;
        conflict.armyHome = c.armyHome;
        world().openInterraction("attack");
        EXPECT_EQ(panel().text, head + c.text);
        EXPECT_EQ(panel().attackButton.shown, c.button != nullptr);
        if (c.button) {
            EXPECT_EQ(panel().attackButton.label, c.button);
        }
        EXPECT_FALSE(panel().breakFreeButton.shown);
        EXPECT_FALSE(panel().giftButtonsShown);
        EXPECT_TRUE(world().cityInterFrame.shown);
    }
}

TEST_F(DiplomacyPanelTest, WasetLiberatesTheCitiesOfItsNorth) {
    // The fixture has already run SetUp once before the body starts, so it must run again for the
    // new campaign name to count.
    campaignName = "Waset campaign";
    SetUp();
    const std::string head =
        "<b>Attack</b>\n<size=32>" + lightGrey + red + "-4 <sprite=9></color>\n\n";
    int liberated = 0;
    for (const City& city : GlobalScript::r->currentCampaign.cities) {
        if (city.type != 3) {
            continue;
        }
        SCOPED_TRACE(city.name);
        world().openCityPanel(city.index);
        world().openInterraction("attack");
        // These three type 3 cities are "liberated"; the others of that type get the usual
        // conquest text.
        const bool held =
            city.name == "Khemenu" || city.name == "Men-nefer" || city.name == "Hutwaret";
        liberated += held;
        EXPECT_EQ(panel().text, head + (held ? "Liberate " + city.name + "!"
                                             : "Conquer " + city.name + " for Egypt!"));
    }
    // Without this count the loop would also pass if the campaign held none of the three cities,
    // or had given them another type.
    EXPECT_EQ(liberated, 3);
}

TEST_F(DiplomacyPanelTest, BreakingFreeFromAnOverlord) {
    struct Case {
        std::uint8_t enemyCity;
        std::uint8_t battleType;
        bool armyHome;
        const char* text;
        bool button;
    };
    // Same order as for an attack: a march towards Gebtu, an army away elsewhere, the offer
    // itself, then a hostile army (battle type 6) that blocks it. Only the third row shows the
    // button.
    const Case cases[] = {
        {gebtu, 3, false, "Your army is already maching towards Gebtu!", false},
        {99, 99, false, "The army is already away on campaign!", false},
        {99, 99, true,
         "-4 <sprite=9>\n\nBreak free from our barbaric overlord and rejoin the kingdom.\n\nThis "
         "will cause Gebtu to attack us for one conclusive battle.",
         true},
        {gebtu, 6, true, "We cannot do that now, a hostile army is marching towards our city!",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        cityAt(gebtu).type = 4;
        world().conflictData.enemyCity = c.enemyCity;
        world().conflictData.battleType = c.battleType;
        world().conflictData.armyHome = c.armyHome;
        world().openInterraction("attack");
        EXPECT_EQ(panel().text, "<b>Break free</b>\n<size=32>" + lightGrey + c.text);
        EXPECT_EQ(panel().breakFreeButton.shown, c.button);
        EXPECT_FALSE(panel().attackButton.shown);
    }
}

TEST_F(DiplomacyPanelTest, OpeningHidesWhatTheLastOpeningShowed) {
    world().openInterraction("giftDemand");
    ASSERT_TRUE(panel().giftButtonsShown);
    // Type 3 makes Gebtu a city that can be attacked, so the second opening has a button of its
    // own to show while it hides the gift buttons.
    cityAt(gebtu).type = 3;
    world().openInterraction("attack");
    EXPECT_TRUE(panel().attackButton.shown);
    EXPECT_FALSE(panel().giftButtonsShown);
    EXPECT_FALSE(panel().demandButtonsShown);
    world().openInterraction("giftDemand");
    EXPECT_FALSE(panel().attackButton.shown);
}

TEST_F(DiplomacyPanelTest, NoAttackInTheTutorial) {
    TutorialScript::r->tutorialActive = true;
    world().openInterraction("attack");
    EXPECT_EQ(ui().infoBoxView.text, "Can't do that in tutorial");
    EXPECT_EQ(ui().infoBoxView.xAdj, -20);
    // The refusal comes before the frame is opened, so the player sees just the info box.
    EXPECT_FALSE(world().cityInterFrame.shown);
}

}  // namespace
}  // namespace nc
