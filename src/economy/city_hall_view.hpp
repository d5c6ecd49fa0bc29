#pragma once

#include <array>
#include <string>

#include "platform/geometry.hpp"

namespace nc {

inline constexpr Color32 whiteTint{255, 255, 255, 255};
inline constexpr Color32 greyedTint{230, 230, 230, 255};  // a button on cooldown or at its limit

// A button of a panel: its label, its tint and whether a press reaches its handler.
struct ButtonView {
    std::string text;
    Color32 tint = whiteTint;
    bool interactable = true;
};

// One advisor post of the city-hall panel.
struct AdvisorSlotView {
    std::string icon;  // the advisor's picture, the empty image or the lock
    std::string name;
    Color32 tint = whiteTint;
};

struct CityHallPanelView {
    bool shown = false;
    ButtonView expandButton;
    ButtonView extraTaxButton;
    std::array<AdvisorSlotView, 3> slots;
};

// One advisor of the hiring list.
struct AdvisorEntryView {
    Color32 tint = whiteTint;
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
    std::array<Color32, 5> entryTints{whiteTint, whiteTint, whiteTint, whiteTint, whiteTint};
    ActionTakenView actionTakenInd;
};

}  // namespace nc
