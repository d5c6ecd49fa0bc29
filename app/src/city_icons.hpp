#pragma once

#include <imgui.h>

#include <string>

namespace nc::app {

// The world map's city icons, painted by code round `centre` with `radius` pixels: a medallion
// whose colours and mark tell the culture, a ship and a compass arrow for the distant lands, a
// question mark for a place nobody has explored. An unknown picture is a plain medallion.
void paintCityIcon(ImDrawList* d, const std::string& picture, ImVec2 centre, float radius);
// The marks an icon may carry: the ring round the selected city, the kingdom's banner (with its
// lower half, or short), the red alarm of a rebellion and the ankh over the player's city.
void paintSelectionRing(ImDrawList* d, ImVec2 centre, float radius);
void paintKingdomBanner(ImDrawList* d, ImVec2 centre, float radius, bool secondPart);
void paintRebellionMarker(ImDrawList* d, ImVec2 centre, float radius);
void paintPlayerMarker(ImDrawList* d, ImVec2 centre, float radius);

}  // namespace nc::app
