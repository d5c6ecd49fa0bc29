#pragma once

#include <array>
#include <string>

#include "records/view.hpp"

namespace nc {

// The explanation of the current step, with its picture and the button that closes it.
struct TutorialLargePanelView {
    bool shown = false;
    std::string text;
    std::string picture;  // the step's picture by name, "welcomeSprite" to "tutDoneSprite"
};

// The task of the current step; its button opens the explanation again.
struct TutorialSmallPanelView {
    bool shown = false;
    std::string text;
};

// The tutorial's panels, in the group the corner interface keeps for them.
struct TutorialSectionView {
    TutorialLargePanelView largePanel;
    TutorialSmallPanelView smallPanel;
    PanelView hiddenPanel;  // hidden whenever the tutorial starts
    TextView testText{"", false};
    bool cornerElementShown = false;  // the tutorial's mark among the corner buttons
};

// One indicator arrow. `target` names what it points at, so that a host can find the place it
// drew that thing last: "buildButton", "worldButton", "timeButton", "buildTypeButton",
// "confirmPlacement", "categoryTab:N" and "typeButton:T" (the menu's button of type T).
struct TutorialIndicatorView {
    bool shown = false;
    std::string target;
};

inline constexpr int tutorialIndicatorCount = 9;

using TutorialIndicatorsView = std::array<TutorialIndicatorView, tutorialIndicatorCount>;

}  // namespace nc
