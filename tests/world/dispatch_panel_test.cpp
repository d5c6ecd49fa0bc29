/*
 * Checks the panel from which the player sends the army out. Opening it with displayDispatchPanel
 * picks the enemy city and battle type and pauses the game; cancelDispatch undoes that, while
 * dispatch fixes the battle month, charges authority and saves. The tests work on Kharga, city 5,
 * and share the conflict data, the store and the clock, so a loop that does not start afresh has
 * to put back what a pass has changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "presentation/sound_script.hpp"
#include "war_fixture.hpp"

namespace nc::test {
namespace {

using DispatchPanelTest = WarTest;

const std::string mediumGrey = "<color=#877D73>";
const std::string lightGrey = "<color=#A0968C>";

TEST_F(DispatchPanelTest, RefusesWithoutSoldiersOrAuthority) {
    struct Case {
        int axemen, archers, authority;
        const char* refusal;
    };
    // One soldier of either kind is enough to get past the first check. Authority 3 falls just
    // short of the 4 a march costs, and a negative amount is refused in the same way.
    const Case cases[] = {
        {0, 0, 20, "No soldiers available!"},
        {0, 1, 3, "Not enough authority!"},
        {1, 0, -5, "Not enough authority!"},
    };
    world().openCityPanel(5);
    for (const auto& c : cases) {
        items().axemen = static_cast<std::int16_t>(c.axemen);
        items().archers = static_cast<std::int16_t>(c.archers);
        items().authority = static_cast<std::int16_t>(c.authority);
        world().displayDispatchPanel(1);
        EXPECT_EQ(UIScript::r->infoBoxView.text, c.refusal);
        EXPECT_FALSE(world().dispatchPanel.shown);
        // The target is chosen only once the checks are passed, so it stays at 99, meaning none.
        EXPECT_EQ(conflict().enemyCity, 99);
    }
}

TEST_F(DispatchPanelTest, NamesTheAttackByTheTargetsKind) {
    struct Case {
        std::uint8_t type;
        int asked;
        int battleType;
        const char* words;
        bool choice;
    };
    // The asked value counts only for a type 3 city, where 1 is conquest and 0 a raid. For types 2
    // and 4 the city decides: a rebellion gives battle type 2 although 1 was asked, and an
    // overlord gives 3 although 0 was asked.
    const Case cases[] = {
        {3, 1, 1, "Conquer ", true},
        {3, 0, 0, "Raid ", true},
        {2, 1, 2, "Quell rebellion in ", false},
        {4, 0, 3, "Break free from ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        City& kharga = cityAt(5);
        kharga.type = c.type;
        kharga.defenses = 2;
        kharga.axemen = 3;
        kharga.archers = 1;
        world().openCityPanel(5);
        world().displayDispatchPanel(c.asked);
        EXPECT_TRUE(world().dispatchPanel.shown);
        EXPECT_EQ(conflict().enemyCity, 5);
        EXPECT_EQ(world().tempType, c.battleType);
        EXPECT_EQ(world().dispatchPanel.typeChoiceShown, c.choice);
        EXPECT_EQ(world().dispatchPanel.headline,
                  c.words + std::string("Kharga") + mediumGrey + "\n<size=30>" + lightGrey +
                      "They have    2 <sprite=12>   3 <sprite=10>   1 <sprite=11>");
        EXPECT_EQ(world().dispatchPanel.forces,
                  "You have    4 <sprite=10>   2 <sprite=11>\n<size=28>" + lightGrey +
                      "The army would arrive in 3 -6 months");
        // Frees the target and the clock again, as the next case opens the panel without a new
        // SetUp.
        world().cancelDispatch();
    }
}

TEST_F(DispatchPanelTest, SwitchingBetweenRaidAndConquestKeepsThePlayersPause) {
    TimeScript::r->play = true;
    world().openCityPanel(5);
    world().displayDispatchPanel(1);
    EXPECT_FALSE(TimeScript::r->play);
    // The game is already paused by the first opening. If this second one stored the pause as the
    // player's own choice, cancelling would leave the game stopped.
    world().displayDispatchPanel(0);
    EXPECT_EQ(world().tempType, 0);
    world().cancelDispatch();
    EXPECT_TRUE(TimeScript::r->play);
    EXPECT_FALSE(TimeScript::r->forced);
    EXPECT_FALSE(world().dispatchPanel.shown);
    EXPECT_EQ(conflict().enemyCity, 99);
}

TEST_F(DispatchPanelTest, DispatchMarchesTheArmyAndSaves) {
    TimeScript::r->play = true;
    world().openCityPanel(5);
    world().cityInterFrame.shown = true;
    world().displayDispatchPanel(1);
    // Any earlier save is removed, so the file found below must come from dispatch.
    std::filesystem::remove(saveFile("Abdju", GlobalScript::currentSave));
    world().dispatch();

    EXPECT_GE(conflict().battleMonth, 33);
    EXPECT_LE(conflict().battleMonth, 35);
    EXPECT_FALSE(conflict().armyHome);
    EXPECT_EQ(conflict().battleType, 1);
    EXPECT_EQ(conflict().enemyCity, 5);
    EXPECT_FALSE(world().dispatchPanel.shown);
    EXPECT_FALSE(world().cityInterFrame.shown);
    EXPECT_EQ(items().authority, 16);
    EXPECT_EQ(UIScript::r->announcementView.text, "Army is marching!");
    EXPECT_EQ(SoundScript::r->played.back(), "playDispatch");
    EXPECT_TRUE(TimeScript::r->play);
    EXPECT_TRUE(std::filesystem::exists(saveFile("Abdju", GlobalScript::currentSave)));
    // The soldiers stay in the store until the battle.
    EXPECT_EQ(items().axemen, 4);
}

TEST_F(DispatchPanelTest, MarchesTakeThreeToFiveMonths) {
    std::set<int> months;
    for (int i = 0; i < 60; ++i) {
        // Brings the army home and clears the target, since the march of the last pass is still
        // under way.
        conflict() = ConflictData{};
        world().openCityPanel(5);
        world().displayDispatchPanel(0);
        world().dispatch();
        // The clock stands at month 30, so a battle in month 33 counts as a march of 3.
        months.insert(conflict().battleMonth - 30);
        // Refilled so that authority spent on one march cannot get a later one refused.
        items().authority = 20;
    }
    EXPECT_EQ(months, (std::set<int>{3, 4, 5}));
}

}  // namespace
}  // namespace nc::test
