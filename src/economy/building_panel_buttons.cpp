/*
 * Supplies the part of a building's panel that depends on its type: the text under the header and
 * the buttons on offer. displayBldPanel calls typeText and then showPanelButtons, once it knows
 * the building is finished and not an abandoned household. Before that it has blanked the buttons,
 * so the code here only switches on what applies. Some choices go by display name and others by
 * type number, and a new type may need an entry in both.
 */
#include <map>
#include <string>

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "economy/household_steps.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

using std::to_string;

std::string fixedDescription(const std::string& name) {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"Market", "\n\nThis market distributes\nfood, linnen, and pottery\nto nearby households"},
        {"Palm",
         "\n\nThis palm provides some much\nappriciated shade during\nthe hot summer months"},
        {"Park", "\n\nOur citizens love spending\nsome quality time in this park"},
        {"Monument", "\n\nThis beautiful monument\nadds a bit of grandeur to\nour city"},
        {"Warehouse", "\n\nGoods from far and wide\ncan safely be stored here"},
        {"Small pyramid", "\n\nA final resting place\nthat will remain for millenia"},
        {"Palace", "\n\nA grand residence for\nthe city's most important\nand powerful person"},
        {"Well", "\n\nThis well ensures that\nsurrounding households have\naccess to water"},
        {"Temple", "\n\nDevotees from all around\ngather at this dignified\ntemple"},
        {"Square", "\n\nA square like this one\neasily becomes a great\nmeeting spot"},
        {"Tree",
         "\n\nThis tree provides some much\nappriciated shade during\nthe hot summer months"},
        {"Obelisk", "\n\nAn impressive structure\neasily seen from most of\nthe city"},
        {"Road", "\n\nWalking on this road\nis a pleasure"},
        {"Expedition base", "\n\nExpeditions to distant\nlands are carried out\nfrom here"},
    };
    // A name without an entry gives an empty text, so such a building shows only its header.
    const auto it = texts.find(name);
    return it == texts.end() ? "" : it->second;
}

// The names here and in producerOnDemand choose between the two forms of prodTxt. A producer in
// neither list falls through to the later cases of typeText.
bool automaticProducer(const std::string& name) {
    for (const char* producer : {"Grain farm", "Flax farm", "Clay pit", "Stone quarry", "Fishery",
                                 "Copper mine", "Workshop"}) {
        if (name == producer) {
            return true;
        }
    }
    return false;
}

bool producerOnDemand(const std::string& name) {
    return name == "Brickyard" || name == "Potter" || name == "Sculptor" ||
           name == "Construction camp";
}

// The upgrade button of a hut or an abode: the materials the next type costs more.
std::string upgradeLabel(const std::vector<Building>& types, int type) {
    const auto& colors = *StandardColors::r;
    const auto& ui = *UIScript::r;
    // Takes a pointer to a cost field and returns how much more the next type costs in it. If an
    // abode takes 5 bricks and a hut 2, the button shows -3.
    const auto extra = [&](auto cost) {
        return to_string(types[static_cast<std::size_t>(type + 1)].*cost -
                         types[static_cast<std::size_t>(type)].*cost);
    };
    if (type == bld::hut) {
        return "Upgrade\nto abode\n" + std::string(colors.badRedTxt) + "-" +
               extra(&Building::constBrick) + " " + ui.getTxtSprite("brick");
    }
    // Reached for an abode, whose next step is priced in stone as well as brick.
    return "Upgrade\nto residence\n" + std::string(colors.badRedTxt) + "-" +
           extra(&Building::constBrick) + " " + ui.getTxtSprite("brick") + "    -" +
           extra(&Building::constStone) + " " + ui.getTxtSprite("stone");
}

BldPanelButtonView offered(std::string text) {
    return {std::move(text), true, true};
}

}  // namespace

// The tests run from the broadest group to single types, and the first match decides. Households
// come first, so none of them needs a name in the lists above; the default case covers buildings
// that have just a description.
std::string ConstructionScript::typeText(const Building& type) {
    if (isHousehold(type.type)) {
        return residentialTxt();
    }
    if (automaticProducer(type.bldName)) {
        return prodTxt(true);
    }
    if (producerOnDemand(type.bldName)) {
        return prodTxt(false);
    }
    if (isCivicCenter(type.type)) {
        return cityHallTxt();
    }
    switch (type.type) {
        case bld::tradeStation:
            return tradeStationTxt();
        case bld::barracks:
            return militaryText(true);
        case bld::archeryRange:
            return militaryText(false);
        default:
            return StandardColors::r->lightGreyTxt + fixedDescription(type.bldName);
    }
}

// Relies on currentLb being set, which displayBldPanel has checked, and on type being that
// building's own record.
void ConstructionScript::showPanelButtons(const Building& type) {
    const LocalBuilding& lb = *currentLb;
    const auto& colors = *StandardColors::r;
    const auto& ui = *UIScript::r;

    // Types that need no workers get no staffing line. For the rest, active decides between the
    // two texts, and only an unstaffed building offers to take a worker.
    if (type.workerDemand > 0) {
        bldPanel.staffing = {lb.active ? std::string(colors.goodGreenTxt) + "Staffed"
                                       : std::string(colors.badRedTxt) + "No worker",
                             true};
        if (!lb.active) {
            bldPanel.takeWorkerButton = offered("Take worker");
        }
    }

    // The queue button is offered even when inputs are short. The shortage shows as a red mark in
    // the price and in enoughMaterialsA or enoughMaterialsB, which displayBldPanel has just set to
    // true.
    if (type.manualProd) {
        bldPanel.addToQueueButton =
            offered("Add   " + to_string(type.outputAmount) + " " +
                    ui.getTxtSprite(type.outputType) + "   to production queue");
        const auto& store = *InventoryScript::r;
        const std::string shortMark = std::string(colors.badRedTxt) + "x</color>";
        std::string price =
            "-" + to_string(type.inputAmountA) + " " + ui.getTxtSprite(type.inputTypeA);
        // An exact amount is enough: with a price of 4, a store of 4 gets no mark and a store of 3
        // does.
        if (store.checkItem(type.inputTypeA) < type.inputAmountA) {
            price += shortMark;
            enoughMaterialsA = false;
        }
        // An empty name means the type has a single input. The second price is then left out and
        // enoughMaterialsB stays true.
        if (!type.inputTypeB.empty()) {
            price +=
                "    -" + to_string(type.inputAmountB) + " " + ui.getTxtSprite(type.inputTypeB);
            if (store.checkItem(type.inputTypeB) < type.inputAmountB) {
                price += shortMark;
                enoughMaterialsB = false;
            }
        }
        bldPanel.queuePrice = {price, true};
        if (lb.productionQue != 0) {
            bldPanel.clearQueueButton = offered("Clear queue");
        }
    }

    // Both steps are asked for separately, 1 for up and -1 for down, so a building can offer both
    // buttons, one or neither.
    if (panelOffersStep(lb, 1)) {
        bldPanel.upgradeButton = offered(upgradeLabel(bldTypes, lb.type));
    }
    if (panelOffersStep(lb, -1)) {
        bldPanel.downgradeButton = offered(downgradeLabel(lb.type));
    }
    switch (lb.type) {
        case bld::warehouse:
            bldPanel.throwAwayButton = offered("Throw away");
            break;
        case bld::tradeStation:
            showTradeStationButtons(lb);
            break;
        default:
            if (isCivicCenter(lb.type)) {
                bldPanel.cityHallButton = offered("City hall");
            }
            break;
    }
}

void ConstructionScript::showTradeStationButtons(const LocalBuilding& lb) {
    const auto& cities = WorldScript::r->cities();
    // A tradeCity outside the list of cities means the station has no partner. This has to be
    // tested before the city is looked up, which the order of the condition below ensures.
    const bool partnered = lb.tradeCity < cities.size();
    // A trader can be called only once the partner's remaining volume is down to 0; while some is
    // left the button stays hidden. The partner button is offered either way and only its wording
    // changes.
    if (partnered && cities[lb.tradeCity].remainingTradeVol == 0) {
        bldPanel.callTraderButton = offered("Call trader");
    }
    bldPanel.tradePartnerButton =
        offered(partnered ? "Change\ntrade partner" : "Select\ntrade partner");
    openSmallTradePanel();
}

}  // namespace nc
