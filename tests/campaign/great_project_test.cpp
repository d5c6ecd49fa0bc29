/*
 * Follows a city's great project from its first block to the finished monument. Entering a city
 * gives the block places, from which the project container is built, and units in the store then
 * decide the percentage, the blocks shown and the tiles taken. Units arrive in two ways:
 * changeGreatProjProgress delivers them with animation, reward and message, while setting the
 * stored number and calling updateGreatProject(true) shows the state at once, as after loading.
 */
#include <string>
#include <utility>
#include <vector>

#include "campaign/global_script.hpp"
#include "campaign/great_project.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// An episode played in a real city, its project's blocks taken from the city's scene.
class GreatProjectTest : public test::SceneTest {
  protected:
    // The city's name picks the scene, while cityName goes into the episode and decides the
    // project's title. The two can differ, as with a sandbox. The container is built last because
    // it needs the city's scene and the episode.
    void enter(const std::string& city, const std::string& cityName) {
        ASSERT_TRUE(ConstructionScript::r->enterCity(city));
        auto& campaign = GlobalScript::r->currentCampaign;
        campaign.episodes.assign(1, Episode{});
        campaign.episodes[0].cityName = cityName;
        campaign.episodes[0].goals = {Goal(GoalType::greatProjProg, 100, "Great project  100%")};
        ASSERT_TRUE(global().buildGreatProjectContainer());
        global().canBuildGreatProject = true;
    }
    // A project of `n` blocks, whatever the city's scene holds.
    void blocks(int n) {
        auto& scene = ConstructionScript::r->cityScene;
        scene.greatProjectBlocks.assign(static_cast<std::size_t>(n), {{1, 2, 3}, {1, 1, 1}});
        // The container keeps its own block views, so it has to be rebuilt after the scene's list
        // changes.
        ASSERT_TRUE(global().buildGreatProjectContainer());
    }

    GlobalScript& global() { return *GlobalScript::r; }
    Items& items() { return InventoryScript::r->items; }
    std::vector<GreatProjectBlockView>& shown() { return global().greatProjectContainer.blocks; }
    int shownBlocks() {
        int n = 0;
        for (const auto& b : shown()) {
            n += b.shown;
        }
        return n;
    }
    bool occupied(int x, int z) {
        // Both marks have to be set for a tile to count as taken, and a position without a tile
        // counts as free.
        const Tile* t = ConstructionScript::r->tileAt(x, z);
        return t && t->hasRoad && t->building;
    }
};

TEST_F(GreatProjectTest, ThePercentageFollowsTheUnitsAndHalvesRoundToEven) {
    enter("Abdju", "Abdju");
    struct Case {
        int blocks;
        int units;
        int percent;
        int shownBlocks;
        bool complete;
    };
    // The first block stands from the start, so n blocks need n - 1 units and units + 1 blocks are
    // shown. With 9 blocks, 1 unit is 12.5 and gives 12, 3 units are 37.5 and give 38, and 5 are
    // 62.5 and give 62. A single block needs no units and is complete at 0.
    for (const auto& c : std::vector<Case>{{5, 0, 0, 1, false},
                                           {5, 1, 25, 2, false},
                                           {5, 2, 50, 3, false},
                                           {5, 4, 100, 5, true},
                                           {9, 1, 12, 2, false},
                                           {9, 3, 38, 4, false},
                                           {9, 5, 62, 6, false},
                                           {1, 0, 100, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.blocks) + " blocks, " + std::to_string(c.units));
        blocks(c.blocks);
        items().greatProjProgress = static_cast<std::uint8_t>(c.units);
        global().updateGreatProject(true);
        EXPECT_EQ(global().greatProjProg, c.percent);
        EXPECT_EQ(shownBlocks(), c.shownBlocks);
        EXPECT_EQ(global().greatProjectComplete, c.complete);
    }
}

TEST_F(GreatProjectTest, ADeliveredUnitRaisesItsBlockOutOfTheGroundInTwoSeconds) {
    enter("Abdju", "Abdju");
    ASSERT_EQ(shown().size(), 9u);
    EXPECT_TRUE(shown()[0].shown);
    EXPECT_FALSE(shown()[1].shown);
    // The resting place is copied before the delivery, as the fixed point for measuring the rise.
    const Vec3 rest = shown()[1].restPosition;
    InventoryScript::r->changeGreatProjProgress(1);
    EXPECT_TRUE(shown()[1].shown);
    // The block starts 3 below its resting place. Halfway through the two seconds it has risen
    // 1.5, with a small tolerance for the frame steps.
    EXPECT_FLOAT_EQ(shown()[1].position.y, rest.y - 3);
    scene->advance(1);
    EXPECT_NEAR(shown()[1].position.y, rest.y - 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(shown()[1].position.x, rest.x);
    // The total is now 2.5 seconds, past the end of the movement, so the position must match
    // exactly.
    scene->advance(1.5);
    EXPECT_EQ(shown()[1].position, rest);
    EXPECT_EQ(global().greatProjProg, 12);
    // A delivery also measures the goals again, without waiting for the month to roll.
    EXPECT_EQ(global().currentEpisode().goals[0].current, 12);
}

TEST_F(GreatProjectTest, TheLastUnitCompletesAbdjusTempleOnItsTilesWithADelayedMessage) {
    enter("Abdju", "Abdju sandbox");
    // Seven of the eight units are set without a delivery, so the single unit below is the one
    // that completes the temple.
    items().greatProjProgress = 7;
    global().updateGreatProject(true);
    EXPECT_FALSE(occupied(18, 20));
    items().authority = 20;
    InventoryScript::r->changeGreatProjProgress(1);

    EXPECT_TRUE(global().greatProjectComplete);
    EXPECT_FALSE(global().canBuildGreatProject);
    EXPECT_EQ(global().greatProjProg, 100);
    EXPECT_EQ(items().authority, 30);
    // The tiles form a stepped line: along x 18 up to z 23, across to x 25, down to z 15, across
    // to x 27 and down to z 12. The tile at 26, 12 lies just beside its end and must stay free.
    const std::vector<std::pair<int, int>> monument = {
        {18, 20}, {18, 21}, {18, 22}, {18, 23}, {19, 23}, {20, 23}, {21, 23}, {22, 23},
        {23, 23}, {24, 23}, {25, 23}, {25, 22}, {25, 21}, {25, 20}, {25, 19}, {25, 18},
        {25, 17}, {25, 16}, {25, 15}, {26, 15}, {27, 15}, {27, 14}, {27, 13}, {27, 12}};
    for (const auto& [x, z] : monument) {
        EXPECT_TRUE(occupied(x, z)) << x << " " << z;
    }
    EXPECT_FALSE(occupied(26, 12));

    ASSERT_EQ(UIScript::r->messages.size(), 1u);
    const auto& card = UIScript::r->messages[0];
    EXPECT_EQ(card.title, "Temple of Orakhet I complete!");
    EXPECT_EQ(card.message,
              "The people rejoice on this splendid day because you have completed a truly great "
              "project in the city!");
    EXPECT_EQ(card.effect, std::string("+10 authority <sprite=9>\n") +
                               StandardColors::r->lightGreyTxt + "20  >>  30");
    // The card is in the list at once but is shown only after a delay, which 2.5 seconds covers.
    EXPECT_FALSE(card.shown);
    scene->advance(2.5);
    EXPECT_TRUE(UIScript::r->messages[0].shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playGreatProjComplete");

    EXPECT_EQ(global().episodeGoals.status,
              "100%   " + std::string(StandardColors::r->goodGreenTxt) + "o</color>\n");
    EXPECT_TRUE(global().epDone);
}

TEST_F(GreatProjectTest, AUnitAfterCompletionIsRefusedAndChangesNothing) {
    enter("Abdju", "Abdju");
    items().greatProjProgress = 8;
    global().updateGreatProject(true);
    const int authority = items().authority;
    // Cleared by hand as a probe: the goal stands at 100 percent, so a new measurement would set
    // it to true again.
    global().epDone = false;
    global().testGreatProj();
    EXPECT_EQ(UIScript::r->infoBoxView.text, "Great project already complete!");
    EXPECT_EQ(items().authority, authority);
    EXPECT_EQ(global().greatProjProg, 100);
    EXPECT_TRUE(UIScript::r->messages.empty());
    EXPECT_FALSE(global().epDone);  // the goals were not measured again
}

TEST_F(GreatProjectTest, LoadingACompleteProjectShowsItAtOnceWithoutReward) {
    enter("Abdju", "Abdju");
    items().greatProjProgress = 8;
    const int authority = items().authority;
    global().updateGreatProject(true);
    EXPECT_EQ(shownBlocks(), 9);
    for (const auto& b : shown()) {
        EXPECT_EQ(b.position, b.restPosition);
    }
    // Loading must not start any movement, since every block already stands at its resting place.
    EXPECT_EQ(scene->scheduler().activeTweens(), 0u);
    EXPECT_TRUE(global().greatProjectComplete);
    EXPECT_FALSE(global().canBuildGreatProject);
    // The monument's tiles are taken on loading too, not only when the last unit is delivered.
    EXPECT_TRUE(occupied(27, 12));
    EXPECT_EQ(items().authority, authority);
    EXPECT_TRUE(UIScript::r->messages.empty());
    EXPECT_EQ(UIScript::r->infoBoxView.count, 0);
}

TEST_F(GreatProjectTest, MenNefersStreetClosesWithTheFirstUnitAndTheTempleTakesItsRow) {
    enter("Men-nefer", "Men-nefer");
    ASSERT_EQ(shown().size(), 9u);
    for (int x = 40; x <= 43; ++x) {
        EXPECT_FALSE(occupied(x, 28));
    }
    InventoryScript::r->changeGreatProjProgress(1);
    for (int x = 40; x <= 43; ++x) {
        EXPECT_TRUE(occupied(x, 28)) << x;
    }
    EXPECT_FALSE(occupied(35, 23));
    // Seven more units in one call bring the total to 1 + 7 = 8, which completes the nine blocks.
    // Only then is the temple's row at x 35 taken, from z 23 to 33.
    InventoryScript::r->changeGreatProjProgress(7);
    for (int z = 23; z <= 33; ++z) {
        EXPECT_TRUE(occupied(35, z)) << z;
    }
    EXPECT_FALSE(occupied(35, 34));
    EXPECT_EQ(UIScript::r->messages.at(0).title, "Temple of Ptah complete!");
}

TEST_F(GreatProjectTest, ACityWithoutAProjectHasNothingToUpdate) {
    // The city is entered directly because the enter helper insists on a project that can be
    // built.
    ASSERT_TRUE(ConstructionScript::r->enterCity("Abu"));
    EXPECT_FALSE(global().buildGreatProjectContainer());
    InventoryScript::r->changeGreatProjProgress(1);
    // Having no blocks is not the same as having one: a single block counts as 100 percent, while
    // no project stays at 0 and is never complete.
    EXPECT_EQ(global().greatProjProg, 0);
    EXPECT_FALSE(global().greatProjectComplete);
}

// The sandbox ending makes no difference to the title, and a city without an entry gets the
// general bold title. The lookup needs only the name, so no scene is set up.
TEST(GreatProjectTitle, EachCityAndItsSandboxHaveTheirTitle) {
    EXPECT_EQ(greatProjectTitle("Zawty"), "Grand Temple");
    EXPECT_EQ(greatProjectTitle("Lahun sandbox"), "Pyramid of Tawenre II");
    EXPECT_EQ(greatProjectTitle("Kher Neter"), "Pyramid of Abenu");
    EXPECT_EQ(greatProjectTitle("Waset sandbox"), "Temples of Waset");
    EXPECT_EQ(greatProjectTitle("Qoseir"), "<b>Great project</b>");
}

}  // namespace
}  // namespace nc
