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
// The city that the campaign `campName` is played in; empty for a name that is no campaign.
std::string cityOfCampaign(const std::string& campName);
// The city name of a city's sandbox, which its save files carry.
inline std::string sandboxOf(const std::string& city) {
    return city + " sandbox";
}

// The sandbox page's cities in button order.
inline constexpr std::array<const char*, 9> sandboxCities = {
    "Abdju", "Lahun", "Qoseir", "Djanet", "Abu", "Men-nefer", "Kher Neter", "Waset", "Zawty"};

}  // namespace nc::menus
