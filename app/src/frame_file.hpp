#pragma once

#include <filesystem>

namespace nc::app {

// The number of the frame just drawn, for a test's pointer that waits on the game's clock.
// Whole or not at all: a reader meanwhile sees the last number or this one.
void writeFrameNumber(const std::filesystem::path& file, int n);

}  // namespace nc::app
