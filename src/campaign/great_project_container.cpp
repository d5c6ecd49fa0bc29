/*
 * Prepares the great project of a city: its title and its list of blocks, copied from the city
 * scene. Names go through projectCity first, so "Abdju sandbox" gets the title of "Abdju". The
 * list has to be built before updateGreatProject can do anything.
 */
#include <map>
#include <string_view>

#include "campaign/global_script.hpp"
#include "campaign/great_project.hpp"
#include "city/construction_script.hpp"
#include "platform/services.hpp"

namespace nc {

namespace {

constexpr std::string_view sandboxSuffix = " sandbox";

}  // namespace

std::string projectCity(const std::string& cityName) {
    // The length is tested first because the unsigned subtraction would wrap for a shorter name.
    if (cityName.size() >= sandboxSuffix.size() &&
        cityName.compare(cityName.size() - sandboxSuffix.size(), sandboxSuffix.size(),
                         sandboxSuffix) == 0) {
        return cityName.substr(0, cityName.size() - sandboxSuffix.size());
    }
    return cityName;
}

std::string greatProjectTitle(const std::string& cityName) {
    static const std::map<std::string, std::string> titles = {
        {"Zawty", "Grand Temple"},          {"Abdju", "Temple of Orakhet I"},
        {"Lahun", "Pyramid of Tawenre II"}, {"Men-nefer", "Temple of Ptah"},
        {"Kher Neter", "Pyramid of Abenu"}, {"Waset", "Temples of Waset"},
    };
    const auto it = titles.find(projectCity(cityName));
    return it == titles.end() ? unnamedGreatProjectTitle : it->second;
}

bool GlobalScript::buildGreatProjectContainer() {
    // Running tweens write to blocks by index, so they have to stop before the list is refilled,
    // or they would move the new blocks.
    platform::Services::r->scheduler().cancelTweens(greatProjectTweenTag);
    auto& blocks = greatProjectContainer.blocks;
    blocks.clear();
    for (const auto& block : ConstructionScript::r->cityScene.greatProjectBlocks) {
        // The list is empty only for the first block, so the foundation alone starts out shown and
        // never rises.
        blocks.push_back({.shown = blocks.empty(),
                          .position = block.position,
                          .restPosition = block.position,
                          .size = block.size});
    }
    return !blocks.empty();
}

}  // namespace nc
