/*
 * Brings the game up and picks a graphics quality from the measured frame rate. Start-up loads the
 * most recent save or, without one, begins the tutorial campaign, then refreshes clock, camera and
 * goals before any menu goes on top. A new game also switches on the measurement, which fpsCalc
 * gathers frame by frame until autoQual decides and it switches off again.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "campaign/global_script.hpp"
#include "campaign/saved_games.hpp"
#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/rounding.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

constexpr std::string_view sandboxSuffix = " sandbox";

// "Zawty sandbox" has 13 characters and the suffix 8, so the first 5 remain: "Zawty". The length
// test comes first because the unsigned subtraction would wrap on a shorter name.
std::string withoutSandbox(const std::string& cityName) {
    if (cityName.size() >= sandboxSuffix.size() &&
        cityName.compare(cityName.size() - sandboxSuffix.size(), sandboxSuffix.size(),
                         sandboxSuffix) == 0) {
        return cityName.substr(0, cityName.size() - sandboxSuffix.size());
    }
    return cityName;
}

// The store started empty, so the cities are found by their files; the player hears of the
// lost settings instead of finding the done marks and sound settings gone unexplained.
void tellDamagedSettings() {
    const auto& settings = platform::Services::r->settings();
    if (!settings.damaged()) {
        return;
    }
    // An empty name means there is no kept copy to point to, and the message then leaves that part
    // out.
    const std::string aside = settings.keptAside().filename().string();
    UIScript::r->message(
        "Settings damaged",
        (aside.empty()
             ? std::string("The settings file could not be read.")
             : "The settings file could not be read and was kept aside as '" + aside + "'.") +
            " The settings start afresh; the saved cities are found by their files, and the "
            "most recent one goes on.",
        0, "", false);
}

}  // namespace

void GlobalScript::start() {
    display.vSyncCount = 0;
    display.targetFrameRate = 30;
    const std::string recent = mostRecentSave(recentSaveKey);
    if (!recent.empty()) {
        load(recent, true, "", false);
    } else {
        // The calendar of every other start, so that a day saved in this first game loads as
        // the day it was.
        TimeScript::r->loadTime(0);
        readCampaign(tutorialCampaign, 0);
        display.qualityLevel = 2;
        checkFps = true;
    }
    TimeScript::r->updateTimeUI(true);
    const std::string cityName = currentEpisode().cityName;
    // Compared with the suffix still on, so a sandbox of the same city does not start the
    // tutorial.
    if (cityName == "Zawty") {
        TutorialScript::r->lightStart();
    }
    ConstructionScript::r->bldInfoOnOff(false);
    CameraScript::r->setStartCam(withoutSandbox(cityName));
    checkgoals();
    checkHeroChallange();
    ConstructionScript::r->openCat(0);
    tellDamagedSettings();
    if (startsOnMenu()) {
        showMenuScreen();
    }
}

void GlobalScript::fpsCalc(float frameSeconds) {
    if (!checkFps) {
        return;
    }
    ++frameCount;
    dt += frameSeconds;
    // With updateRate at 1 a window closes once more than one second has gathered.
    if (dt > 1 / updateRate) {
        // Rounded to one decimal: 31 frames in 1.02 seconds give 303.9, then 304, then 30.4. The
        // 0.02 left over is carried into the next window.
        fps = static_cast<float>(roundHalfEven(frameCount / dt * 10) / 10.0);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fps));
        diagnostics.fpsText = text;
        frameCount = 0;
        dt -= 1;
        ++calcsDone;
    }
    // After ten windows, roughly ten seconds, the choice rests on the latest window's figure, not
    // on an average of the ten.
    if (calcsDone >= 10) {
        autoQual();
        checkFps = false;
        calcsDone = 0;
    }
}

// Moves at most one step along 1, 2, 4 per call; the else chain keeps a fresh 2 from going
// straight on to 4. Rates from 20 to 28 change nothing, a gap that keeps the level from swinging
// back and forth.
void GlobalScript::autoQual() {
    int& level = display.qualityLevel;
    if (level == 1 && fps > 28) {
        level = 2;
    } else if (level == 2 && fps > 28) {
        level = 4;
    } else if (level == 2 && fps < 20) {
        level = 1;
    } else if (level == 4 && fps < 20) {
        level = 2;
    }
    diagnostics.qualTxt = std::to_string(level);
    dt = 0;
    fps = 0;
    frameCount = 0;
}

// The second flag is derived from the one just flipped, so exactly one kind of water is shown
// afterwards, whatever stood before.
void GlobalScript::switchWater() {
    diagnostics.complexWaterShown = !diagnostics.complexWaterShown;
    diagnostics.simpleWaterShown = !diagnostics.complexWaterShown;
}

}  // namespace nc
