/*
 * Drives the world's monthly steps as text commands through the headless driver, one call at a
 * time, with checks of the icons and message cards in between.
 */
#include <gtest/gtest.h>

#include "headless/driver_fixture.hpp"

namespace nc {
namespace {

using WorldMonthDriverTest = test::DriverScriptTest;

TEST_F(WorldMonthDriverTest, ScriptsReachTheWorldsMonthStepByStep) {
    const int rc = run(R"(start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call WorldScript.causeRebellion 2 true
expect /world/icons/2/rebellionMarkerShown true
expect /world/icons/2/kingdomBannerShown false
expect /ui/messages/0/title "Abu revolts!"
expect /ui/messages/0/indicatorType 1
call WorldScript.checkRebellion 2
expect /world/icons/2/rebellionMarkerShown true
call WorldScript.changeOpinion 4 -2
call WorldScript.openCloseTrade 4
expect /ui/messages/0/title "Trade with Zawty ends"
call WorldScript.checkTribute
call WorldScript.aiAggression
call WorldScript.recurringCityStuff
call WorldScript.milStrIncr 1
call WorldScript.checkRequests 1
expect /ui/messages/0/title "Trade with Zawty ends"
call WorldScript.causeRebellion 9 false
)");
    EXPECT_EQ(rc, 2) << out.str() << err.str();
    EXPECT_NE(err.str().find("line 21: the world has no city 9"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace nc
