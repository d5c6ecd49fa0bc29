#include <gtest/gtest.h>

#include "campaign/flow_fixture.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc::test {
namespace {

using EpisodeFlowTradeTest = FlowTest;

// A first episode starts the city anew: no city of its world keeps a station of the last one.
TEST_F(EpisodeFlowTradeTest, AFirstEpisodeLeavesNoCityWithAStation) {
    startStockedAbdju();
    const LbRef station = place(bld::tradeStation, 48, 28);
    ASSERT_TRUE(station);
    City& zawty = WorldScript::r->cities().at(4);
    ASSERT_TRUE(zawty.canTrade);
    station->tradeCity = 4;
    zawty.trading = true;
    zawty.lb = station;

    global().applyEpisode(false);
    EXPECT_TRUE(cs().placedLbs.empty());
    EXPECT_FALSE(zawty.trading);
    EXPECT_EQ(zawty.lb, nullptr);
}

}  // namespace
}  // namespace nc::test
