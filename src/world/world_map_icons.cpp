/*
 * Builds the icons of the world map from the city records and keeps them in step when a city
 * appears or vanishes. createCities makes one icon for each city in the same order, so an index
 * into cities() also finds its icon in citiesContainer. iconPicture derives the picture from the
 * record alone and can be asked again whenever the record changes.
 */
#include <string>

#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// The sign is tested before the cast, since -1 would turn into a huge unsigned number.
bool validIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

void WorldScript::setWorldMap(const std::string& map) {
    world.mapPicture = "world maps/" + map;
}

// The order decides: being undiscovered hides everything else, and the types 96 to 99 win over
// culture. A city of type 97 and culture 0 thus gets the distant south picture, not the Egyptian
// one.
std::string WorldScript::iconPicture(const City& city) const {
    if (city.undiscovered) {
        return undiscoveredIcon;
    }
    switch (city.type) {
        case 96:
            return distantNorthIcon;
        case 97:
            return distantSouthIcon;
        case 98:
            return distantSouthEastIcon;
        case 99:
            return distantNorthWestIcon;
        default:
            break;
    }
    switch (city.culture) {
        case 0:
            return egyptianIcon;
        case 1:
            return oasisIcon;
        case 2:
            return nubianIcon;
        case 3:
            return canaaniteIcon;
        case 4:
            return egyptianOccupiedIcon;
        default:
            return {};  // a culture without a picture
    }
}

void WorldScript::createCities(const std::vector<City>& cs) {
    auto& list = cities();
    // The world's own list may be passed in to rebuild just the icons; it is then not copied onto
    // itself.
    if (&cs != &list) {
        list = cs;
    }
    // Icons start afresh, so a selection ring shown before is gone afterwards.
    citiesContainer.clear();
    citiesContainer.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const City& city = list[i];
        CityIconView icon;
        icon.picture = iconPicture(city);
        if (city.type == 0) {
            icon.scale = 1.5f;
            icon.playerMarkerShown = true;
        }
        // Cities of type 1 carry the banner unless their culture is 0; culture 1 shows it without
        // the second part, culture 2 with both.
        if (city.type == 1 && city.culture != 0) {
            icon.kingdomBannerShown = true;
            icon.bannerSecondPartShown = city.culture != 1;
        }
        icon.rebellionMarkerShown = city.type == 2;
        // The index is held in one byte, so the list must not exceed 256 cities.
        icon.local.index = static_cast<std::uint8_t>(i);
        icon.position = {city.xPos, city.yPos, 0};
        icon.label = city.undiscovered ? std::string() : city.name;
        icon.shown = city.visable;
        citiesContainer.push_back(std::move(icon));
    }
}

// Hiding a city also ends its trade, and showing it again does not resume it. The undiscovered
// flag, picture and label stay as they are.
void WorldScript::cityOnOff(bool on, int index, bool showMessage) {
    auto& list = cities();
    if (!validIndex(index, list.size())) {
        return;
    }
    City& city = list[static_cast<std::size_t>(index)];
    city.visable = on;
    if (!on) {
        city.trading = false;
    }
    if (validIndex(index, citiesContainer.size())) {
        citiesContainer[static_cast<std::size_t>(index)].shown = on;
    }
    if (on && showMessage) {
        UIScript::r->message("''" + city.name + "'' has been discovered!",
                             "We've gotten knowledge of a place called ''" + city.name +
                                 "''. It would be wise for us to learn more about this place, as "
                                 "it might benefit us in the future.",
                             0, "", false);
    }
}

}  // namespace nc
