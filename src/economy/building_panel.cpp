/*
 * Shows the panel of the selected building and the indicator around it. displayBldPanel rebuilds
 * the panel from currentLb on each call: it clears the buttons, sets the parts common to all
 * states, then goes on by state, whether abandoned, under construction or finished. Only a
 * finished building that isn't an abandoned household reaches typeText and showPanelButtons.
 * currentBldId remembers the building last shown, so a redraw can be told from a change of
 * building.
 */
#include <string>

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "economy/building_why.hpp"
#include "economy/household_steps.hpp"
#include "presentation/standard_colors.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

using std::to_string;

// The panel is reused for all buildings, so a button added to it must be added to this list too,
// or it would stay on from the building shown before.
void hideButtons(BldPanelView& panel) {
    for (BldPanelButtonView* button :
         {&panel.demolishButton, &panel.upgradeButton, &panel.downgradeButton,
          &panel.addToQueueButton, &panel.clearQueueButton, &panel.takeWorkerButton,
          &panel.callTraderButton, &panel.cityHallButton, &panel.tradePartnerButton,
          &panel.throwAwayButton}) {
        *button = {};
    }
    panel.staffing = {"", false};
    panel.queuePrice = {"", false};
}

// The zone display a finished, working building of this type shows with its panel.
std::uint8_t panelZone(const Building& type) {
    if (type.zoneType == zone::fancy) {
        return zoneDisplay::fancy;
    }
    if (type.bldName == "Well") {
        return zoneDisplay::well;
    }
    if (type.bldName == "Market") {
        return zoneDisplay::market;
    }
    return 0;
}

std::string header(const Building& type) {
    std::string text = "<b>" + type.bldName + "</b>\n<size=30>";
    if (isHousehold(type.type)) {
        text += to_string(type.workerSupply) + " worker      ";
        if (type.authorityIncr != 0) {
            text += to_string(type.authorityIncr) + " <sprite=9>";
        }
        return text;
    }
    if (type.authorityIncr != 0) {
        text += to_string(type.authorityIncr) + " <sprite=9>   ";
    }
    if (type.storageIncr != 0) {
        text += to_string(type.storageIncr) + " storage space   ";
    }
    return text;
}

std::string underConstruction(const LocalBuilding& lb) {
    const auto& colors = *StandardColors::r;
    // With completion in month 14 and the calendar at 12, 2 months remain; at 13 it is 1 and the
    // plural is dropped.
    const int left = lb.constructionCompletionMonth - TimeScript::r->totalMonths;
    return std::string(colors.lightGreyTxt) + "\n\nUnder construction\n<b>" + colors.mediumGreyTxt +
           to_string(left) + "  month" + (left == 1 ? "" : "s") + " remaining";
}

}  // namespace

void ConstructionScript::displayBldPanel() {
    // While a building is being placed no panel opens, so the ghost's zone isn't replaced by the
    // code below.
    if (constructing || !currentLb || currentLb->type >= bldTypes.size()) {
        return;
    }
    closeBldCatPanel(false);
    resourcePanel.shown = false;
    const LocalBuilding& lb = *currentLb;
    const Building& type = bldTypes[lb.type];
    // Side panels belong to one building and close when another is shown. A redraw of the same
    // building, for instance after its output is collected, leaves them open.
    if (currentBldId != lb.id) {
        takeWorkerPanel.shown = false;
        closeSpecialPanels();
    }
    currentBldId = lb.id;
    displayBldInd();
    bldPanel.shown = true;
    bldPanel.tradePanelShown = false;
    hideButtons(bldPanel);

    updateDemolishPrice();
    // Both flags start out true on each redraw, since showPanelButtons only ever lowers them when
    // a material is short.
    enoughMaterialsA = true;
    enoughMaterialsB = true;
    bldPanel.why = {buildingWhy(lb), true};

    // Another building's zone must not stay on the map under this one's panel.
    if (const auto zone = panelZone(type); zone != 0 && lb.constCompleted && lb.active) {
        displayZone(zone, false, true);
    } else {
        clearZone();
    }

    bldPanel.demolishButton = {demolishButtonText(), true, true};

    // A finished household that isn't active counts as abandoned. It returns before
    // showPanelButtons, so it gets the demolish button and perhaps a downgrade, but no upgrade.
    if (isHousehold(lb.type) && lb.constCompleted && !lb.active) {
        bldPanel.text = "<b>Abandoned " + type.bldName + "</b>\n<size=30>-" +
                        to_string(abandonAuthorityEffect) + " <sprite=9>" + abandonedTxt();
        if (panelOffersStep(lb, -1)) {
            bldPanel.downgradeButton = {downgradeLabel(lb.type), true, true};
        }
        return;
    }
    if (!lb.constCompleted) {
        bldPanel.text = header(type) + underConstruction(lb);
        return;
    }
    bldPanel.text = header(type) + typeText(type);
    showPanelButtons(type);
}

bool ConstructionScript::bldPanelOnManualProd() const {
    return currentLb && currentLb->type < bldTypes.size() && bldTypes[currentLb->type].manualProd;
}

// Redraws what depends on the amounts in the store: the menu's cost marks, and the panel of a
// building with manual production, whose queue price marks missing inputs.
void ConstructionScript::refreshCostPanels() {
    if (bldCatPanel.shown && selectedBld != noSelection) {
        updateBuildReqs(selectedBld);
    }
    if (bldPanel.shown && bldPanelOnManualProd()) {
        displayBldPanel();
    }
}

// Hides the panel with its indicator and side panels but keeps currentLb, so the same building can
// be shown again without a new selection.
void ConstructionScript::closeBldPanel() {
    bldInd.shown = false;
    bldPanel.shown = false;
    bldPanel.tradePanelShown = false;
    takeWorkerPanel.shown = false;
    closeSpecialPanels();
    // A ghost's own zone stays while it is being placed.
    if (!constructing) {
        clearZone();
    }
}

void ConstructionScript::displayBldInd() {
    if (!currentLb || currentLb->type >= bldTypes.size()) {
        return;
    }
    const LocalBuilding& lb = *currentLb;
    const Building& type = bldTypes[lb.type];
    bldInd.shown = true;
    ++bldInd.showings;
    // A ring road takes one unit on each side, so the outline starts 1 further in and is 2 shorter
    // each way. A building 5 wide with a ring road gets (5 - 2) * 100 = 300 across; without one it
    // would get 500.
    const float ring = type.ringRoad ? 1.0f : 0.0f;
    bldInd.position = {lb.xPos + ring, lb.yPos + 0.15f, lb.zPos + ring};
    if (lb.type == bld::fishery) {
        // The jetty reaches over the water on the side the fishery faces.
        if (lb.rotation % 4 == 0) {
            bldInd.position.z -= 1;
        } else if (lb.rotation % 4 == 1) {
            bldInd.position.x -= 1;
        }
        bldInd.sides = {200, 200, 200, 230};
        return;
    }
    const int r = type.ringRoad ? 2 : 0;
    const auto across = static_cast<float>((lb.width - r) * 100);
    const auto along = static_cast<float>((lb.depth - r) * 100);
    bldInd.sides = {across, along, across, along + 30};
}

}  // namespace nc
