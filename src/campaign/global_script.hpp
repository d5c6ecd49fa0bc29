#pragma once

#include <string>

#include "campaign/episode.hpp"

namespace nc {

// Start-up, saving and the campaign: for now the calls that the clock and the store make.
class GlobalScript {
  public:
    static GlobalScript* r;

    Episode currentEpisode;
    bool freeMode = false;
    std::string selectedCamp;
    bool checkFps = false;

    void start();
    void save(int version);
    void midMonthlyEvents();
    void monthlyEvents();
    void checkgoals();
    void checkChallenges();
    void checkEpisodeModifiers();
    void updateGreatProject(bool fromLoad);
};

}  // namespace nc
