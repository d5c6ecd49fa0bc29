#pragma once

#include <array>
#include <string>

#include "platform/geometry.hpp"

namespace nc {

// The goals area of the episode panel: the header line, the goals list (one desc a line) and
// the status column beside it (value and mark per goal).
struct EpisodeGoalsView {
    std::string header;
    std::string list;
    std::string status;
};

// One challenge icon: its image, the inner image and the highlight of the chosen one.
struct ChallengeIconView {
    Color32 icon{255, 255, 255, 255};
    Color32 inner{255, 255, 255, 255};
    bool highlightShown = false;
};

// The eight challenges in panel order and the description of the chosen one.
struct ChallengesPanelView {
    bool shown = false;
    std::array<ChallengeIconView, 8> icons;
    std::string description;
};

}  // namespace nc
