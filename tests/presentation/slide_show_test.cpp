/*
 * Runs a slide show on the scene clock and checks which sprite is up at given times. Showing it
 * puts up the first sprite and schedules the next step; hiding, showing again or destroying it
 * must cancel the step that is pending.
 */
#include "presentation/slide_show.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "scene_fixture.hpp"

namespace nc {
namespace {

class SlideShowTest : public test::SceneTest {
  protected:
    void SetUp() override {
        test::SceneTest::SetUp();
        show.sprites = {"a", "b", "c"};
    }
    // Declared in the derived fixture, so it is destroyed before the base fixture's members.
    SlideShowScript show;
};

TEST_F(SlideShowTest, ShowsOneSpriteEveryFourSecondsAndWraps) {
    show.onShown();
    EXPECT_EQ(show.shownSprite, "a");
    // The index names the sprite that comes next, so it is 1 while "a" is up and 0 while "c" is.
    EXPECT_EQ(show.currentSpriteIndex, 1);
    scene->advance(3.9);
    EXPECT_EQ(show.shownSprite, "a");
    scene->advance(0.1);
    EXPECT_EQ(show.shownSprite, "b");
    scene->advance(4);
    EXPECT_EQ(show.shownSprite, "c");
    EXPECT_EQ(show.currentSpriteIndex, 0);
    scene->advance(4);
    EXPECT_EQ(show.shownSprite, "a");
}

TEST_F(SlideShowTest, ShowingAgainStartsOverWithOneCycleOnly) {
    show.onShown();
    scene->advance(6);  // "b" since 4 s
    show.onShown();
    EXPECT_EQ(show.shownSprite, "a");
    // The clock stands at 9 s here; the new cycle's first step is due at 6 + 4 = 10 s.
    scene->advance(3);  // the old step at 8 s is gone
    EXPECT_EQ(show.shownSprite, "a");
    scene->advance(1);
    EXPECT_EQ(show.shownSprite, "b");
}

TEST_F(SlideShowTest, HiddenItStopsAndAnEmptyListShowsNothing) {
    show.onShown();
    show.onHidden();
    scene->advance(10);
    EXPECT_EQ(show.shownSprite, "a");
    EXPECT_FALSE(show.shown);

    SlideShowScript empty;
    empty.onShown();
    scene->advance(10);
    EXPECT_EQ(empty.shownSprite, "");
}

TEST_F(SlideShowTest, AStepDueAfterTheElementIsGoneDoesNothing) {
    auto gone = std::make_unique<SlideShowScript>();
    gone->sprites = {"x"};
    gone->onShown();
    gone.reset();
    scene->advance(10);  // must not touch the destroyed element
    SUCCEED();
}

}  // namespace
}  // namespace nc
