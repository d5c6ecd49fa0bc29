#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

void GlobalScript::showMenuScreen() {
    if (ConstructionScript::r->constructing) {
        ConstructionScript::r->cancelBld();
    }
    auto& time = *TimeScript::r;
    // A panel that paused the days keeps its own pause; the menu only holds running days.
    menuHeldTime_ = !time.forced;
    if (menuHeldTime_) {
        time.forcePause();
    }
    UIScript::r->mainUi.shown = false;
    campSelection.shown = false;
    sandboxMenu.shown = false;
    menuScreen.shown = true;
    menuScreen.mainPageShown = true;
}

void GlobalScript::openMenuScreen() {
    // The city is left behind on the menu: what was done in it is kept first.
    save(currentSave);
    showMenuScreen();
    SoundScript::r->playButtonPress();
}

void GlobalScript::closeMenuScreen() {
    menuScreen.shown = false;
    menuScreen.mainPageShown = true;
    campSelection.shown = false;
    sandboxMenu.shown = false;
    UIScript::r->mainUi.shown = true;
    if (menuHeldTime_) {
        TimeScript::r->returnPausePlay();
    }
    menuHeldTime_ = false;
    SoundScript::r->playClosePanel();
}

bool GlobalScript::startsOnMenu() const {
    return platform::Services::r->settings().getInt(startOnMenuKey) == 1;
}

void GlobalScript::setStartOnMenu(bool on) {
    platform::Services::r->settings().setInt(startOnMenuKey, on ? 1 : 0);
}

}  // namespace nc
