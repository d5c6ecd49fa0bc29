/*
 * Writes the rich-text bodies that describe the selected building: a lived-in house, an abandoned
 * one, a producer, the city hall or a barracks-like unit maker. The methods read currentLb and
 * give an empty string when nothing is selected, except cityHallTxt, which works from palaceLevel
 * and the advisor slots. militaryText builds on prodTxt, and both household texts share
 * richHousehold, so they agree on which houses want pottery and a fancy area.
 */
#include <string>

#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/advisors.hpp"
#include "economy/due_month.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

using std::to_string;

// The battle screen's hit points of one axeman and one archer.
constexpr int axemanHealth = 40;
constexpr int archerHealth = 20;

bool richHousehold(const std::string& name) {
    return name == "Residence" || name == "Mansion";
}

// A need of the details panel: a green dot when met, a red cross when not.
std::string needLine(bool met, const std::string& label) {
    // The colour tag opened by the palette string is closed right after the mark, so the label
    // keeps the panel's own colour.
    const auto& colors = *StandardColors::r;
    return "\n" +
           (met ? std::string(colors.goodGreenTxt) + "•</color>  "
                : std::string(colors.badRedTxt) + "x</color>  ") +
           label;
}

}  // namespace

std::string ConstructionScript::residentialTxt() {
    if (!currentLb) {
        return "";
    }
    const LocalBuilding& lb = *currentLb;
    const Building& type = bldTypes[lb.type];
    const auto& colors = *StandardColors::r;
    std::string text = "\n\n<size=34><b>" + to_string(type.outputAmount) + "</size></b>  " +
                       UIScript::r->getTxtSprite(type.outputType) + " in  <b>" +
                       dueMonth(lb.nextProduction) + "</b>";
    // In the month of completion the text ends here, so no needs are judged for people who are
    // still moving in.
    if (lb.constructionCompletionMonth == TimeScript::r->totalMonths) {
        return text + "\n\n<b>Newcomers</b>\nBusy moving in";
    }
    // The headline rests on these three stored fields, while the lines below test stocks and
    // access afresh. A foodStock of 0 gives a red cross but does not by itself turn the headline
    // to Unhappy.
    const bool unhappy = lb.unhappy != 0 || !lb.employed || lb.financeUnhappy;
    text += "\n\n" + (unhappy ? std::string(colors.badRedTxt) + "<b>Unhappy</color></b>"
                              : std::string(colors.goodGreenTxt) + "<b>Happy</color></b>");
    text += needLine(lb.employed, "Employed");
    text += needLine(checkAccess(lb, zone::well), "Access to well");
    text += needLine(lb.foodStock > 0, to_string(lb.foodStock) + " months of food");
    // A hut gets no linnen line; every other house does, and the rich ones add pottery and the
    // fancy area below.
    if (type.bldName != "Hut") {
        text += needLine(lb.linnenStock > 0, to_string(lb.linnenStock) + " months of linnen");
    }
    if (richHousehold(type.bldName)) {
        text += needLine(lb.potteryStock > 0, to_string(lb.potteryStock) + " months of pottery");
        text += needLine(checkAccess(lb, zone::fancy), "In fancy area");
    }
    if (lb.financeUnhappy) {
        text += "\n" + std::string(colors.badRedTxt) + "x</color>  Bad finances";
    }
    // Market access is mentioned only when it is missing, with no green line for having it.
    if (!checkAccess(lb, zone::market)) {
        text += "\n" + std::string(colors.badRedTxt) + "No market access";
    }
    return text;
}

std::string ConstructionScript::abandonedTxt() {
    if (!currentLb) {
        return "";
    }
    const LocalBuilding& lb = *currentLb;
    const std::string& name = bldTypes[lb.type].bldName;
    const auto& colors = *StandardColors::r;
    const Items& items = InventoryScript::r->items;

    // Starts true and can only fall: condition and against both clear it and neither sets it
    // again, so one failed test makes the verdict No. The lines are gathered first because the
    // verdict is printed above them.
    bool desirable = true;
    std::string lines;
    // The goods' crosses stand two blanks further out than the others.
    const auto condition = [&](bool met, const std::string& label, bool good) {
        desirable = desirable && met;
        lines += "\n" +
                 (met ? std::string(colors.goodGreenTxt) + "•</color>   "
                      : std::string(colors.badRedTxt) + "x</color>   " + (good ? "  " : "")) +
                 label;
    };
    // The comparison is strict: with 50 workers for 50 jobs there is no opening, and the line gets
    // a cross.
    condition(items.workerSupply < items.workerDemand, "Jobs available", false);
    condition(checkAccess(lb, zone::well), "Well access", false);
    condition(checkAccess(lb, zone::market), "Market access", false);
    // The goods are looked up in the city's stockpile, not in the house's own stock as
    // residentialTxt does.
    condition(items.foodStockpile > 0, "Enough food in city", true);
    if (name != "Hut") {
        condition(items.linnenStockpile > 0, "Enough linnen in city", true);
    }
    if (richHousehold(name)) {
        condition(items.potteryStockpile > 0, "Enough pottery in city", true);
        condition(checkAccess(lb, zone::fancy), "In fancy area", false);
    }
    // Unlike condition, this adds a line only when the drawback holds, so a city without one shows
    // nothing here.
    const auto against = [&](bool holds, const std::string& label) {
        if (holds) {
            desirable = false;
            lines += "\n" + std::string(colors.badRedTxt) + "x</color>   " + label;
        }
    };
    // Three months of deficit still pass; the line appears from the fourth.
    against(items.treasuryDefMonths > 3, "Treasury deficit");
    // An extra tax taken in month 10 counts against the house through month 15 and no longer in
    // month 16.
    against(TimeScript::r->totalMonths < lastExtraTax + 6, "High taxes");

    return "\n\n<b>Desirable :  " +
           (desirable ? std::string(colors.goodGreenTxt) + "Yes</color></b>"
                      : std::string(colors.badRedTxt) + "No</color></b>") +
           lines;
}

std::string ConstructionScript::prodTxt(bool automatic) const {
    if (!currentLb) {
        return "";
    }
    const LocalBuilding& lb = *currentLb;
    const Building& type = bldTypes[lb.type];
    std::string text = "\n\n<size=34><b>" + to_string(type.outputAmount) + "</size></b> " +
                       UIScript::r->getTxtSprite(type.outputType) + " ";
    // Inactivity is tested first, so an idle building with an empty queue is reported as inactive.
    // The queue matters only for buildings that are not automatic.
    if (!lb.active) {
        text += "in ???\nBuilding inactive";
    } else if (!automatic && lb.productionQue == 0) {
        text += "in ???\nNothing in queue";
    } else {
        const auto& time = *TimeScript::r;
        const std::string name = time.getMonthName(lb.nextProduction);
        // A due month with the same name as the current one, as a month twelve ahead would have,
        // gets "next" so that it is not read as this month.
        text += (name == time.getMonthName(time.totalMonths) ? "next " : "in ") + name;
    }
    if (!automatic) {
        text += "\n\nProduction queue :  " + to_string(lb.productionQue);
    }
    return text;
}

std::string ConstructionScript::cityHallTxt() const {
    const auto& colors = *StandardColors::r;
    // palaceLevel counts from 0, so the first hall is shown as level 1.
    std::string text = "\n\nLevel  " + to_string(palaceLevel + 1) + "\n\nHired advisors\n<b>";
    for (int slot = 0; slot < static_cast<int>(hiredAdvisors.size()); ++slot) {
        const int nr = advisorInSlot(slot);
        if (nr != vacantSlot) {
            text += "•  " + advisorNames[static_cast<std::size_t>(nr)] + "\n";
        } else if (postOpen(slot, palaceLevel)) {
            text += std::string(colors.goodGreenTxt) + "•  Vacant position\n</color>";
        } else {
            // A slot that is neither filled nor open still takes a line, which keeps the list at
            // the same height.
            text += "\n";
        }
    }
    return text;
}

std::string ConstructionScript::militaryText(bool axe) const {
    if (!currentLb) {
        return "";
    }
    const bool general = advisorHired(advisor::general);
    // These ranges are plain text, so a change to the fighting strength elsewhere does not reach
    // the panel. A hired general lifts the axemen from 7-14 to 9-16.
    const char* attack = axe ? (general ? "9 -16" : "7 -14") : (general ? "4 -8" : "3 -7");
    const std::string before =
        currentLb->storedProduce > 0 ? "The soldiers are awaiting\nyour command" : prodTxt(false);
    return before + "\n\nAttack   " + attack + "\nHealth   " +
           to_string(axe ? axemanHealth : archerHealth);
}

}  // namespace nc
