#pragma once

#include <array>
#include <string>

namespace nc::menus {

// One campaign of the campaign page, in menu order.
struct CampaignEntry {
    const char* campName;
    const char* title;  // also the city's name
    const char* picture;
    const char* description;
    const char* length;
    int highlight;  // 1..9
    const char* doneKey;
};

const std::array<CampaignEntry, 9>& campaignEntries();
// The entry whose city is `city`; none for another name.
const CampaignEntry* entryOfCity(const std::string& city);
// Whether the save file named under `key` exists inside the data folder.
bool savedFileExists(const std::string& key);

// The sandbox page's cities in button order.
inline constexpr std::array<const char*, 9> sandboxCities = {
    "Abdju", "Lahun", "Qoseir", "Djanet", "Abu", "Men-nefer", "Kher Neter", "Waset", "Zawty"};

}  // namespace nc::menus
