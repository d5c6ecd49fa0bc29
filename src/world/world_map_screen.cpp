/*
 * Switches between the city and the world map and selects cities on it. openWorld shows backdrop
 * and map at once and fades them in, with the overlays following when the fade ends. openCity goes
 * the other way: overlays vanish first, and backdrop and map are hidden after the fade out. Both
 * share pressTime, so a press of either button holds back the other for a moment.
 */
#include <cmath>

#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

void WorldOpenCloseScript::open() const {
    WorldScript::r->world.overlaysShown = true;
}

void WorldOpenCloseScript::close() const {
    auto& world = WorldScript::r->world;
    world.backdropShown = false;
    world.mapShown = false;
}

// True until openCloseGuardSeconds have passed since the last accepted press; refused presses do
// not extend the wait.
bool WorldScript::guarded() const {
    return pressTime + openCloseGuardSeconds > platform::Services::r->scheduler().now();
}

// Both layers follow the one flag; turning it mid-fade starts the other way from where the fade
// stands, and only a fade that runs to its end tells the fading layer.
void WorldScript::fadeTo(float target) {
    world.fadeIn = target > 0;
    auto& scheduler = platform::Services::r->scheduler();
    scheduler.cancelTweens(fadeTweenTag);
    platform::Scheduler::TweenOptions options;
    // The time shrinks with the distance left: turning back to 0 from a fade of 0.4 takes 0.4 of
    // fadeSeconds, which keeps the speed even.
    options.duration = fadeSeconds * std::abs(target - world.fade);
    options.tag = fadeTweenTag;
    // Copied for the callback, so its choice rests on this fade's direction and not on the flag's
    // later value.
    const bool fadingIn = world.fadeIn;
    options.onComplete = [fadingIn] {
        const WorldOpenCloseScript fadingLayer;
        fadingIn ? fadingLayer.open() : fadingLayer.close();
    };
    scheduler.tweenValue(world.fade, target, options,
                         [this](double value) { world.fade = static_cast<float>(value); });
}

void WorldScript::openWorld() {
    if (guarded()) {
        return;
    }
    worldOpen = true;
    world.backdropShown = true;
    world.mapShown = true;
    fadeTo(1);
    cornerUI.returnToCityShown = true;
    cornerUI.worldButtonShown = false;
    cornerUI.buildButtonShown = false;
    ConstructionScript::r->closeSpecialPanels();
    // Passing the current index reselects the same city, so its request and interaction panels are
    // left as they were.
    openCityPanel(currentCityIndex);
    pressTime = platform::Services::r->scheduler().now();
    if (UIScript::r->infoPanelOpen) {
        UIScript::r->openCloseInfoPanel();
    }
    TutorialScript::r->clearInds();
}

void WorldScript::openCity() {
    if (guarded()) {
        return;
    }
    worldOpen = false;
    fadeTo(0);
    world.overlaysShown = false;
    cornerUI.returnToCityShown = false;
    cornerUI.worldButtonShown = true;
    cornerUI.buildButtonShown = true;
    pressTime = platform::Services::r->scheduler().now();
}

void WorldScript::openCityPanel(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cities().size()) {
        return;  // no such city to select
    }
    const auto i = static_cast<std::size_t>(index);
    cityPanel.shown = true;
    // These panels belong to the city selected before. Its ring is cleared here, ahead of
    // updateCityPanel, while currentCityIndex still names it.
    if (index != currentCityIndex) {
        requestPanel.shown = false;
        cityInterFrame.shown = false;
        if (currentCityIndex < citiesContainer.size()) {
            citiesContainer[currentCityIndex].selectionRingShown = false;
        }
    }
    if (i < citiesContainer.size()) {
        citiesContainer[i].selectionRingShown = true;
    }
    updateCityPanel(index);
}

}  // namespace nc
