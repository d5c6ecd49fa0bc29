#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "world_play.hpp"

namespace nc::soak {

struct SoakOptions {
    std::filesystem::path dataFolder;  // emptied first
    std::uint64_t seed = 1;
    int years = 3;  // of played days, 360 a year, over all campaigns together
    // Played days in one campaign before the player turns to the next in the menu.
    int daysPerCampaign = 120;
    // Actions between two checks that a save and a load give the same state.
    int actionsPerRoundTrip = 40;
};

struct SoakResult {
    int daysPlayed = 0;
    long actions = 0;
    int campaignsStarted = 0;
    int episodesAdvanced = 0;  // by meeting the goals
    int episodesSkipped = 0;   // by the testers' shortcut, so that every episode gets played
    int roundTrips = 0;
    int built = 0;
    int demolished = 0;
    int collected = 0;
    int queuePresses = 0;
    WorldCounts world;
    std::vector<std::string> faults;  // the first action that broke something, and what broke
};

// Plays the game as a player would, from a seed: builds, demolishes, collects, queues production,
// presses what the panels offer, lets time run and goes from campaign to campaign. After every
// action the game's invariants must hold; now and then a save, a restart and a load must give
// the very state that was saved. Stops at the first action that breaks something.
SoakResult runSoak(const SoakOptions& options, std::ostream& progress);

}  // namespace nc::soak
