/*
 * Holds the table of campaigns and drives the campaign page of the menu. Opening the page clears
 * the last choice and marks the finished campaigns; selecting one fills in its details and decides
 * between a fresh start and a restart. The start button then acts on the two flags that the
 * selection left behind, canStart and isRestart. A restart only raises the confirmation panel,
 * while a fresh start goes straight to startCamp.
 */
#include <array>
#include <string>

#include "campaign/campaign_menus.hpp"
#include "campaign/global_script.hpp"
#include "campaign/saved_games.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace menus {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. The highlight numbers do not follow the table order: the first
// entry, Zawty, has 9. They index view.highlights directly, so that array needs a slot 9.
const std::array<CampaignEntry, 9>& campaignEntries() {
    static const std::array<CampaignEntry, 9> entries{{
        {"Zawty campaign", "Zawty", "zawtySprite",
         "Learn how to play the game in this short tutorial.", "1 episode", 9, "Zawty done"},
        {"Lahun campaign", "Lahun", "lahunSprite",
         "Set up a worker town in order to construct the pyramid of Tawenre II.", "4 episodes", 2,
         "Lahun done"},
        {"Abu campaign", "Abu", "abuSprite",
         "Expand Egyptian influence in the south by building a thriving and powerful city.",
         "4 episodes", 5, "Abu done"},
        {"Abdju campaign", "Abdju", "abdjuSprite",
         "Develop Abdju into a grand city along the Nile while taming desert oases and building a "
         "great temple.",
         "4 episodes", 1, "Abdju done"},
        {"Djanet campaign", "Djanet", "djanetSprite",
         "Build a thriving city in the lush Nile Delta.", "4 episodes", 4, "Djanet done"},
        {"Kher Neter campaign", "Kher Neter", "kherNeterSprite",
         "Construct the awe-inspiring great pyramid of Abenu on the Giza plateau.", "4 episodes", 7,
         "Kher Neter done"},
        {"Men-nefer campaign", "Men-nefer", "menNeferSprite",
         "Establish a new glorious capital and build a great temple to Ptah.", "4 episodes", 6,
         "Men-nefer done"},
        {"Qoseir campaign", "Qoseir", "qoseirSprite",
         "Explore foreign lands while surviving on the desolate Red Sea coast.", "3 episodes", 3,
         "Qoseir done"},
        {"Waset campaign", "Waset", "wasetSprite",
         "Liberate Egypt from foreign invaders and build some of the greatest temples ever seen.",
         "4 episodes", 8, "Waset done"},
    }};
    return entries;
}

// The comparison is by content and exact, so "Abdju" finds its entry but "Abdju sandbox" gives
// nullptr. Callers must check for that.
const CampaignEntry* entryOfCity(const std::string& city) {
    for (const auto& entry : campaignEntries()) {
        if (city == entry.title) {
            return &entry;
        }
    }
    return nullptr;
}

std::string cityOfCampaign(const std::string& campName) {
    for (const auto& entry : campaignEntries()) {
        if (campName == entry.campName) {
            return entry.title;
        }
    }
    return {};
}

}  // namespace menus

void GlobalScript::openCampSelection() {
    auto& view = campSelection;
    view.title = std::string(StandardColors::r->lightGreyTxt) + "Select a campaign...";
    view.pictureEnabled = false;
    view.description.clear();
    view.length.clear();
    view.highlights.fill(false);
    const auto& entries = menus::campaignEntries();
    // Marks go by position in the table, unlike the highlights, which use the entry's own number.
    // Only the presence of the key counts, not its value.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        view.doneMarks[i] = platform::Services::r->settings().hasKey(entries[i].doneKey);
    }
    view.shown = true;
    menuScreen.mainPageShown = false;
    view.startButton.shown = false;
    view.continueButton.shown = false;
    view.confirmPanelShown = false;
    isRestart = false;
}

// When the page was reached with fromTut set, the whole menu closes too. The main page flag is
// still set, so the menu shows its main page when it next appears, and fromTut is cleared so that
// it counts for one return only.
void GlobalScript::returnFromCampSelection() {
    campSelection.shown = false;
    menuScreen.mainPageShown = true;
    SoundScript::r->playCancel();
    if (fromTut) {
        menuScreen.shown = false;
    }
    fromTut = false;
}

void GlobalScript::selectCamp(const std::string& camp) {
    auto& view = campSelection;
    selectedCamp = camp;
    view.startButton.shown = true;
    view.confirmPanelShown = false;
    SoundScript::r->playButtonPress();
    view.pictureEnabled = true;
    view.highlights.fill(false);
    // Stays false unless the loop finds the name, which keeps startCampButton idle for an unknown
    // campaign.
    canStart = false;
    for (const auto& entry : menus::campaignEntries()) {
        if (camp != entry.campName) {
            continue;
        }
        view.title = entry.title;
        view.picture = entry.picture;
        view.description = entry.description;
        view.length = entry.length;
        view.highlights[entry.highlight] = true;
        canStart = true;
    }
    // The files decide, not the settings: a lost settings file must not let a start overwrite
    // a city unasked.
    isRestart = hasSave(menus::cityOfCampaign(selectedCamp));
    // isRestart also decides whether there is anything to continue, so the continue button appears
    // exactly when the start button offers a restart.
    view.startButton.text = isRestart ? "<size=40>Restart\ncampaign" : "Start";
    view.continueButton.shown = isRestart;
}

void GlobalScript::startCampButton() {
    // Nothing chosen, or a name that is no campaign: the button does nothing.
    if (!canStart) {
        return;
    }
    // The existing save is not touched yet; this press only asks for confirmation.
    if (isRestart) {
        campSelection.confirmPanelShown = true;
        SoundScript::r->playButtonPress();
        return;
    }
    startCamp();
}

// Serves both the campaign and the sandbox page, so it hides both panels. isRestart stays set, and
// pressing start again asks again.
void GlobalScript::cancelRestart() {
    campSelection.confirmPanelShown = false;
    sandboxMenu.confirmPanelShown = false;
    SoundScript::r->playCancel();
}

void GlobalScript::openScreenShotUI() {
    UIScript::r->infoBox("Not implemented!", 0, 0);
}

}  // namespace nc
