#pragma once

#include <memory>
#include <string>

#include "campaign/campaign_maker.hpp"
#include "records/building_types.hpp"
#include "records/save_data.hpp"

namespace nc::test {

// A grown city in the middle of a regular campaign: 400 buildings of mixed types on a 5-tile
// lattice with their own timers, stocks and heights, a priority list in another order and a
// trade station that a foreign city trades through. CampaignMaker's texts need a scene.
inline SaveData grownCitySave() {
    SaveData save;
    save.totalDays = 30 * 12 * 9 + 14;
    save.campaign = *CampaignMaker{}.make("Abdju campaign");
    save.campaign.currentEpisodeIndex = 2;
    int n = 0;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j, ++n) {
            auto lb = std::make_shared<LocalBuilding>();
            lb->type = static_cast<std::uint8_t>(n % 10 == 0  ? bld::grainFarm
                                                 : n % 7 == 0 ? bld::clayPit
                                                              : bld::households[n % 3]);
            lb->variant = static_cast<std::uint8_t>(n % 2);
            lb->xPos = static_cast<std::uint8_t>(1 + i * 5);
            lb->zPos = static_cast<std::uint8_t>(1 + j * 5);
            lb->id = std::to_string(lb->xPos) + " " + std::to_string(lb->zPos);
            lb->yPos = 0.2f * static_cast<float>(j / 5) + 0.05f;
            lb->rotation = static_cast<std::uint8_t>(n % 4);
            lb->width = 2;
            lb->depth = 2;
            lb->accessX = static_cast<std::uint8_t>(lb->xPos + 2);
            lb->accessZ = lb->zPos;
            lb->placed = true;
            lb->constCompleted = n % 50 != 0;
            lb->constructionCompletionMonth = 3 + n % 90;
            lb->nextProduction = 100 + n % 12;
            lb->storedProduce = static_cast<std::uint8_t>(n % 6);
            lb->foodStock = static_cast<std::uint8_t>(n % 4);
            lb->linnenStock = static_cast<std::uint8_t>(n % 3);
            lb->unhappyTime = static_cast<std::uint8_t>(n % 11);
            save.placedLbs.push_back(lb);
        }
    }
    save.placedLbs[77]->type = bld::tradeStation;
    save.placedLbs[77]->tradeCity = 1;
    save.campaign.cities.at(1).lb = save.placedLbs[77];
    save.workerPrioList.assign(save.placedLbs.rbegin(), save.placedLbs.rend());
    save.hiredAdvisors = {0, 5, 99};
    save.waitingInterractions = {Interraction{"gift0", 110, 1}};
    save.items.treasury = 2400;
    save.items.workerSupply = 300;
    save.items.workerDemand = 120;
    return save;
}

}  // namespace nc::test
