/*
 * Runs the hiring of an advisor into a numbered post, from opening the panel to paying the wage.
 * openAdvisorPanel stores the post and clears the choice, selectAdvisor marks one candidate, and
 * confirmAdvisor checks the choice, pays, swaps the effects and saves. The steps share
 * currentAdvisorSlot, selectedAdvisor and hiredAdvisors, so they have to run in that order.
 * setAdvisorTexts must have filled longAdvisorTxts before a candidate is picked.
 */
#include <algorithm>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "economy/advisors.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace {

constexpr Color32 hiredTint{240, 240, 240, 255};
constexpr Color32 replacedTint{240, 240, 180, 255};

bool isAdvisor(int nr) {
    return nr >= 0 && nr < advisorCount;
}

}  // namespace

void ConstructionScript::setAdvisorTexts() {
    // The position in this list is the advisor's number. selectAdvisor looks texts up with at(),
    // so a number below advisorCount without an entry here would throw.
    longAdvisorTxts = {
        "<b>Minister</b><size=28>\n+8 Authority",
        "<b>General</b><size=28>\n+2 attack for axemen, +1 for archers",
        "<b>Merchant</b><size=28>\n-2 gold cost when buying",
        "<b>Agronomist</b><size=28>\n+2 production for grain farms and flax farms",
        "<b>Tax collector</b><size=28>\nRandomly increases tax income by 2",
        "<b>Architect</b><size=28>\n25% gold discount on construction",
        "<b>Diplomat</b><size=28>\n+1 opinion with other cities",
        "<b>Manager</b><size=28>\n+1 production for brickyards and potters",
    };
}

// A post out of range and a post holding a number that is no advisor both read as vacantSlot, so
// callers need one test only.
int ConstructionScript::advisorInSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(hiredAdvisors.size())) {
        return vacantSlot;
    }
    const int nr = hiredAdvisors[static_cast<std::size_t>(slot)];
    return isAdvisor(nr) ? nr : vacantSlot;
}

bool ConstructionScript::advisorHired(int nr) const {
    if (!isAdvisor(nr)) {
        return false;
    }
    return std::find(hiredAdvisors.begin(), hiredAdvisors.end(), nr) != hiredAdvisors.end();
}

void ConstructionScript::openAdvisorPanel(int pos) {
    if (pos < 0 || pos >= static_cast<int>(hiredAdvisors.size())) {
        platform::Services::r->log().write("No advisor post " + std::to_string(pos));
        return;
    }
    if (!postOpen(pos, palaceLevel)) {
        UIScript::r->infoBox("Expansion needed!", 0, 0);
        return;
    }
    SoundScript::r->playButtonPress();
    advisorPanel.shown = true;
    currentAdvisorSlot = pos;
    selectedAdvisor = noAdvisor;
    updateAdvisorPanel(pos);
}

void ConstructionScript::updateAdvisorPanel(int pos) {
    advisorPanel.title = "Hire a new advisor";
    for (int nr = 0; nr < advisorCount; ++nr) {
        // Rebuilding the entries also drops the marks, which fits the cleared choice in
        // openAdvisorPanel.
        advisorPanel.entries[static_cast<std::size_t>(nr)] = {
            advisorHired(nr) ? hiredTint : panelTint::white, false};
    }
    // The advisor in this post is hired too, so the loop has already given the entry hiredTint;
    // replacedTint must be set after it.
    if (const int current = advisorInSlot(pos); current != vacantSlot) {
        advisorPanel.title = "Replace " + advisorNames[static_cast<std::size_t>(current)];
        advisorPanel.entries[static_cast<std::size_t>(current)].tint = replacedTint;
    }
    advisorPanel.description.clear();
}

void ConstructionScript::selectAdvisor(int nr) {
    if (!isAdvisor(nr)) {
        platform::Services::r->log().write("No advisor number " + std::to_string(nr));
        return;
    }
    // With a negative selection, max turns the index into 0 and entry 0 is unmarked. That does no
    // harm, because the new mark is set afterwards, even when nr is 0.
    advisorPanel.entries[static_cast<std::size_t>(std::max(selectedAdvisor, 0))].marked = false;
    advisorPanel.entries[static_cast<std::size_t>(nr)].marked = true;
    selectedAdvisor = nr;
    advisorPanel.description = longAdvisorTxts.at(static_cast<std::size_t>(nr));
}

// The refusals all come before the payment, so a refused hire leaves gold, posts and effects as
// they were.
void ConstructionScript::confirmAdvisor() {
    auto& ui = *UIScript::r;
    if (!isAdvisor(selectedAdvisor)) {
        ui.infoBox("No advisor selected!", 0, 0);
        return;
    }
    if (advisorHired(selectedAdvisor)) {
        ui.infoBox("Already hired!", 0, 0);
        return;
    }
    if (InventoryScript::r->checkItem("gold") < advisorWage) {
        ui.infoBox("Not enough gold!", 0, 0);
        return;
    }
    if (currentAdvisorSlot < 0 || currentAdvisorSlot >= static_cast<int>(hiredAdvisors.size())) {
        platform::Services::r->log().write("No advisor post " + std::to_string(currentAdvisorSlot));
        return;
    }
    InventoryScript::r->changeTreasury(-advisorWage, true);
    // The leaving advisor has to be read before the post is overwritten below. A vacant post has
    // no effect to reverse.
    if (const int leaving = advisorInSlot(currentAdvisorSlot); leaving != vacantSlot) {
        reverseAdvisorEffect(leaving);
    }
    applyAdvisorEffect(selectedAdvisor, false);
    hiredAdvisors[static_cast<std::size_t>(currentAdvisorSlot)] =
        static_cast<std::uint8_t>(selectedAdvisor);
    selectedAdvisor = noAdvisor;
    advisorPanel.shown = false;
    updateCityHallPanel();
    displayBldPanel();
    SoundScript::r->playHireAdvisor();
    // What it cost moves the store goals: the save must hold them as they now stand.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

}  // namespace nc
