#pragma once

#include <array>
#include <string>

namespace nc {

// A button of a menu or panel: shown or not, with its label.
struct MenuButtonView {
    bool shown = false;
    std::string text;
};

// Where the episode panel's header line sits: at the bottom left above the goals, or on the
// middle line and justified for the duration and free-mode lines.
enum class HeaderAlignment { bottomLeft, middleJustified };

// The episode panel: the story page with its goals, the backdrop and the buttons.
struct EpisodePanelView {
    bool shown = false;
    std::string title;
    float titleAlpha = 1;  // the title colour's alpha; blinks on the start page
    std::string description;
    HeaderAlignment headerAlignment = HeaderAlignment::bottomLeft;
    bool backdropShown = false;
    bool ornamentShown = false;
    bool fillerShown = true;  // only on the start page
    MenuButtonView restartButton;
    MenuButtonView closeButton;
    MenuButtonView mainButton;  // next episode, finish campaign or new campaign
};

struct GameOverPanelView {
    bool shown = false;
    std::string text;
};

// The full-screen menu that holds the campaign and sandbox pages.
struct MenuScreenView {
    bool shown = false;
    bool mainPageShown = true;
};

// The nine highlights of a menu's information area, by highlight number 1..9 (index 0 unused).
using MenuHighlights = std::array<bool, 10>;

// The campaign page: the nine campaign buttons with their done marks and the information area.
struct CampSelectionView {
    bool shown = false;
    std::string title;
    std::string picture;  // the chosen campaign's city picture; empty when none is chosen
    bool pictureEnabled = false;
    std::string description;
    std::string length;
    MenuButtonView startButton;
    MenuButtonView continueButton;
    MenuHighlights highlights{};
    std::array<bool, 9> doneMarks{};  // in menu order
    bool confirmPanelShown = false;
};

// The sandbox page: a button per city whose campaign is done, the information area and the
// free-mode switch.
struct SandboxMenuView {
    bool shown = false;
    std::string title;
    std::array<bool, 9> cityButtons{};  // in sandbox order
    bool hintShown = false;             // no city available yet
    std::string picture;
    bool pictureEnabled = false;
    MenuButtonView startButton;
    MenuButtonView continueButton;
    MenuHighlights highlights{};
    bool freeModeSwitchShown = false;
    bool freeModeSwitchOn = false;
    bool confirmPanelShown = false;
};

}  // namespace nc
