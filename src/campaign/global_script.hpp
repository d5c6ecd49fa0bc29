#pragma once

#include <string>

#include "campaign/campaign.hpp"
#include "campaign/episode.hpp"
#include "campaign/goals_view.hpp"
#include "campaign/great_project_view.hpp"
#include "presentation/view.hpp"

namespace nc {

// Start-up, saving and the campaign: the current campaign and episode, and the calls that the
// clock and the store make.
class GlobalScript {
  public:
    static GlobalScript* r;

    Campaign currentCampaign;
    bool freeMode = false;
    std::string selectedCamp;
    bool checkFps = false;
    // A great project exists and is not complete: construction camps may take orders.
    bool canBuildGreatProject = false;

    // The episode being played: the very element episodes[currentEpisodeIndex] of the current
    // campaign, so that changes to it are saved with the campaign. Without a campaign (or with
    // an index past the list) it is an empty episode, fresh at every call.
    Episode& currentEpisode();
    const Episode& currentEpisode() const;

    void start();
    void save(int version);
    void midMonthlyEvents();
    void monthlyEvents();
    void checkgoals();
    void checkChallenges();
    void checkEpisodeModifiers();
    void updateGreatProject(bool fromLoad);

    void readCampaign(const std::string& campName, int eNr);
    void applyEpisode(bool fromLoad);

    // ---- Goals, challenges and the great project ----
    bool epDone = false;  // all goals held at the last evaluation; not saved
    PanelView epComplIndicator;
    EpisodeGoalsView episodeGoals;  // the goals area of the episode panel
    ChallengesPanelView challangesPanel;
    int greatProjProg = 0;  // percent, 0..100
    bool greatProjectComplete = false;
    GreatProjectView greatProjectContainer;
    static constexpr const char* greatProjectTweenTag = "greatProjectBlocks";
    static constexpr double blockRiseSeconds = 2;
    static constexpr float blockRiseDepth = 3;

    // Placed buildings of a catalogue type whose `active` flag is set.
    int nrOfActiveBlds(int type) const;
    void checkHeroChallange();
    void openChallenges();
    void openChallenge(const std::string& chal);
    // Makes the project's blocks from the city scene entered last, the foundation shown and the
    // rest waiting below ground; false when the city has no great project.
    bool buildGreatProjectContainer();
    // A developer button: one unit of progress, as if collected.
    void testGreatProj();
    // ---- end of goals, challenges and the great project ----

  private:
    Episode noEpisode_;
};

}  // namespace nc
