/*
 * Checks the panel that describes a deposit or the great project. A kind name goes in, and the
 * text, the sound and the remembered kind come out. Great project texts also depend on the
 * delivered progress, the city name and the tutorial step. The later tests cover how the panel
 * shares the screen with the building menu and the details panel, what an unknown kind does, and
 * the tap that opens it.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/resource_local_script.hpp"
#include "economy_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

class DepositPanelTest : public test::EconomyTest {
  protected:
    // Clears the sounds first, so that a test sees only those of this call. The returned reference
    // is to the live panel and therefore shows the result of later calls too.
    const ResourcePanelView& show(const std::string& kind) {
        SoundScript::r->played.clear();
        cs().displayResourcePanel(kind);
        return cs().resourcePanel;
    }
    // Needs at least one played sound, since the last element of an empty list is undefined.
    const std::string& lastSound() { return SoundScript::r->played.back(); }
    // Sets the number of blocks and the progress before the container is rebuilt and updated, so
    // that both calls work from the new figures.
    void projectOf(int blocks, int delivered) {
        cs().cityScene.greatProjectBlocks.assign(static_cast<std::size_t>(blocks), {});
        items().greatProjProgress = static_cast<std::uint8_t>(delivered);
        GlobalScript::r->buildGreatProjectContainer();
        GlobalScript::r->updateGreatProject(true);
    }
};

TEST_F(DepositPanelTest, EachDepositDescribesWhatMayBeBuiltOnIt) {
    struct Case {
        const char* kind;
        const char* text;
        const char* sound;
    };
    const Case cases[] = {
        {"fertile",
         "<b>Fertile land</b>\n<size=32>\nThis rich piece of land is perfect for a farm, linnen "
         "plantation, or pottery weavery",
         "playBirds"},
        {"stone",
         "<b>Stone deposit</b>\n<size=32>\nDurable stone can be extracted from this location by "
         "workers from a quarry",
         "playBirds"},
        {"fish",
         "<b>Fish shoal</b>\n<size=32>\nThe sea is teeming with life here, an ideal location for a "
         "fishery",
         "playOcean"},
        {"forest",
         "<b>Forest</b>\n<size=32>\nA lumber mill would be able to produce plenty of useful clay "
         "here",
         "playBirds"},
        {"copper",
         "<b>Copper deposit</b>\n<size=32>\nThe copper ore found here can be extracted by workers "
         "from a copper mine",
         "playBirds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto& panel = show(c.kind);
        EXPECT_TRUE(panel.shown);
        EXPECT_EQ(panel.text, c.text);
        EXPECT_EQ(lastSound(), c.sound);
        EXPECT_EQ(cs().resourceOnDisplay, c.kind);
    }
}

TEST_F(DepositPanelTest, TheGreatProjectShowsHowFarItHasRisen) {
    // The share is counted against one block fewer than the project has: 2 of 4 is 50%.
    projectOf(5, 2);
    const auto& panel = show("greatProj");
    EXPECT_EQ(panel.text,
              "<b>Great project</b>\n<size=30>\nThis great project is  50%  complete."
              "\nUse construction camps to complete it.");
    EXPECT_EQ(lastSound(), "playGreatProjClick");

    // The city scene's name for the site, in a named project's city.
    GlobalScript::r->currentEpisode().cityName = "Abdju sandbox";
    // One of eight is 12.5%, which the text shows as 12.
    projectOf(9, 1);
    // This longer name opens the same panel but is remembered under the short one.
    show("greatProject");
    EXPECT_EQ(panel.text,
              "<size=30>Great project</size>\n<b>Temple of Orakhet I</b>\n<size=30>\n"
              "This great project is  12%  complete.\nUse construction camps to "
              "complete it.");
    EXPECT_EQ(cs().resourceOnDisplay, "greatProj");

    // Eight of eight completes the project, which drops the hint about construction camps and
    // changes the sound.
    projectOf(9, 8);
    show("greatProj");
    EXPECT_EQ(panel.text,
              "<size=30>Great project</size>\n<b>Temple of Orakhet I</b>\n<size=30>\n"
              "This great project is  100%  complete!");
    EXPECT_EQ(lastSound(), "playMysticalBells");
}

TEST_F(DepositPanelTest, TheTutorialPromisesItsProjectForLater) {
    projectOf(3, 0);
    auto& tutorial = *TutorialScript::r;
    tutorial.tutorialActive = true;
    // Step 15 still puts the project off until later; from step 16 the usual hint appears.
    tutorial.currentStep = 15;
    EXPECT_EQ(show("greatProj").text,
              "<b>Great project</b>\n<size=30>\nThis great project is  0%  "
              "complete.\nYou will build this later in the tutorial.");
    tutorial.currentStep = 16;
    EXPECT_NE(show("greatProj").text.find("Use construction camps"), std::string::npos);
}

TEST_F(DepositPanelTest, ItTakesThePlaceOfTheMenuAndTheDetailsPanel) {
    // The sound of opening the menu is cleared by the helper, so the list below holds just the
    // closing of the menu and the deposit's own sound.
    cs().openBldCatPanel();
    show("fish");
    EXPECT_FALSE(cs().bldCatPanel.shown);
    EXPECT_EQ(SoundScript::r->played, (std::vector<std::string>{"playClosePanel", "playOcean"}));

    cs().currentLb = stand(bld::hut, 5, 5);
    cs().displayBldPanel();
    show("stone");
    EXPECT_FALSE(cs().bldPanel.shown || cs().bldInd.shown);
    EXPECT_TRUE(cs().resourcePanel.shown);

    cs().currentLb = cs().placedLbs[0];
    cs().displayBldPanel();  // and the details panel takes its place in turn
    EXPECT_FALSE(cs().resourcePanel.shown);
}

TEST_F(DepositPanelTest, AnUnknownKindShowsNothingAndSaysSo) {
    cs().openBldCatPanel();
    // An unknown kind is turned down before anything changes: the menu stays open, no sound plays
    // and the log names the kind.
    show("sand");
    EXPECT_FALSE(cs().resourcePanel.shown);
    EXPECT_TRUE(cs().bldCatPanel.shown);
    EXPECT_TRUE(SoundScript::r->played.empty());
    EXPECT_EQ(Scene::r->log().lines().back(),
              "displayResourcePanel: there is no deposit kind \"sand\"");
}

TEST_F(DepositPanelTest, ATapOnADepositOpensIt) {
    ResourceLocalScript handler("copper");
    // A tap is a press followed by a release on the same handler, which passes on the kind it was
    // built with.
    handler.press();
    handler.release();
    EXPECT_TRUE(cs().resourcePanel.shown);
    EXPECT_EQ(cs().resourceOnDisplay, "copper");
}

}  // namespace
}  // namespace nc
