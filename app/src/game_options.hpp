#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nc::app {

struct GameOptions {
    std::vector<std::filesystem::path> scripts;  // driver commands run before the first frame
    std::vector<std::filesystem::path> checks;   // and those run after the last of `frames`
    std::filesystem::path screenshot;            // write the last of `frames` frames here and exit
    std::filesystem::path layoutReport;          // and what in it reads or taps badly here
    std::filesystem::path frameFile;             // the number of the frame last drawn
    int frames = 0;                              // 0: run until the window closes
    int width = 1280;
    int height = 720;
    float uiScale = 0;  // 0: from the window size
    int quality = 0;    // 0: the game measures the frame rate and chooses
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    bool hidden = false;    // no visible window (the frame benchmark)
    std::string mapEditor;  // a city: open the map painter on its map instead of the game
};

// Reads the command line; false with a message for anything it does not understand.
bool parseGameOptions(const std::vector<std::string>& args, GameOptions& options,
                      std::string& message);
const char* gameUsage();

}  // namespace nc::app
