/*
 * Draws the settings page and applies each choice as soon as its button is pressed. The page keeps
 * no copy of the settings: every frame reads them again from GlobalScript, SoundScript and the
 * panel scale, so a label follows its change without further work. A running y places the rows
 * from top to bottom, and each block moves it on by its own height.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/global_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "player_settings.hpp"
#include "presentation/sound_script.hpp"

namespace nc::app {

namespace {

constexpr ImU32 chosenTint = IM_COL32(250, 222, 150, 255);

const char* onOff(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

// Sets the scale for the running window and also hands it to keepUiScale; a scale of 0 stands for
// fitting the window.
void Hud::changeUiScale(float scale) {
    setUiScale(scale);
    keepUiScale(scale);
}

void Hud::settingsPage() {
    auto& global = *GlobalScript::r;
    auto& sound = *SoundScript::r;
    if (menuBackButton()) {
        settingsShown_ = false;
        return;
    }
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float w = std::min(s(640), static_cast<float>(width_) - s(40));
    const float x = (static_cast<float>(width_) - w) / 2;
    const float bh = tall(54);
    const float gap = s(8);
    layoutRichText(fonts_, "<b>Settings</b>", label(64), d, {x, s(20)});
    float y = s(20) + tall(52) + s(12);
    // The caller gives the place and the width, the height is shared. An id must differ from its
    // neighbours', as ImGui tells buttons apart by it.
    const auto row = [&](const char* id, const std::string& text, ImVec2 at, float width,
                         bool chosen = false) {
        ImGui::SetCursorScreenPos(at);
        return richButton(id, text, {width, bh}, true, 38, chosen ? chosenTint : IM_COL32_WHITE);
    };
    const float half = (w - gap) / 2;
    if (row("##music", sound.musicSettingText, {x, y}, half)) {
        sound.turnOnOffMusic();
    }
    if (row("##effects", sound.uiSettingText, {x + half + gap, y}, half)) {
        sound.turnOnOffUi();
    }
    y += bh + gap;
    // Read once, so the label and the value to switch to agree within the frame.
    const bool simple = global.diagnostics.simpleWaterShown;
    if (row("##water", std::string("Water   ") + (simple ? "SIMPLE" : "DETAILED"), {x, y}, half)) {
        chooseSimpleWater(!simple);
    }
    if (row("##startOnMenu", std::string("Start on the menu   ") + onOff(global.startsOnMenu()),
            {x + half + gap, y}, half)) {
        global.setStartOnMenu(!global.startsOnMenu());
    }
    y += bh + gap + s(6);

    // The level of detail: what the city view draws.
    y += layoutRichText(fonts_, "Detail", label(38), d, {x, y}).y + s(4);
    // The levels are 1, 2 and 4, not the button's position. Any other stored level leaves all
    // three buttons untinted.
    static const std::pair<int, const char*> levels[] = {
        {1, "Plain"}, {2, "Water and reeds"}, {4, "Also shadows"}};
    const float third = (w - 2 * gap) / 3;
    for (int i = 0; i < 3; ++i) {
        const auto [level, name] = levels[i];
        // The three buttons share the id "##quality"; the pushed index keeps them distinct.
        ImGui::PushID(i);
        if (row("##quality", name, {x + (third + gap) * static_cast<float>(i), y}, third,
                global.display.qualityLevel == level)) {
            chooseQuality(level);
        }
        ImGui::PopID();
    }
    y += bh + gap + s(6);

    // The panels' size, in steps of a tenth; "Fit" sizes them to the window again.
    const int percent = static_cast<int>(std::lround(uiScale() * 100));
    y += layoutRichText(fonts_, "Panel size   " + std::to_string(percent) + " %", label(38), d,
                        {x, y})
             .y +
         s(4);
    // The steps multiply: from 100 % two presses of plus give 110 % and then 121 %, and minus from
    // 100 % gives 91 %. The limits are 0.5 and 4.0.
    if (row("##smaller", "<b>-</b>", {x, y}, third)) {
        changeUiScale(std::max(0.5f, uiScale() / 1.1f));
    }
    if (row("##larger", "<b>+</b>", {x + third + gap, y}, third)) {
        changeUiScale(std::min(4.0f, uiScale() * 1.1f));
    }
    // Tinted by the stored setting, not by the scale in use, which is a real number even while
    // fitting.
    if (row("##fit", "Fit the window", {x + 2 * (third + gap), y}, third, uiScaleSetting_ == 0)) {
        changeUiScale(0);
    }
}

}  // namespace nc::app
