#pragma once

#include <imgui.h>

#include <string_view>

namespace nc::app {

// What a challenge's medal shows, so that the eight can be told apart before one is tapped:
// the resource icon of what it asks for, or for the three that count buildings a small drawing
// of the building.
struct ChallengePicture {
    enum class Kind { resource, hut, temple, mansion, none };
    Kind kind = Kind::none;
    int icon = -1;  // the resource icon, for Kind::resource
};

ChallengePicture challengePicture(std::string_view key);
// The picture in the square at `topLeft`, at `alpha` (a locked challenge's is faint).
void paintChallengePicture(ImDrawList* d, const ChallengePicture& picture, ImVec2 topLeft,
                           float size, float alpha);

}  // namespace nc::app
