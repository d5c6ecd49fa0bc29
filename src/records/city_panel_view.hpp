#pragma once

#include <array>
#include <string>

namespace nc {

// A button of the city panel or of its interaction panel, and what its label reads.
struct CityButtonView {
    bool shown = true;
    std::string label;
};

// The panel's actions: a row of three buttons above a status line.
struct CityActionsView {
    bool shown = false;
    bool buttonRowShown = true;
    CityButtonView attackButton{true, "Attack"};  // "Break free" before an overlord
    bool diplomacyButtonShown = true;
    bool exploreButtonShown = false;
    std::string status;  // why the buttons are away
};

// The selected city's panel, its parts in the order the panel stacks them.
struct CityPanelView {
    bool shown = false;
    std::string title;  // name and kind
    bool resourceSlotsShown = false;
    // Pictures: first and second needed, first and second produced resource.
    std::array<std::string, 4> resourceSlots;
    CityActionsView actions;
    std::string statistics;  // opinion, defences and army
    std::string tradeLabel;  // names the slots' two rows
};

// The city's open request, with the button that meets it.
struct RequestPanelView {
    bool shown = false;
    std::string text;
};

// The interaction panel under the city panel: one text over the controls of what the player is
// about to do (attack, break free, give or demand, explore). A gift or demand button's index is
// the type its handler takes: 0 and 1 the city's first and second resource, 2 gold, which is
// always offered.
struct CityInterPanelView {
    std::string text;  // rich text
    CityButtonView attackButton{false, ""};
    CityButtonView breakFreeButton{false, ""};
    bool giftButtonsShown = false;
    std::array<CityButtonView, 3> giftButtons{CityButtonView{false, ""}, CityButtonView{false, ""},
                                              CityButtonView{true, ""}};
    bool demandButtonsShown = false;
    std::array<CityButtonView, 3> demandButtons{
        CityButtonView{false, ""}, CityButtonView{false, ""}, CityButtonView{true, ""}};
    CityButtonView sendExpeditionButton{false, ""};
};

}  // namespace nc
