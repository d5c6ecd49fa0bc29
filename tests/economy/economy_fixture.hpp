#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/city_fixture.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::test {

// A small city two years into its episode, with buildings set down as finished records, so that
// a test states the city it needs without the ground rules of placement.
class EconomyTest : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        TimeScript::r->totalMonths = 24;
        auto& campaign = GlobalScript::r->currentCampaign;
        campaign.episodes.assign(1, Episode{});
        campaign.currentEpisodeIndex = 0;
        TutorialScript::r->tutorialActive = false;
    }

    // A building site at (x, z) that completes at the month roll `months` from now.
    LbRef site(int type, int x, int z, int months) {
        auto lb = std::make_shared<LocalBuilding>();
        const Building& t = bldType(type);
        lb->type = static_cast<std::uint8_t>(type);
        lb->xPos = static_cast<std::uint8_t>(x);
        lb->zPos = static_cast<std::uint8_t>(z);
        lb->width = t.width;
        lb->depth = t.depth;
        lb->id = std::to_string(x) + " " + std::to_string(z);
        lb->placed = true;
        lb->constructionCompletionMonth = TimeScript::r->totalMonths + months;
        cs().placedLbs.push_back(lb);
        cs().workerPrioList.push_back(lb);
        cs().buildingContainer.emplace_back();
        cs().bldRenderers.push_back(BldMaterial::normal);
        ++cs().nrOfBlds[static_cast<std::size_t>(type)];
        return lb;
    }

    // A building at (x, z) completed this month: its effects applied, workers re-assigned.
    LbRef stand(int type, int x, int z) {
        auto lb = site(type, x, z, 0);
        cs().completeConstruction(*lb);
        return lb;
    }

    // Households that lack nothing: a well and a market in reach and goods in store.
    void supplyEverything() {
        items().foodStockpile = items().linnenStockpile = items().potteryStockpile = 50;
    }

    // The month roll on the real clock.
    void months(int n) {
        for (int i = 0; i < n; ++i) {
            rollMonth();
        }
    }

    bool alertOn(const LocalBuilding& lb) {
        for (const auto& pop : UIScript::r->activeBldPops) {
            if (pop.building == &lb) {
                return pop.alertShown;
            }
        }
        return false;
    }
};

}  // namespace nc::test
