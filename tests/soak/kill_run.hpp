#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace nc::soak {

struct KillRunOptions {
    std::filesystem::path dataFolder;  // emptied first
    int kills = 40;
    std::uint64_t seed = 1;
    // The longest a player runs before it is killed, in microseconds.
    int longestLifeMicros = 40000;
};

struct KillRunResult {
    int kills = 0;
    // Kills that found a save half written: a temporary file beside the save it replaces.
    int killsInsideAWrite = 0;
    bool passed = false;
};

// Plays a city in a child process that saves again and again, kills it with SIGKILL at a random
// moment, and restarts the game on the same data folder: every restart must load the saved city
// whole and leave no temporary file behind. Stops at the first restart that does not; what went
// wrong is written to `report`.
KillRunResult runKills(const KillRunOptions& options, std::ostream& report);

}  // namespace nc::soak
