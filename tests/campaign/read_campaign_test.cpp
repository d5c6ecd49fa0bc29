/*
 * Checks how reading a campaign by name and episode number fills the current campaign of the one
 * shared GlobalScript, and what currentEpisode() then gives. Each test calls readCampaign on that
 * shared object and looks at currentCampaign, currentEpisode() or the scene's log. Two tests cover
 * reads that apply nothing: a campaign held before must stay equal, and with none held the current
 * episode must be an empty one.
 */
#include <gtest/gtest.h>

#include "campaign/global_script.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

class ReadCampaignTest : public test::SceneTest {
  protected:
    GlobalScript& global() { return *GlobalScript::r; }
    const std::vector<std::string>& log() { return scene->log().lines(); }
};

TEST_F(ReadCampaignTest, TheTutorialBecomesTheCurrentCampaign) {
    global().readCampaign("Zawty campaign", 0);
    const Campaign& c = global().currentCampaign;
    EXPECT_EQ(c.campName, "Zawty campaign");
    EXPECT_EQ(c.campDesc, "campaign - tutorial");
    EXPECT_EQ(c.currentEpisodeIndex, 0);
    ASSERT_EQ(c.episodes.size(), 1u);
    EXPECT_EQ(global().currentEpisode().goals.front().type, GoalType::finishTut);
}

TEST_F(ReadCampaignTest, TheCurrentEpisodeIsTheCampaignsOwnElement) {
    global().readCampaign("Abdju campaign", 0);
    Campaign& c = global().currentCampaign;
    // Addresses are compared because an equal copy would pass a comparison of values, yet goals
    // changed through it would be lost to the campaign.
    EXPECT_EQ(&global().currentEpisode(), &c.episodes[0]);
    global().currentEpisode().goals[1].achieved = true;
    global().currentEpisode().epStartMonth = 7;
    EXPECT_TRUE(c.episodes[0].goals[1].achieved);
    EXPECT_EQ(c.episodes[0].epStartMonth, 7);

    // The episode is looked up anew from the index, so moving it from 0 to 2 is enough, without
    // another read.
    c.currentEpisodeIndex = 2;
    EXPECT_EQ(&global().currentEpisode(), &c.episodes[2]);
    const GlobalScript& readOnly = global();
    EXPECT_EQ(&readOnly.currentEpisode(), &c.episodes[2]);
}

TEST_F(ReadCampaignTest, AStartAtALaterEpisodeSelectsIt) {
    global().readCampaign("Qoseir campaign", 2);
    EXPECT_EQ(global().currentCampaign.currentEpisodeIndex, 2);
    EXPECT_EQ(global().currentEpisode().epName, "Trade and profit");
}

TEST_F(ReadCampaignTest, ANewReadReplacesTheWholeCampaign) {
    global().readCampaign("Abdju campaign", 0);
    global().currentCampaign.cities[1].opinion = -9;
    global().currentEpisode().goals[0].achieved = true;
    global().readCampaign("Abdju campaign", 0);
    EXPECT_EQ(global().currentCampaign.cities[1].opinion, 4);
    EXPECT_FALSE(global().currentEpisode().goals[0].achieved);
}

// Nothing sound could be applied: the game stays as it is and says why.
TEST_F(ReadCampaignTest, AnUnknownNameOrEpisodeChangesNothing) {
    struct Case {
        const char* name;
        int eNr;
        const char* line;
    };
    const Case cases[] = {
        {"Thebes campaign", 0, "ERROR: no campaign named 'Thebes campaign'"},
        {"abdju campaign", 0, "ERROR: no campaign named 'abdju campaign'"},
        {"Lahun campaign", 4, "ERROR: Lahun campaign has no episode 4"},
        {"Lahun campaign", -1, "ERROR: Lahun campaign has no episode -1"},
    };
    global().readCampaign("Abdju campaign", 0);
    global().currentEpisode().goals[0].achieved = true;
    // This is a full copy: a reference would change along with the campaign and so compare equal
    // whatever happened. The goal marked above tells the kept campaign from Abdju read afresh.
    const Campaign before = global().currentCampaign;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        global().readCampaign(c.name, c.eNr);
        EXPECT_EQ(log().back(), c.line);
        EXPECT_EQ(global().currentCampaign, before);
    }
}

TEST_F(ReadCampaignTest, WithoutACampaignTheCurrentEpisodeIsAnEmptyOne) {
    EXPECT_TRUE(global().currentCampaign.episodes.empty());
    global().readCampaign("Nowhere sandbox", 0);
    EXPECT_TRUE(global().currentCampaign.episodes.empty());

    // With no episode to refer to, writes must not stick: the name and goal set here have to be
    // gone at the next call.
    global().currentEpisode().epName = "scribbled";
    global().currentEpisode().goals.emplace_back(GoalType::treasury, 5, "5  gold");
    EXPECT_EQ(global().currentEpisode(), Episode{});
    const GlobalScript& readOnly = global();
    EXPECT_EQ(readOnly.currentEpisode(), Episode{});
}

}  // namespace
}  // namespace nc
