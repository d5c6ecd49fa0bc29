/*
 * Fills the interaction panel for the selected city: attack, break free, gifts and demands, or an
 * expedition. openInterraction first clears what the previous interaction left, then lets one
 * method write its text and turn on the buttons that apply, and shows the frame last. The attack
 * and break-free texts depend on conflictData, which holds a single conflict at a time, so they
 * offer their button only while none is under way.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Battle types from this one on are the enemy's; below it the player's own.
constexpr int firstEnemyBattleType = 4;

// Waset's campaign is the war against the foreigners who hold these Egyptian cities.
bool liberatedByWaset(const std::string& target) {
    return GlobalScript::r->currentEpisode().cityName == "Waset" &&
           (target == "Khemenu" || target == "Men-nefer" || target == "Hutwaret");
}

}  // namespace

void WorldScript::openInterraction(const std::string& interraction) {
    auto& panel = cityInterPanel;
    // The interactions share one panel and turn on only their own buttons, so one left on here
    // would stay visible beside the next text.
    panel.attackButton.shown = false;
    panel.giftButtonsShown = false;
    panel.demandButtonsShown = false;
    panel.breakFreeButton.shown = false;
    panel.sendExpeditionButton.shown = false;
    if (interraction == "attack") {
        if (TutorialScript::r->tutorialActive) {
            UIScript::r->infoBox("Can't do that in tutorial", -20, 0);
            // Returns before the frame is shown, so the info box is all the player gets.
            return;
        }
        const City* city = currentCity();
        // A city of type 4 is the player's overlord, so the same button leads to breaking free
        // instead of an ordinary attack.
        if (city && city->type == 4) {
            independanceInter();
        } else {
            attackInter();
        }
    } else if (interraction == "giftDemand") {
        giftDemandInter();
    } else if (interraction == "explore") {
        expeditionInter();
    }
    cityInterFrame.shown = true;
}

void WorldScript::attackInter() {
    const City* city = currentCity();
    if (!city) {
        return;
    }
    const StandardColors& colors = *StandardColors::r;
    const std::string cost = std::string(colors.badRedTxt) + "-4 <sprite=9></color>\n\n";
    std::string text = std::string("<b>Attack</b>\n<size=32>") + colors.lightGreyTxt;
    // The order of these checks matters: an army marching to this very city is also away from
    // home, and the general text below would hide its target.
    if (conflictData.enemyCity == currentCityIndex &&
        conflictData.battleType < firstEnemyBattleType) {
        text += "Your army is already marching towards " + city->name + "!";
    } else if (!conflictData.armyHome) {
        text += "The army is already away on campaign!";
    } else if (conflictData.enemyCity == 99) {
        // An enemyCity of 99 means that no conflict is set. The buttons are offered only here,
        // because a new conflict would overwrite the one being fought.
        if (!playerIsImperial()) {
            text += "You must be part of the kingdom in order to attack another city!";
        } else if (city->type == 2) {
            text += cost + "Quell the rebellion in " + city->name;
            cityInterPanel.attackButton = {true, "<size=37>Quell rebellion!"};
        } else if (city->type == 1) {
            text += "You can only attack an Egyptian city if it is rebelling!";
        } else if (city->type == 3) {
            // The campaign changes only the wording; the cost and the button are the same for
            // both.
            text += liberatedByWaset(city->name) ? cost + "Liberate " + city->name + "!"
                                                 : cost + "Conquer " + city->name + " for Egypt!";
            cityInterPanel.attackButton = {true, "<size=37>Attack!"};
        }
    } else {
        text += "We cannot attack now, a hostile army is marching towards our city!";
    }
    cityInterPanel.text = text;
}

void WorldScript::independanceInter() {
    const City* city = currentCity();
    if (!city) {
        return;
    }
    std::string text =
        std::string("<b>Break free</b>\n<size=32>") + StandardColors::r->lightGreyTxt;
    // Checked in the same order as in attackInter, so the more precise text wins here too.
    if (conflictData.enemyCity == currentCityIndex &&
        conflictData.battleType < firstEnemyBattleType) {
        text += "Your army is already maching towards " + city->name + "!";
    } else if (!conflictData.armyHome) {
        text += "The army is already away on campaign!";
    } else if (conflictData.enemyCity == 99) {
        // This only offers the step. addDipInter checks and takes the authority, and its
        // breakFreeAuthority must match the 4 written in the text below.
        cityInterPanel.breakFreeButton = {true, "Break free"};
        text +=
            "-4 <sprite=9>\n\nBreak free from our barbaric overlord and rejoin the "
            "kingdom.\n\nThis will cause " +
            city->name + " to attack us for one conclusive battle.";
    } else {
        text += "We cannot do that now, a hostile army is marching towards our city!";
    }
    cityInterPanel.text = text;
}

void WorldScript::giftDemandInter() {
    const City* city = currentCity();
    if (!city) {
        return;
    }
    const char* grey = StandardColors::r->lightGreyTxt;
    // The percentage is worked out afresh each time the panel opens, with the opinion and army
    // strengths of that moment.
    cityInterPanel.text = std::string("<b>Send gift</b><size=32>\n") + grey +
                          "Improves opinion\n\n\n\n\n<size=50></color><b>Request</b><size=32>\n" +
                          grey + "Lowers opinion\n" +
                          std::to_string(demandChancePercentage(*city)) + "% success chance";
    // Only the two groups are turned on here. Which buttons in them appear, and with what prices,
    // was settled by showOffers when the city panel was drawn.
    cityInterPanel.giftButtonsShown = true;
    cityInterPanel.demandButtonsShown = true;
}

}  // namespace nc
