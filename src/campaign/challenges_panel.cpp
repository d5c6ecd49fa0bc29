/*
 * Fills the challenges panel from the shared challenge table and the settings store. Opening the
 * panel colours each icon by whether its key is stored and clears highlights and description;
 * choosing a challenge then sets the highlight and builds the text. Icons and table entries are
 * paired by position, so the panel's icons must follow the order of the table.
 */
#include <string>

#include "campaign/challenges.hpp"
#include "campaign/global_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"

namespace nc {

namespace {

constexpr Color32 lockedIcon{220, 220, 220, 100};
constexpr Color32 lockedInner{190, 190, 190, 100};
constexpr Color32 achievedIcon{255, 255, 255, 255};
constexpr Color32 achievedInner{221, 173, 82, 255};

}  // namespace

void GlobalScript::openChallenges() {
    auto& panel = challangesPanel;
    const auto& settings = platform::Services::r->settings();
    panel.shown = true;
    panel.description.clear();
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        auto& icon = panel.icons[i];
        const bool achieved = settings.hasKey(challenges[i].key);
        icon.highlightShown = false;
        icon.icon = achieved ? achievedIcon : lockedIcon;
        icon.inner = achieved ? achievedInner : lockedInner;
    }
}

// The chosen icon keeps its highlight, so the panel shows whose description it is.
void GlobalScript::openChallenge(const std::string& chal) {
    auto& panel = challangesPanel;
    const auto& colors = *StandardColors::r;
    std::string text;
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        const bool chosen = chal == challenges[i].key;
        panel.icons[i].highlightShown = chosen;
        if (chosen) {
            text =
                std::string(challenges[i].title) + colors.lightGreyTxt + challenges[i].requirement;
        }
    }
    // The name is looked up as given, so it has to be one of the table's keys; another name
    // highlights no icon and adds no title or requirement.
    if (platform::Services::r->settings().hasKey(chal)) {
        text += std::string(colors.goodGreenTxt) + "\n<size=32>Completed!";
    }
    panel.description = text;
}

}  // namespace nc
