/*
 * Fills and shows the panel for a natural deposit or the great project's site.
 * displayResourcePanel settles the kind, closes the building panels, sets the text and plays the
 * matching sound. Deposits take both from one table, while the great project's text is put
 * together from its progress and the tutorial's state. An unknown kind is logged and changes no
 * panel.
 */
#include <map>
#include <string>

#include "campaign/global_script.hpp"
#include "campaign/great_project.hpp"
#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// The tutorial reaches its great project at this step.
constexpr int greatProjectStep = 16;

// Pairs a text with a SoundScript method, so a new deposit needs only a table entry and no further
// branch.
struct Deposit {
    const char* text;
    void (SoundScript::*sound)();
};

const std::map<std::string, Deposit, std::less<>>& deposits() {
    // Static, so that each call returns the same map; displayResourcePanel compares an iterator
    // from one call with the end from another.
    static const std::map<std::string, Deposit, std::less<>> table = {
        {"fertile",
         {"<b>Fertile land</b>\n<size=32>\nThis rich piece of land is perfect for a farm, linnen "
          "plantation, or pottery weavery",
          &SoundScript::playBirds}},
        {"stone",
         {"<b>Stone deposit</b>\n<size=32>\nDurable stone can be extracted from this location by "
          "workers from a quarry",
          &SoundScript::playBirds}},
        {"fish",
         {"<b>Fish shoal</b>\n<size=32>\nThe sea is teeming with life here, an ideal location for "
          "a fishery",
          &SoundScript::playOcean}},
        {"forest",
         {"<b>Forest</b>\n<size=32>\nA lumber mill would be able to produce plenty of useful clay "
          "here",
          &SoundScript::playBirds}},
        {"copper",
         {"<b>Copper deposit</b>\n<size=32>\nThe copper ore found here can be extracted by workers "
          "from a copper mine",
          &SoundScript::playBirds}},
    };
    return table;
}

std::string greatProjectText(int percent) {
    const std::string name = greatProjectTitle(GlobalScript::r->currentEpisode().cityName);
    // A project without a name of its own shows its title alone, without the small heading.
    std::string text = name == unnamedGreatProjectTitle
                           ? name
                           : "<size=30>Great project</size>\n<b>" + name + "</b>";
    text += "\n<size=30>\nThis great project is  " + std::to_string(percent);
    // From 100 on the text ends here, without advice on how to go on building.
    if (percent >= 100) {
        return text + "%  complete!";
    }
    const auto& tutorial = *TutorialScript::r;
    // During the tutorial, step 15 still promises the project for later, while step 16 already
    // gives the advice below.
    if (tutorial.tutorialActive && tutorial.currentStep < greatProjectStep) {
        return text + "%  complete.\nYou will build this later in the tutorial.";
    }
    return text + "%  complete.\nUse construction camps to complete it.";
}

}  // namespace

void ConstructionScript::displayResourcePanel(const std::string& type) {
    // The city scene calls the project's site "greatProject".
    const std::string kind = type == "greatProject" ? "greatProj" : type;
    const auto deposit = deposits().find(kind);
    // The great project has no table entry, so it is let through by name. Any other kind must be
    // found, which is what makes reading deposit->second below valid.
    if (kind != "greatProj" && deposit == deposits().end()) {
        platform::Services::r->log().write("displayResourcePanel: there is no deposit kind \"" +
                                           type + "\"");
        return;
    }
    // Done only after the kind is known, so a bad type does not close what the player has open.
    closeBldCatPanel(true);
    closeBldPanel();
    auto& sound = *SoundScript::r;
    if (kind == "greatProj") {
        const int percent = GlobalScript::r->greatProjProg;
        resourcePanel.text = greatProjectText(percent);
        // Uses the same limit of 100 as greatProjectText, so the bells go with the "complete"
        // text.
        percent >= 100 ? sound.playMysticalBells() : sound.playGreatProjClick();
    } else {
        resourcePanel.text = deposit->second.text;
        (sound.*deposit->second.sound)();
    }
    resourcePanel.shown = true;
    // Stores the settled kind, so both spellings of the great project are remembered as
    // "greatProj".
    resourceOnDisplay = kind;
}

}  // namespace nc
