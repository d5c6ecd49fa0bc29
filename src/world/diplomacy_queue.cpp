#include <string>

#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// What breaking free from an overlord costs in authority.
constexpr int breakFreeAuthority = 4;

void clearRequest(City& city) {
    city.requestAmount = 0;
    city.requestType.clear();
    city.requestDeadline = -1;
}

const char* announcementFor(const std::string& type) {
    if (type == "requestMet") {
        return "Request met!";
    }
    if (type == "gift0" || type == "gift1" || type == "gift2") {
        return "Gift sent!";
    }
    if (type == "demand0" || type == "demand1" || type == "demand2") {
        return "Request sent!";
    }
    return nullptr;
}

}  // namespace

void WorldScript::addDipInter(const std::string& type) {
    City* city = currentCity();
    if (!city) {
        return;  // nobody to send it to
    }
    auto& store = *InventoryScript::r;
    auto& ui = *UIScript::r;
    if (type == "breakFree" && store.items.authority < breakFreeAuthority) {
        ui.infoBox("Not enough authority!", 0, 0);
        return;
    }
    const int now = TimeScript::r->totalMonths;
    waitingInterractions.push_back({type, now + 1, currentCityIndex});
    // Meeting a request sends no diplomat, so the city stays open to other moves.
    if (type != "requestMet") {
        city->lastInterraction = now;
    }
    if (type == "breakFree") {
        store.changeAuthority(-breakFreeAuthority, true);
        conflictData.enemyCity = currentCityIndex;
        clearRequest(*city);
        requestPanel.shown = false;
        ui.announcement("Rejoining the kingdom!");
    }
    if (const char* text = announcementFor(type)) {
        ui.announcement(text);
    }
    updateCityPanel(currentCityIndex);
    // A gift or a met request is paid from the store and breaking free costs authority: the
    // goals read the store as it now stands, and so does the save.
    GlobalScript::r->checkgoals();
    GlobalScript::r->save(GlobalScript::currentSave);
}

void WorldScript::checkWaitingInterractions() {
    const int now = TimeScript::r->totalMonths;
    // From the last to the first: what was queued later arrives first. An arrival may queue a
    // new interaction at the end, which this walk has already passed.
    for (std::size_t i = waitingInterractions.size(); i-- > 0;) {
        if (waitingInterractions[i].arrivalMonth != now) {
            continue;
        }
        const Interraction inter = waitingInterractions[i];
        waitingInterractions.erase(waitingInterractions.begin() + static_cast<std::ptrdiff_t>(i));
        const std::string& type = inter.type;
        if (type == "gift0" || type == "gift1" || type == "gift2") {
            sendGift(inter.city, type);
        } else if (type == "demand0" || type == "demand1" || type == "demand2") {
            demand(inter.city, type);
        } else if (type == "requestMet") {
            requestMetResponse(inter.city);
        } else if (type == "breakFree") {
            aiAttackWarning(6, true);
            changeOpinion(inter.city, -5);
        } else if (type == "aiAttackWarning") {
            aiAttackWarning(conflictData.battleType, false);
        } else {
            platform::Services::r->log().write("ERROR: interraction of type ' " + type +
                                               " ' does not exist");
        }
    }
}

}  // namespace nc
