#pragma once

#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "records/view.hpp"

namespace nc {

// Positions on the battle screen are anchored at its middle, in units of a 1280 x 720 screen,
// with y growing upwards.

// One unit's health bar on its group's icon.
struct BattleBarView {
    int maxValue = 0;
    int value = 0;
    Color32 fill{};
    bool fallenShown = false;  // the marker over a fallen unit
};

// A group's icon: one bar per unit, the front unit first, and the count label. Initialised so
// that designated initialisers may leave any field out.
struct BattleGroupIconView {
    bool shown = false;
    Vec2 position;
    Color32 tint{255, 255, 255, 120};
    std::vector<BattleBarView> bars{};
    std::string countText{};
};

struct BattleButtonView {
    bool shown = false;
    std::string label;
};

// The number that flies from the striking group to the struck one. Its holder moves between
// the icons; the number itself rises and falls within the holder.
struct DamageDisplayView {
    bool shown = false;
    std::string text;
    float scale = 1;
    float height = 0;
    Vec2 holderPosition;
};

struct ResultBannerView {
    std::string text;
    float scale = 0;  // grows to 1 at the end and shrinks away again
};

struct BattleScreenView {
    bool shown = false;
    std::string headline;
    std::string sidesLine;
    BattleButtonView bribeButton;
    BattleButtonView mainButton{true, "Fight!"};
    BattleGroupIconView attackingArchersIcon{.position = {-292, 13}};
    BattleGroupIconView attackingAxemenIcon{.position = {-182, 13}};
    BattleGroupIconView defendingDefensesIcon{.position = {72, 13}};
    BattleGroupIconView defendingAxemenIcon{.position = {182, 13}};
    BattleGroupIconView defendingArchersIcon{.position = {292, 13}};
    ResultBannerView resultPanel;
    DamageDisplayView damageDisplay;
    TextView infoPanel{"", false};  // the help panel
};

}  // namespace nc
