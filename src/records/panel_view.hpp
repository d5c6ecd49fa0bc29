#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "records/view.hpp"

namespace nc {

// ---- The building menu ----

inline constexpr int noSelection = 99;  // no type selected, no category open, no button highlighted

// One type button of a category list. The tutorial shows and hides them one by one.
struct BldTypeButtonView {
    int type = 0;
    bool shown = true;
    bool locked = false;  // kept out by the tutorial until a step opens it: shown as locked
    float scale = 1;
    int alpha = 120;  // out of 255; the highlighted button is opaque
};

// One category's list of type buttons.
struct BldCategoryView {
    bool shown = false;
    std::vector<BldTypeButtonView> buttons;
};

// The four categories in tab order; a button's index is its position in its list.
std::array<BldCategoryView, 4> defaultBldCategories();

struct BldCatPanelView {
    bool shown = false;
    std::string title;  // the open category's name on the tab
    Color32 tint{255, 255, 255, 255};
    std::array<BldCategoryView, 4> categories = defaultBldCategories();
    bool closeButtonShown = false;  // the corner button that stands in for the build button
};

// The chosen type's information: its five parts are shown and hidden together.
struct BldInfoView {
    TextView title{"", false};        // name and effects
    TextView cost{"", false};         // the construction cost
    TextView description{"", false};  // what it does, or what it makes
    TextView constTime{"", false};    // months of construction
    PanelView buildButton;
};

// The cover over the build button while the chosen type may not be built.
struct BuildBlockerView {
    bool shown = false;
    std::string text;
};

// ---- The details panel of a placed building ----

struct BldPanelButtonView {
    std::string text;
    bool shown = false;
    bool interactable = true;
};

struct BldPanelView {
    bool shown = false;
    std::string text;              // title, numbers and the type's own text
    TextView staffing{"", false};  // "Staffed" or "No worker" of a workplace
    TextView why{"", false};       // what holds it back, and when its next change comes
    BldPanelButtonView demolishButton;
    BldPanelButtonView upgradeButton;
    BldPanelButtonView downgradeButton;
    BldPanelButtonView addToQueueButton;  // the queue section of a producer on demand
    TextView queuePrice{"", false};       // what one run takes, marked where the city is short
    BldPanelButtonView clearQueueButton;
    BldPanelButtonView takeWorkerButton;
    BldPanelButtonView callTraderButton;
    BldPanelButtonView cityHallButton;
    BldPanelButtonView tradePartnerButton;
    BldPanelButtonView throwAwayButton;
    bool tradePanelShown = false;  // the buy/sell panel of a finished trade station
};

// The animated frame around the building whose panel is open.
struct SelectionFrameView {
    bool shown = false;
    int showings = 0;  // its animation restarts on every showing
    Vec3 position;
    std::array<float, 4> sides{};  // lengths of the four sides, in hundredths of a tile
};

// ---- The deposit panel ----

struct ResourcePanelView {
    bool shown = false;
    std::string text;
};

}  // namespace nc
