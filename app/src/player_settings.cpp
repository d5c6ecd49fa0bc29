/*
 * Keeps the player's display choices in the settings store and applies quality and water to the
 * running game. Choosing changes both; restoring only reads the store. The service and game
 * singletons must exist first.
 */
#include "player_settings.hpp"

#include <cmath>

#include "campaign/global_script.hpp"
#include "platform/services.hpp"

namespace nc::app {

namespace {

const char* const uiScaleKey = "uiScale";  // the panels' size in percent
const char* const qualityKey = "qualityLevel";
const char* const simpleWaterKey = "simpleWater";

platform::SettingsStore& store() {
    return platform::Services::r->settings();
}

bool isQuality(int level) {
    return level == 1 || level == 2 || level == 4;
}

}  // namespace

float keptUiScale() {
    const int percent = store().getInt(uiScaleKey);
    // A percentage outside 50 to 400 counts as none kept: 125 gives 1.25, 20 gives 0.
    return percent >= 50 && percent <= 400 ? static_cast<float>(percent) / 100 : 0;
}

void keepUiScale(float scale) {
    store().setInt(uiScaleKey, static_cast<int>(std::lround(scale * 100)));
}

void chooseQuality(int level) {
    if (!isQuality(level)) {
        return;
    }
    GlobalScript::r->display.qualityLevel = level;
    GlobalScript::r->checkFps = false;
    store().setInt(qualityKey, level);
}

void chooseSimpleWater(bool simple) {
    auto& global = *GlobalScript::r;
    // The switch takes no target, so it is called only when the shown surface differs.
    if (global.diagnostics.simpleWaterShown != simple) {
        global.switchWater();
    }
    store().setInt(simpleWaterKey, simple ? 1 : 0);
}

void restoreDisplayChoices(int quality) {
    auto& global = *GlobalScript::r;
    const int kept = store().getInt(qualityKey);
    // A positive `quality` that is no level, such as 3, changes nothing; the kept one is not
    // tried.
    const int level = quality > 0 ? quality : kept;
    if (isQuality(level)) {
        global.display.qualityLevel = level;
        global.checkFps = false;
    }
    if ((store().getInt(simpleWaterKey) == 1) != global.diagnostics.simpleWaterShown) {
        global.switchWater();
    }
}

}  // namespace nc::app
