/*
 * Installs the current episode of a campaign into the running game: texts first, then the city,
 * the world, the opening events, the great project and the construction camp. Three cases share
 * this path. The first episode of a new game sets up city, inventory and world records; a later
 * episode goes on in the same city with new texts, goals and map; a load sets up the city afresh
 * but leaves inventory, start month and world records alone.
 */
#include <set>
#include <string>
#include <string_view>

#include "campaign/episode_map.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

constexpr std::string_view sandboxSuffix = " sandbox";

bool endsWithSandbox(const std::string& name) {
    // The length is tested first because the subtraction below is unsigned and would wrap round
    // for a name shorter than the suffix.
    return name.size() >= sandboxSuffix.size() &&
           name.compare(name.size() - sandboxSuffix.size(), sandboxSuffix.size(), sandboxSuffix) ==
               0;
}

}  // namespace

std::string mapNameOf(const Campaign& campaign, const Episode& episode) {
    // Both tests must hold for the suffix to be cut: in a sandbox campaign "Lahun sandbox" uses
    // the map of "Lahun", while elsewhere the name is used as it stands.
    if (campaign.campDesc == "sandbox" && endsWithSandbox(episode.cityName)) {
        return episode.cityName.substr(0, episode.cityName.size() - sandboxSuffix.size());
    }
    return episode.cityName;
}

namespace {

void fillEpisodeTexts(const Campaign& campaign, const Episode& episode, EpisodePanelView& panel,
                      EpisodeGoalsView& goals) {
    const auto& colors = *StandardColors::r;
    if (campaign.campDesc == "campaign") {
        panel.title = std::string(colors.lightGreyTxt) + campaign.campName + ",  episode  " +
                      std::to_string(episode.index + 1) + "\n<size=58>" + colors.standardGreyTxt +
                      episode.epName;
    } else {
        panel.title = std::string(colors.lightGreyTxt) + campaign.campName + "</color>\n<size=58>" +
                      colors.standardGreyTxt + episode.epName;
    }
    panel.description = episode.descText;
    goals.list.clear();
    for (const Goal& goal : episode.goals) {
        goals.list += goal.desc + "\n";
    }
}

// What the construction camp takes in one city. The amounts are narrowed to std::uint8_t when
// applied, so they have to stay within 0 to 255.
struct CampSettings {
    const char* city;
    const char* inputTypeA;
    int inputAmountA;
    const char* inputTypeB;
    int inputAmountB;
};

constexpr CampSettings campSettings[] = {
    {"Abdju", "brick", 10, "stone", 10},     {"Lahun", "brick", 10, "stone", 20},
    {"Men-nefer", "brick", 10, "stone", 12}, {"Kher Neter", "stone", 20, "", 0},
    {"Waset", "brick", 8, "stone", 10},      {"Zawty", "brick", 3, "stone", 4},
};

// The construction camp's inputs in the cities with a great project, and the tutorial's quick
// cooldowns; a free-mode sandbox keeps the catalogue's values.
void applyCampSettings(const std::string& cityName, bool freeMode) {
    auto& types = ConstructionScript::r->bldTypes;
    if (types.size() <= bld::constructionCamp) {
        return;
    }
    for (const auto& s : campSettings) {
        const std::string plain = s.city;
        // The plain city name matches in either mode, the suffixed one only outside free mode:
        // "Waset sandbox" gets 8 brick and 10 stone when freeMode is false and is passed over when
        // it is true.
        if (cityName != plain && (freeMode || cityName != plain + std::string(sandboxSuffix))) {
            continue;
        }
        Building& camp = types[bld::constructionCamp];
        camp.inputTypeA = s.inputTypeA;
        camp.inputAmountA = static_cast<std::uint8_t>(s.inputAmountA);
        camp.inputTypeB = s.inputTypeB;
        camp.inputAmountB = static_cast<std::uint8_t>(s.inputAmountB);
        // The quick cooldowns need the exact name, so "Zawty sandbox" can get the camp's inputs
        // but not these.
        if (cityName == "Zawty") {
            types[bld::brickyard].outputCooldown = 4;
            camp.outputCooldown = 4;
        }
        return;
    }
}

void writeDoneKeys(const Campaign& campaign) {
    std::set<std::string> written;
    for (const Episode& episode : campaign.episodes) {
        // insert tells whether the name was new, so a city shared by several episodes has its key
        // written once. These are the keys checkHeroChallange looks for, such as "Lahun done".
        if (written.insert(episode.cityName).second) {
            platform::Services::r->settings().setInt(episode.cityName + " done", 1);
        }
    }
}

// The city model, map and grid of the episode, with nothing of the previous city left over.
void setUpCity(const std::string& mapName, bool fromLoad) {
    auto& construction = *ConstructionScript::r;
    construction.enterCity(mapName);
    UIScript::r->removeAllMessages();
    UIScript::r->removeAllBldPops();
    WalkerScript::r->removeAllWalkers();
    WalkerScript::r->loadShips();
    if (WorldScript::r->worldOpen) {
        WorldScript::r->openCity();
    }
    if (!fromLoad) {
        construction.resetValuesForNewCity();
        for (City& city : GlobalScript::r->currentCampaign.cities) {
            city.lastInterraction = -1;
        }
    } else {
        // A loaded city is entered afresh too: the catalogue is rebuilt before the saved
        // advisors and buildings put their effects back on it.
        construction.defineBuildingTypes();
    }
    CameraScript::r->setStartCam(mapName);
}

}  // namespace

void GlobalScript::applyEpisode(bool fromLoad) {
    Episode& episode = currentEpisode();
    fillEpisodeTexts(currentCampaign, episode, episodePanel, episodeGoals);
    // Moving from episode index 0 to 1 without a load gives false here, which keeps the buildings
    // and walkers of the city being played.
    const bool newCity = episode.index == 0 || fromLoad;
    if (newCity) {
        setUpCity(mapNameOf(currentCampaign, episode), fromLoad);
    }
    if (!fromLoad) {
        if (episode.index == 0) {
            InventoryScript::r->setStartingInventory(episode);
        }
        // A load must not do this: it would move the start of an episode already under way to the
        // month of the save.
        episode.epStartMonth = TimeScript::r->totalMonths;
    }
    // The clock has to show the right month before this call, because history rows later than that
    // month are dropped.
    history.enter(episode.cityName, TimeScript::r->totalMonths);
    if (currentCampaign.completed) {
        writeDoneKeys(currentCampaign);
    }
    epComplIndicator.shown = currentCampaign.completed;

    auto& world = *WorldScript::r;
    world.setWorldMap(episode.worldMap);
    world.createCities(currentCampaign.cities);
    // A later episode must not lose expeditions or conflicts under way, so these records are
    // emptied only when a new game begins.
    if (episode.index == 0 && !fromLoad) {
        world.expeditionData = ExpeditionData{};
        world.conflictData = ConflictData{};
        world.waitingInterractions.clear();
        CameraScript::r->setStartCam(episode.cityName);
    }
    if (newCity) {
        // Looked up after createCities so that the index belongs to the list just installed; with
        // no player city, nothing is selected here.
        if (const City* player = world.getPlayerCity()) {
            if (world.worldOpen) {
                world.openCityPanel(player->index);
            } else {
                world.currentCityIndex = player->index;
            }
        }
    }

    // The episode's opening events act on its world as installed above: a raid planned now is
    // not wiped by the first episode's fresh conflict record, nor held back by the last game's.
    if (!fromLoad) {
        for (EpisodeModifier& modifier : episode.modifiers) {
            // Month -1 marks the events of the episode's start. A load skips them, since applying
            // them again would repeat their effects.
            if (modifier.month == -1) {
                applyEpisodeModifier(modifier);
            }
        }
    }

    // Both flags are cleared first so that nothing of the previous episode remains. Building is
    // then allowed only if there is a project container and the update does not find the project
    // complete.
    canBuildGreatProject = false;
    greatProjectComplete = false;
    if (buildGreatProjectContainer()) {
        updateGreatProject(true);
        if (!greatProjectComplete) {
            canBuildGreatProject = true;
        }
    }
    // Has to follow setUpCity, where a load rebuilds the building catalogue and would undo the
    // camp's inputs.
    applyCampSettings(episode.cityName, freeMode);
    // Comes last so that the goals are judged against the city, inventory and world as set above.
    checkgoals();
}

}  // namespace nc
