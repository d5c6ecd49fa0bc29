/*
 * Fills the build menu's details for a chosen type: title with effects, costs, description,
 * building time and the reason it can't be built, if there is one. selectBld is the entry point
 * and passes the type's record to small functions that each return one text. updateBuildReqs can
 * also run alone, so the cost marks can follow the store while the selection stays. The texts are
 * partly chosen by the building's display name, so renaming a type means changing the names here
 * as well.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

using std::to_string;

std::string sprite(const std::string& type) {
    return UIScript::r->getTxtSprite(type);
}

// Where a type must stand, under its effects.
std::string locationNote(const std::string& name) {
    static const std::map<std::string, std::string, std::less<>> notes = {
        {"Grain farm", "\nMust be close to water"}, {"Flax farm", "\nMust be close to water"},
        {"Clay pit", "\nMust be close to water"},   {"Stone quarry", "\nMust be at stone deposit"},
        {"Fishery", "\nMust be next to water"},     {"Copper mine", "\nMust be at copper deposit"},
    };
    // A name without an entry gives an empty note, and titleText then adds no line.
    const auto it = notes.find(name);
    return it == notes.end() ? "" : it->second;
}

std::string titleText(const Building& type) {
    const auto& colors = *StandardColors::r;
    const std::string& name = type.bldName;
    std::string text = "<b>" + name + "</b><size=29>";
    const std::string workers = "\n+" + to_string(type.workerSupply) + "  worker";
    // Huts, residences and mansions have fixed layouts and return early, so the general lines
    // further down never apply to them. The hut's number is printed as it is and brings its own
    // minus sign if negative; the residence and mansion get a written plus.
    if (name == "Hut") {
        return text + workers + "      " + colors.badRedTxt + to_string(type.authorityIncr) +
               " <sprite=9>";
    }
    if (name == "Residence" || name == "Mansion") {
        return text + workers + "      " + colors.goodGreenTxt + "+" +
               to_string(type.authorityIncr) + " <sprite=9>" + colors.lightGreyTxt +
               "\nNeeds fancy area";
    }
    if (type.zoneType == zone::fancy) {
        text += std::string(colors.goodGreenTxt) + "\nCreates a fancy area";
    }
    if (type.workerSupply > 0) {
        text += workers;
    }
    if (type.authorityIncr > 0) {
        text += std::string(colors.goodGreenTxt) + "\n+" + to_string(type.authorityIncr) +
                " <sprite=9>";
    } else if (type.authorityIncr < 0) {
        text +=
            std::string(colors.badRedTxt) + "\n" + to_string(type.authorityIncr) + " <sprite=9>";
    }
    if (type.storageIncr > 0) {
        text += std::string(colors.goodGreenTxt) + "\n+" + to_string(type.storageIncr) +
                "  storage space";
    }
    if (name == "Well" || name == "Park") {
        text += std::string(colors.lightGreyTxt) + "\nCan't be in desert";
    }
    if (const std::string note = locationNote(name); !note.empty()) {
        text += colors.lightGreyTxt + note;
    }
    return text;
}

std::string fixedDescription(const std::string& name) {
    static const std::map<std::string, std::string, std::less<>> lines = {
        {"Market", "Distributes food <sprite=0>\n linnen <sprite=1> and pottery <sprite=2>"},
        {"Civic center", "Enables advisors & increases tax income"},
        {"Palm", "Decoration"},
        {"Square", "Decoration"},
        {"Tree", "Decoration"},
        {"Road", "Decoration"},
        {"Warehouse", "Makes it possible to throw away resources"},
        {"Small pyramid", "Allows pyramid events to happen"},
        {"Palace", "Allows palace events to happen"},
        {"Trade station", "Enables trade with other cities"},
        {"Well", "Distributes water"},
        {"Temple", "Allows temple events to happen"},
        {"Expedition base", "Enables expeditions to faraway places"},
    };
    const auto it = lines.find(name);
    return it == lines.end() ? "" : it->second;
}

// A fixed line wins over the figures. Otherwise the text is put together from the record, and a
// type without a fixed line or output gets an empty description.
std::string descriptionText(const Building& type) {
    if (std::string line = fixedDescription(type.bldName); !line.empty()) {
        return line;
    }
    if (type.outputAmount == 0) {
        return "";
    }
    const std::string output = to_string(type.outputAmount) + " " + sprite(type.outputType);
    std::string text;
    // Manual production shows what goes in and what comes out, such as 2 of A, 1 of B, then 3 of
    // the output; automatic production shows just the output, as +3. Both then get the cooldown in
    // months.
    if (type.manualProd) {
        if (type.type == bld::constructionCamp) {
            text = "<size=29>";
        }
        text += to_string(type.inputAmountA) + " " + sprite(type.inputTypeA);
        if (!type.inputTypeB.empty()) {
            text += "  " + to_string(type.inputAmountB) + " " + sprite(type.inputTypeB);
        }
        text += "   >>    " + output;
    } else {
        text = "+" + output;
    }
    text += " / " + to_string(type.outputCooldown) + " m\n";
    // Households list what they consume in place of the workers they need. The hut shows sprite 0
    // alone, the abode adds sprite 1, and the residence and mansion add sprites 1 and 2.
    if (isHousehold(type.type)) {
        text += "<size=29>Consumes  1 <sprite=0>";
        if (type.bldName == "Abode") {
            text += "   1 <sprite=1>";
        } else if (type.bldName == "Residence" || type.bldName == "Mansion") {
            text += "   1 <sprite=1>   1 <sprite=2>";
        }
        return text;
    }
    return text + "Needs  " + to_string(type.workerDemand) + "  worker" +
           (type.workerDemand == 1 ? "" : "s");
}

std::string constTimeText(const Building& type) {
    return to_string(type.constTime) + "\nmonth" + (type.constTime == 1 ? "" : "s");
}

// Counts the scene's sites of one kind, whether or not something is built on them;
// buildButtonBlocker subtracts the buildings itself.
int depositSites(const CityScene& scene, const std::string& kind) {
    return static_cast<int>(std::count_if(scene.sites.begin(), scene.sites.end(),
                                          [&](const DepositSite& s) { return s.kind == kind; }));
}

}  // namespace

int ConstructionScript::stoneAccess() const {
    return depositSites(cityScene, "stone");
}

int ConstructionScript::copperAccess() const {
    return depositSites(cityScene, "copper");
}

void ConstructionScript::selectBld(int type) {
    if (type < 0 || type >= static_cast<int>(bldTypes.size())) {
        platform::Services::r->log().write("selectBld: there is no building type " +
                                           to_string(type));
        return;
    }
    const Building& bt = bldTypes[static_cast<std::size_t>(type)];
    // Hidden first, so a reason shown for the type selected before can't remain over this one. It
    // comes back at the end if this type is blocked too.
    buildBlocker.shown = false;
    bldInfoOnOff(true);
    bldInfo.title.text = titleText(bt);
    updateBuildReqs(type);
    bldInfo.description.text = descriptionText(bt);
    bldInfo.constTime.text = constTimeText(bt);
    selectedBld = type;
    if (bt.bldName == "Hut" || bt.bldName == "Market" || bt.bldName == "Well") {
        TutorialScript::r->listen(2);
    }

    if (const auto blocker = buildButtonBlocker(type); !blocker.empty()) {
        setBuildButtonBlocker(blocker);
    }
}

// Returns the first reason that applies, or an empty string if the button may be used. The caller
// must pass a valid type, as selectBld does after its range test.
std::string ConstructionScript::buildButtonBlocker(int type) const {
    const auto placed = [this](int t) { return nrOfBlds[static_cast<std::size_t>(t)]; };
    if (type == bld::stoneQuarry) {
        if (stoneAccess() < 1) {
            return "No quarry locations!";
        }
        // Each quarry takes up one deposit. With 3 deposits and 2 quarries, 1 is left and building
        // is allowed; with 3 quarries the difference is 0 and the text says none are left. The
        // test above has already dealt with a city that has no deposit at all. Copper mines follow
        // the same rule.
        if (stoneAccess() - placed(bld::stoneQuarry) < 1) {
            return "No quarry locations left!";
        }
    } else if (type == bld::copperMine) {
        if (copperAccess() < 1) {
            return "No copper deposits!";
        }
        if (copperAccess() - placed(bld::copperMine) < 1) {
            return "No copper deposits left!";
        }
    } else if (oneAllowedAndStanding(type)) {
        return "Only  1  allowed";
    } else if (type == bld::constructionCamp && !GlobalScript::r->canBuildGreatProject) {
        return "No great projects to build!";
    }
    return {};
}

void ConstructionScript::updateBuildReqs(int type) {
    if (type < 0 || type >= static_cast<int>(bldTypes.size())) {
        return;
    }
    const Building& bt = bldTypes[static_cast<std::size_t>(type)];
    const auto& colors = *StandardColors::r;
    // Free mode is tested before the free warehouse and the costs, so its text is shown for every
    // valid type.
    if (GlobalScript::r->freeMode) {
        bldInfo.cost.text =
            "Construction\n<size=28>" + std::string(colors.goodGreenTxt) + "Free mode!";
        return;
    }
    if (isFreeWarehouse(type)) {
        bldInfo.cost.text = "Construction\n<size=28>First one is free";
        return;
    }
    // The cost lines' icons, in the order constructionCosts lists them.
    static constexpr std::array<const char*, 5> icons{
        "  <sprite=8>", "  <sprite=3>", "  <sprite=4>", "  <sprite=5>", "  <sprite=7>"};
    const auto costs = constructionCosts(bt);
    std::string text = "Construction";
    // The index has to run over the zero amounts too, since it also picks the icon. With amounts
    // 0, 5, 0, 2, 0 the text has two lines, 5 with sprite 3 and 2 with sprite 5.
    for (std::size_t i = 0; i < costs.size(); ++i) {
        if (costs[i].amount <= 0) {
            continue;
        }
        // Each cost is compared with the store on its own, so one missing material marks its own
        // line and leaves the others green. The colour is closed right after the mark.
        text += storeHolds(costs[i]) ? std::string(colors.goodGreenTxt) + "\n•  </color>"
                                     : std::string(colors.badRedTxt) + "\nx  </color>";
        text += to_string(costs[i].amount) + icons[i];
    }
    bldInfo.cost.text = text;
}

}  // namespace nc
