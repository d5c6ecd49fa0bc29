#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "campaign/global_script.hpp"
#include "core/time_script.hpp"
#include "presentation/camera_script.hpp"
#include "records/rounding.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

constexpr std::string_view sandboxSuffix = " sandbox";

std::string withoutSandbox(const std::string& cityName) {
    if (cityName.size() >= sandboxSuffix.size() &&
        cityName.compare(cityName.size() - sandboxSuffix.size(), sandboxSuffix.size(),
                         sandboxSuffix) == 0) {
        return cityName.substr(0, cityName.size() - sandboxSuffix.size());
    }
    return cityName;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

}  // namespace

void GlobalScript::start() {
    display.vSyncCount = 0;
    display.targetFrameRate = 30;
    const std::string recent = storedSavePath(recentSaveKey);
    if (fileExists(recent)) {
        load(recent, true, "", false);
    } else {
        readCampaign(tutorialCampaign, 0);
        display.qualityLevel = 2;
        checkFps = true;
    }
    TimeScript::r->updateTimeUI(true);
    const std::string cityName = currentEpisode().cityName;
    if (cityName == "Zawty") {
        TutorialScript::r->lightStart();
    }
    CameraScript::r->setStartCam(withoutSandbox(cityName));
    checkgoals();
    checkHeroChallange();
}

void GlobalScript::fpsCalc(float frameSeconds) {
    if (!checkFps) {
        return;
    }
    ++frameCount;
    dt += frameSeconds;
    if (dt > 1 / updateRate) {
        fps = static_cast<float>(roundHalfEven(frameCount / dt * 10) / 10.0);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fps));
        diagnostics.fpsText = text;
        frameCount = 0;
        dt -= 1;
        ++calcsDone;
    }
    if (calcsDone >= 10) {
        autoQual();
        checkFps = false;
        calcsDone = 0;
    }
}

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

void GlobalScript::switchWater() {
    diagnostics.complexWaterShown = !diagnostics.complexWaterShown;
    diagnostics.simpleWaterShown = !diagnostics.complexWaterShown;
}

}  // namespace nc
