// The tutorial looks at the city, the world and the campaign to know when a step is done, and
// opens their buttons step by step; they stand above it, so the scene hands it the means here.

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "records/building_types.hpp"
#include "scene/scene.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

int countOf(const std::vector<std::int16_t>& counts, int type) {
    return type >= 0 && static_cast<std::size_t>(type) < counts.size()
               ? counts[static_cast<std::size_t>(type)]
               : 0;
}

}  // namespace

void Scene::connectTutorial() {
    GlobalScript& global = *global_;
    ConstructionScript& construction = *construction_;
    WorldScript& world = *world_;
    auto& h = tutorial_->handlers;

    h.placedOf = [&construction](int type) { return countOf(construction.nrOfBlds, type); };
    h.completedOf = [&construction](int type) { return countOf(construction.nrOfBldsCompl, type); };
    // A building site is active too, though nothing works in it yet: a step that asks for a
    // working clay pit or trade station counts finished ones only.
    h.activeOf = [&construction](int type) {
        int count = 0;
        for (const LbRef& lb : construction.placedLbs) {
            count += lb->type == type && lb->constCompleted && lb->active;
        }
        return count;
    };
    h.housesWithMarketAccess = [&construction] {
        int count = 0;
        for (const LbRef& lb : construction.placedLbs) {
            const bool house =
                lb->type == bld::hut || lb->type == bld::abode || lb->type == bld::residence;
            if (house && lb->constCompleted && construction.checkAccess(*lb, "market")) {
                ++count;
            }
        }
        return count;
    };
    h.cities = [&world]() -> const std::vector<City>& { return world.cities(); };
    h.firstAdvisorHired = [&construction] {
        return !construction.hiredAdvisors.empty() && construction.hiredAdvisors[0] != 99;
    };
    h.greatProjectComplete = [&global] { return global.greatProjectComplete; };
    h.campaignCompleted = [&global] { return global.currentCampaign.completed; };
    h.checkgoals = [&global] { global.checkgoals(); };
    h.closeBuildingMenu = [&construction] {
        construction.bldInfoOnOff(false);
        construction.resetBldIconPop();
        construction.selectedBld = noSelection;
        construction.closeBldCatPanel(true);
    };
    h.openCat = [&construction](int cat) { construction.openCat(cat); };
    h.hideEpisodePanel = [&global] { global.episodePanel.shown = false; };
    h.buildingMenu = [&construction]() -> BldCatPanelView& { return construction.bldCatPanel; };
    h.cornerButtons = [&world]() -> CornerButtonsView& { return world.cornerUI; };
    h.worldOpen = [&world] { return world.worldOpen; };
    h.showCity = [&world](int index) { world.cityOnOff(true, index, false); };
}

}  // namespace nc
