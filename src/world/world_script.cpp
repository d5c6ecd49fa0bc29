/*
 * Answers small questions about the current campaign's cities. The list is fetched from
 * GlobalScript on each call, so a change of campaign is seen at once; the pointers handed out
 * point into that list and last only as long as its elements stay in place.
 */
#include "world/world_script.hpp"

#include <algorithm>
#include <numeric>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"

namespace nc {

WorldScript* WorldScript::r = nullptr;

std::vector<City>& WorldScript::cities() {
    return GlobalScript::r->currentCampaign.cities;
}

const std::vector<City>& WorldScript::cities() const {
    return GlobalScript::r->currentCampaign.cities;
}

City* WorldScript::currentCity() {
    auto& list = cities();
    return currentCityIndex < list.size() ? &list[currentCityIndex] : nullptr;
}

City* WorldScript::getPlayerCity() {
    auto& list = cities();
    const auto it =
        std::find_if(list.begin(), list.end(), [](const City& c) { return c.type == 0; });
    return it == list.end() ? nullptr : &*it;
}

// An empty list counts as imperial too.
bool WorldScript::playerIsImperial() const {
    const auto& list = cities();
    return std::none_of(list.begin(), list.end(), [](const City& c) { return c.type == 4; });
}

// The counts are summed before dividing: 7, 5 and 9 make 21 and give 2.
int WorldScript::getPlayerDefenses() const {
    const auto& completed = ConstructionScript::r->nrOfBldsCompl;
    return std::accumulate(completed.begin(), completed.end(), 0) / 10;
}

}  // namespace nc
