/*
 * Runs the sandbox page of the menu, from listing the cities to starting or continuing one. A city
 * can be chosen once its campaign's done key exists, and selecting it looks for a save under the
 * sandbox name to set isRestart. Starting builds a new sandbox and opens the start panel, while
 * continuing loads the latest save and skips the panel. Both reset the game first, then leave the
 * menu and any active tutorial.
 */
#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_menus.hpp"
#include "campaign/global_script.hpp"
#include "campaign/saved_games.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// The main page flag is set although the menu closes, so that the menu does not come back on a
// blank page.
void leaveMenuForGame(GlobalScript& global) {
    UIScript::r->mainUi.shown = true;
    global.sandboxMenu.shown = false;
    global.menuScreen.mainPageShown = true;
    global.menuScreen.shown = false;
}

void leaveTutorialIfActive() {
    if (TutorialScript::r->tutorialActive) {
        TutorialScript::r->leaveTutorial();
    }
}

}  // namespace

void GlobalScript::openSandboxMenu() {
    auto& view = sandboxMenu;
    view.shown = true;
    view.title = std::string(StandardColors::r->lightGreyTxt) + "Select a city...";
    view.cityButtons.fill(false);
    view.pictureEnabled = false;
    view.freeModeSwitchOn = false;
    view.freeModeSwitchShown = false;
    bool any = false;
    // Each button follows a key such as "Abdju done", and its position matches sandboxCities. If
    // no key is found, the hint is shown instead.
    for (std::size_t i = 0; i < menus::sandboxCities.size(); ++i) {
        const std::string city = menus::sandboxCities[i];
        view.cityButtons[i] = platform::Services::r->settings().hasKey(city + " done");
        any = any || view.cityButtons[i];
    }
    view.hintShown = !any;
    view.highlights.fill(false);
    view.startButton.shown = false;
    view.continueButton.shown = false;
    view.confirmPanelShown = false;
    isRestart = false;
}

void GlobalScript::returnFromSandboxMenu() {
    sandboxMenu.shown = false;
    sandboxMenu.confirmPanelShown = false;
    menuScreen.mainPageShown = true;
    SoundScript::r->playCancel();
}

void GlobalScript::selectSandboxCity(const std::string& city) {
    auto& view = sandboxMenu;
    selectedSandboxCity = city;
    view.title = city;
    view.confirmPanelShown = false;
    SoundScript::r->playButtonPress();
    view.pictureEnabled = true;
    view.highlights.fill(false);
    if (const auto* entry = menus::entryOfCity(city)) {
        view.picture = entry->picture;
        view.highlights[entry->highlight] = true;
    }
    view.startButton.shown = true;
    view.continueButton.shown = true;
    view.freeModeSwitchShown = true;
    // The lookup uses "Abdju sandbox" rather than "Abdju", so a save of the campaign in the same
    // city does not count as a restart.
    isRestart = hasSave(menus::sandboxOf(city));
    view.startButton.text = isRestart ? "<size=40>Restart\nsandbox" : "Start";
    view.continueButton.shown = isRestart;
}

void GlobalScript::setFreeModeSwitch(bool on) {
    sandboxMenu.freeModeSwitchOn = on;
}

// With initial true, an existing save leads only to the confirmation panel. A call with false
// skips that question and starts at once.
void GlobalScript::startSandboxCity(bool initial) {
    if (initial && isRestart) {
        sandboxMenu.confirmPanelShown = true;
        SoundScript::r->playButtonPress();
        return;
    }
    const std::string campName = menus::sandboxOf(selectedSandboxCity);
    // A city that has no sandbox starts nothing and keeps the game being played.
    if (!CampaignMaker::r->make(campName)) {
        platform::Services::r->log().write("ERROR: no campaign named '" + campName + "'");
        return;
    }
    auto& time = *TimeScript::r;
    // The reset comes after the name check, so a failed check leaves everything as it was.
    // freeMode is set after the reset, so the switch's choice stands whatever the reset does.
    resetGame();
    freeMode = sandboxMenu.freeModeSwitchOn;
    time.updateTimeUI(true);
    time.oldPlay = true;
    leaveMenuForGame(*this);
    // makeSandbox gives a sandbox a single episode, so 0 is its only valid number.
    readCampaign(campName, 0);
    openEpisodePanel("start");
    InventoryScript::r->updateAllValueUIs();
    time.updateTimeUI(true);
    SoundScript::r->playStartCampaign();
    leaveTutorialIfActive();
    // The camera takes the plain city name, not the one ending in " sandbox".
    CameraScript::r->setStartCam(selectedSandboxCity);
}

void GlobalScript::continueSandboxCity() {
    const std::string save = mostRecentSave(recentSaveKey, menus::sandboxOf(selectedSandboxCity));
    auto& time = *TimeScript::r;
    resetGame();
    // The menu may have force-paused the days when it opened; this clears that state before the
    // save is loaded.
    time.play = true;
    time.forced = false;
    time.updateTimeUI(true);
    leaveMenuForGame(*this);
    load(save, true, "", false);
    // Keeps the episode panel closed after loading, so the player returns straight to the city.
    episodePanel.shown = false;
    InventoryScript::r->updateAllValueUIs();
    leaveTutorialIfActive();
    SoundScript::r->playStartCampaign();
    CameraScript::r->setStartCam(selectedSandboxCity);
}

}  // namespace nc
