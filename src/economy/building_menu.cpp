/*
 * Drives the build menu: which categories and buttons it has, which category is open and which
 * button stands out. defaultBldCategories supplies the lists, openBldCatPanel and closeBldCatPanel
 * swap the menu with the corner buttons, and openCat switches between categories. The category
 * number is the shared key, as it picks both the button list and its entry in categoryLooks. The
 * tutorial's steps hold back some categories and the world map button.
 */
#include <array>
#include <initializer_list>
#include <string>

#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

struct CategoryLook {
    const char* title;
    Color32 tint;
};

// Indexed by category number, so the order must match the lists in defaultBldCategories: category
// 2 is titled Administration and holds the trade station list.
constexpr std::array<CategoryLook, 4> categoryLooks{{
    {"Housing", {195, 135, 105, 55}},
    {"Production", {135, 195, 130, 60}},
    {"Administration", {195, 170, 75, 60}},
    {"Culture", {170, 135, 200, 60}},
}};

// The tutorial opens the other categories from this step on.
constexpr int firstStepWithAllCategories = 4;
// The tutorial opens the world map button at this step: from then on closing the menu brings it
// back, as the steps that follow send the player to the world map.
constexpr int firstStepWithWorldButton = 9;

// Keeps the types in the order given, which fixes the place of each button in its list.
BldCategoryView category(std::initializer_list<int> types) {
    BldCategoryView view;
    for (const int type : types) {
        view.buttons.push_back({.type = type});
    }
    return view;
}

// Returns the first button of this type, or null if no category has one. The pointer leads into
// the panel's own lists and must not be kept across a change to them.
BldTypeButtonView* menuButton(BldCatPanelView& panel, int type) {
    for (auto& cat : panel.categories) {
        for (auto& button : cat.buttons) {
            if (button.type == type) {
                return &button;
            }
        }
    }
    return nullptr;
}

}  // namespace

// The tutorial unlocks buttons by their place: Market and Well are buttons 5 and 4 of the first
// list, the trade station, warehouse, civic center, expedition base and construction camp buttons
// 0, 1, 2, 5 and 8 of the third.
std::array<BldCategoryView, 4> defaultBldCategories() {
    return {
        category({bld::hut, bld::abode, bld::residence, bld::mansion, bld::well, bld::market}),
        category({bld::grainFarm, bld::flaxFarm, bld::fishery, bld::clayPit, bld::brickyard,
                  bld::stoneQuarry, bld::potter, bld::copperMine, bld::sculptor, bld::workshop}),
        category({bld::tradeStation, bld::warehouse, bld::civicCenter, bld::barracks,
                  bld::archeryRange, bld::expeditionBase, bld::palace, bld::smallPyramid,
                  bld::constructionCamp}),
        category({bld::palm, bld::road, bld::tree, bld::square, bld::park, bld::monument,
                  bld::obelisk, bld::temple}),
    };
}

void ConstructionScript::openBldCatPanel() {
    closeBldPanel();
    bldCatPanel.shown = true;
    resourcePanel.shown = false;
    auto& corner = WorldScript::r->cornerUI;
    corner.worldButtonShown = false;
    corner.buildButtonShown = false;
    bldCatPanel.closeButtonShown = true;
    // The type chosen earlier stays selected while the menu is closed, and the store may have
    // changed since, so its cost marks are worked out again.
    if (selectedBld != noSelection) {
        updateBuildReqs(selectedBld);
    }
    auto& tutorial = *TutorialScript::r;
    tutorial.clearInds();
    if (tutorial.indStep == 0) {
        tutorial.listen(1);
    } else if (tutorial.indStep == 3 && tutorial.currentStep == 5) {
        tutorial.listen(4);
    } else if (tutorial.indStep == 4 && tutorial.currentStep == 8) {
        tutorial.listen(5);
    }
}

void ConstructionScript::openCat(int cat) {
    if (cat < 0 || cat >= static_cast<int>(bldCatPanel.categories.size())) {
        platform::Services::r->log().write("openCat: there is no building category " +
                                           std::to_string(cat));
        return;
    }
    const auto& tutorial = *TutorialScript::r;
    // While the tutorial is active, a tap on a category other than the first does nothing before
    // step 4. The return comes before the state changes, so the open category stays as it was.
    if (tutorial.tutorialActive && cat != 0 && tutorial.currentStep < firstStepWithAllCategories) {
        return;
    }
    for (std::size_t i = 0; i < bldCatPanel.categories.size(); ++i) {
        bldCatPanel.categories[i].shown = static_cast<int>(i) == cat;
    }
    // Opening the category that is already current keeps the selected building's details; only a
    // real change clears them, as they would belong to a button no longer in view.
    if (cat != currentCat) {
        bldInfoOnOff(false);
        resetBldIconPop();
        buildBlocker.shown = false;
    }
    const CategoryLook& look = categoryLooks[static_cast<std::size_t>(cat)];
    bldCatPanel.title = look.title;
    bldCatPanel.tint = look.tint;
    currentCat = cat;
}

void ConstructionScript::closeBldCatPanel(bool withSound) {
    // Callers such as displayBldPanel close the menu without knowing whether it is open. Returning
    // here keeps the corner buttons and tutorial indicators untouched in that case.
    if (!bldCatPanel.shown) {
        return;
    }
    bldCatPanel.shown = false;
    if (withSound) {
        SoundScript::r->playClosePanel();
    }
    const auto& tutorial = *TutorialScript::r;
    auto& corner = WorldScript::r->cornerUI;
    // During the tutorial the world button stays hidden until its step comes: closing at step 7
    // brings back the build button alone, closing at step 9 brings back both.
    if (!tutorial.tutorialActive || tutorial.currentStep >= firstStepWithWorldButton) {
        corner.worldButtonShown = true;
    }
    corner.buildButtonShown = true;
    bldCatPanel.closeButtonShown = false;
    TutorialScript::r->clearInds();
}

// The former button is reset first, so at most one stands out. If the type has no button, none
// does, and selectedBldImage remains noSelection.
void ConstructionScript::bldIconPop(int type) {
    resetBldIconPop();
    BldTypeButtonView* button = menuButton(bldCatPanel, type);
    if (!button) {
        platform::Services::r->log().write("bldIconPop: the menu has no button for type " +
                                           std::to_string(type));
        return;
    }
    button->scale = 1.1f;
    button->alpha = 255;
    selectedBldImage = type;
}

void ConstructionScript::resetBldIconPop() {
    if (BldTypeButtonView* button = menuButton(bldCatPanel, selectedBldImage)) {
        button->scale = 1;
        button->alpha = 120;
    }
    selectedBldImage = noSelection;
}

void ConstructionScript::setBuildButtonBlocker(const std::string& explanation) {
    buildBlocker.shown = true;
    buildBlocker.text = explanation;
}

// Switches visibility only; selectBld fills in the texts.
void ConstructionScript::bldInfoOnOff(bool on) {
    bldInfo.title.shown = on;
    bldInfo.cost.shown = on;
    bldInfo.description.shown = on;
    bldInfo.constTime.shown = on;
    bldInfo.buildButton.shown = on;
}

}  // namespace nc
