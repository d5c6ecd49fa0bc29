/*
 * Tests when a press and release on a building opens it, going through the building's tap handler.
 * Time between the two calls passes only through the scene's clock, and the outcome is read from
 * the current building and the selection sound. The ghost of a building being placed has to be
 * ignored too.
 */
#include <gtest/gtest.h>

#include "collection_fixture.hpp"
#include "economy/building_script_local.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using BuildingTapTest = test::CollectionTest;

TEST_F(BuildingTapTest, OnlyAShortTapOutsideThePanelsOpensTheBuilding) {
    struct Case {
        const char* what;
        double held;
        bool overPanel;
        bool ghostOut;
        bool opens;
    };
    const Case cases[] = {
        {"a quick tap", 0.0, false, false, true},
        {"just within the limit", 0.2, false, false, true},
        {"held too long, as a camera drag", 0.25, false, false, false},
        {"over a panel", 0.0, true, false, false},
        {"while a new building is being placed", 0.0, false, true, false},
    };
    const LbRef hut = place(bld::hut, 3, 3);
    ASSERT_TRUE(hut);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the round before: a leftover ghost, current building or recorded sound would
        // decide the next case.
        cs().cancelBld();
        cs().currentLb.reset();
        forgetFeedback();
        UIScript::r->mainUiHitTest = [&](Vec2) { return c.overPanel; };
        if (c.ghostOut) {
            cs().selectedBld = bld::hut;
            cs().build();
        }
        BuildingScriptLocal handler(hut);
        handler.press();
        // The limit lies between the 0.2 that still opens and the 0.25 that doesn't.
        scene->advance(c.held);
        handler.release();
        EXPECT_EQ(cs().currentLb, c.opens ? hut : nullptr);
        EXPECT_EQ(played("playBldSelection"), c.opens);
    }
}

TEST_F(BuildingTapTest, TheGhostIsNoBuildingToTap) {
    cs().selectedBld = bld::hut;
    cs().build();
    ASSERT_TRUE(cs().instLb);
    BuildingScriptLocal handler(cs().instLb);
    cs().cancelBld();  // as far as the handler knows, nothing is being placed
    handler.press();
    handler.release();
    EXPECT_EQ(cs().currentLb, nullptr);
}

}  // namespace
}  // namespace nc
