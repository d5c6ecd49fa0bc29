/*
 * Opens, closes and fills the city-hall panel. openCityHallPanel works as a toggle and calls
 * updateCityHallPanel before the sound plays. The update rebuilds both buttons and all advisor
 * slots from palaceLevel, lastExtraTax and the advisors in their posts. The view holds finished
 * texts, so it must be updated again when one of those changes while the panel is open.
 */
#include <string>

#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "economy/advisors.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace {

constexpr Color32 lockedTint{220, 220, 220, 255};

std::string expandText(const ConstructionScript& cs) {
    const auto& colors = *StandardColors::r;
    return "Expand\n<size=32>" + std::string(colors.badRedTxt) + "-" +
           std::to_string(cs.palaceUpgradeCostsMoney) + " <sprite=8>     -" +
           std::to_string(cs.palaceUpgradeCostsstone) + " <sprite=5>";
}

}  // namespace

void ConstructionScript::openCityHallPanel() {
    // A second call while the panel is open only closes it and leaves the other panels alone.
    if (cityHallPanel.shown) {
        cityHallPanel.shown = false;
        SoundScript::r->playClosePanel();
        return;
    }
    // Runs before shown is set, so closing the special panels cannot hide the one being opened.
    closeSpecialPanels();
    cityHallPanel.shown = true;
    updateCityHallPanel();
    SoundScript::r->playCityHallPanel();
}

void ConstructionScript::updateCityHallPanel() {
    const auto& colors = *StandardColors::r;
    CityHallButtonView& expand = cityHallPanel.expandButton;
    // At the top level the button is switched off as well as greyed, so a press does not reach its
    // handler.
    if (palaceLevel >= maxPalaceLevel) {
        expand = {"<size=32>" + std::string(colors.mediumGreyTxt) + "Max level reached",
                  panelTint::greyed, false};
    } else {
        expand = {expandText(*this), panelTint::white, true};
    }

    // With the last tax in month 20 and a cooldown of 12, month 25 gives 7 months left. Zero or
    // less means the tax is available again.
    const int monthsLeft = lastExtraTax + extraTaxCooldown - TimeScript::r->totalMonths;
    if (monthsLeft > 0) {
        // Greyed, yet still interactable, unlike the expand button at its limit: a press during
        // the cooldown reaches the handler.
        cityHallPanel.extraTaxButton = {"Extra tax\n<size=32>" + std::string(colors.mediumGreyTxt) +
                                            std::to_string(monthsLeft) + " months cooldown",
                                        panelTint::greyed, true};
    } else {
        cityHallPanel.extraTaxButton = {"Extra tax\n<size=32>+" + std::string(colors.goodGreenTxt) +
                                            std::to_string(extraTaxAmount) + " <sprite=8>     " +
                                            colors.badRedTxt + "-" + std::to_string(extraTaxCost) +
                                            " <sprite=9>",
                                        panelTint::white, true};
    }

    for (int slot = 0; slot < static_cast<int>(cityHallPanel.slots.size()); ++slot) {
        AdvisorSlotView& view = cityHallPanel.slots[static_cast<std::size_t>(slot)];
        const int nr = advisorInSlot(slot);
        // The vacancy test must come first, because nr is used as an index into the advisor tables
        // only when the slot is filled.
        if (nr != vacantSlot) {
            view = {advisorIcons[static_cast<std::size_t>(nr)],
                    advisorNames[static_cast<std::size_t>(nr)], panelTint::white};
        } else if (postOpen(slot, palaceLevel)) {
            view = {UIScript::r->emptyImg, std::string(colors.goodGreenTxt) + "Vacant position",
                    panelTint::white};
        } else {
            // A vacant post that palaceLevel has not opened yet is shown as locked.
            view = {lockedSprite, "Locked", lockedTint};
        }
    }
}

}  // namespace nc
