#include <array>

#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// A building button by its place in the menu, and the step from which it is open.
struct Unlock {
    int step;
    std::size_t category;
    std::size_t button;
};

constexpr std::array<Unlock, 11> unlocks{{
    {1, 0, 5},   // Market
    {2, 0, 4},   // Well
    {3, 0, 0},   // Hut
    {5, 1, 0},   // Grain farm
    {7, 1, 3},   // Clay pit
    {8, 2, 0},   // Trade station
    {11, 2, 1},  // Warehouse
    {12, 2, 2},  // Civic center
    {14, 1, 4},  // Brickyard
    {16, 2, 5},  // Expedition base
    {17, 2, 8},  // Construction camp
}};

constexpr int worldButtonStep = 9;

}  // namespace

void TutorialScript::setLimitations(bool justEnable) {
    auto& menu = handlers.buildingMenu();
    auto& corner = handlers.cornerButtons();
    if (!justEnable) {
        corner.worldButtonShown = false;
        for (auto& category : menu.categories) {
            for (auto& button : category.buttons) {
                button.shown = false;
                button.locked = true;
            }
        }
    }
    if (currentStep >= 0 && currentStep < stepCount) {
        tutorialSection.largePanel.picture = stepPictures()[static_cast<std::size_t>(currentStep)];
    }
    for (const Unlock& unlock : unlocks) {
        if (currentStep < unlock.step || unlock.category >= menu.categories.size()) {
            continue;
        }
        auto& buttons = menu.categories[unlock.category].buttons;
        if (unlock.button < buttons.size()) {
            buttons[unlock.button].shown = true;
            buttons[unlock.button].locked = false;
        }
    }
    if (currentStep >= worldButtonStep && !handlers.worldOpen()) {
        corner.worldButtonShown = true;
    }
}

}  // namespace nc
