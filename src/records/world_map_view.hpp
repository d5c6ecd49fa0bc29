#pragma once

#include <string>

#include "platform/geometry.hpp"
#include "records/world_script_local.hpp"

namespace nc {

// The world screen: a backdrop and the map picture that fade in and out together, and the
// layers above them that appear once the fade-in has finished.
struct WorldScreenView {
    std::string mapPicture;  // "world maps/" + the map's name
    bool backdropShown = false;
    bool mapShown = false;
    bool fadeIn = false;         // the flag both fading layers' animations follow
    float fade = 0;              // how far those layers have faded in, 0..1
    bool overlaysShown = false;  // the layers above the map
};

// The corner buttons that switch between the city and the world map.
struct CornerButtonsView {
    bool returnToCityShown = false;  // while the world map is open
    bool worldButtonShown = true;    // these two while the city is shown
    bool buildButtonShown = true;
};

// One city's icon on the world map.
struct CityIconView {
    std::string picture;
    float scale = 1;
    Vec3 position;
    bool shown = true;
    bool selectionRingShown = false;
    bool kingdomBannerShown = false;
    bool bannerSecondPartShown = true;  // the banner's lower half; settlements fly a short one
    bool rebellionMarkerShown = false;
    bool playerMarkerShown = false;
    std::string label;
    WorldScriptLocal local;
};

}  // namespace nc
