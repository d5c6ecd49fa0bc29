#pragma once

#include <array>
#include <string>

#include "platform/geometry.hpp"

namespace nc {

// Tints of the city-hall and imperial-action panels' buttons.
namespace panelTint {
inline constexpr Color32 white{255, 255, 255, 255};
inline constexpr Color32 greyed{230, 230, 230, 255};  // on cooldown or at its limit
}  // namespace panelTint

// A button of a panel: its label, its tint and whether a press reaches its handler.
struct CityHallButtonView {
    std::string text;
    Color32 tint = panelTint::white;
    bool interactable = true;
};

// One advisor post of the city-hall panel.
struct AdvisorSlotView {
    std::string icon;  // the advisor's picture, the empty image or the lock
    std::string name;
    Color32 tint = panelTint::white;
};

struct CityHallPanelView {
    bool shown = false;
    CityHallButtonView expandButton;
    CityHallButtonView extraTaxButton;
    std::array<AdvisorSlotView, 3> slots;
};

// One advisor of the hiring list.
struct AdvisorEntryView {
    Color32 tint = panelTint::white;
    bool marked = false;  // the selection mark
};

struct AdvisorPanelView {
    bool shown = false;
    std::string title;
    std::array<AdvisorEntryView, 8> entries;
    std::string description;  // the long text of the selected advisor
};

// The marker over the imperial action just taken; each showing restarts its animation.
struct ActionTakenView {
    bool shown = false;
    int entry = 0;
    int showings = 0;
};

struct ImpActPanelView {
    bool shown = false;
    std::string title;
    std::array<Color32, 5> entryTints{panelTint::white, panelTint::white, panelTint::white,
                                      panelTint::white, panelTint::white};
    ActionTakenView actionTakenInd;
};

}  // namespace nc
