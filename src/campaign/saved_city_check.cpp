/*
 * Checks a save's buildings against the grid they would go onto, without changing the game.
 */
#include "campaign/saved_city_check.hpp"

#include "campaign/episode_map.hpp"
#include "city/construction_script.hpp"
#include "save/save_file_check.hpp"

namespace nc {

std::string savedCityFault(const SaveData& data, bool startup) {
    // The current city's grid serves unless this is start-up, when the save's own map decides.
    int side = ConstructionScript::r->gridSize;
    if (startup) {
        const Campaign& campaign = data.campaign;
        const std::string map =
            mapNameOf(campaign, campaign.episodes.at(campaign.currentEpisodeIndex));
        std::string why;
        side = ConstructionScript::r->mapGridSize(map, why);
        // A side of 0 means no usable map, with the reason in `why`.
        if (side == 0) {
            return "the city '" + map + "' has no map (" + why + ")";
        }
    }
    return checkBuildingsOnGrid(data.placedLbs, side);
}

}  // namespace nc
