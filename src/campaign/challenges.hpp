#pragma once

#include <array>

namespace nc {

// A challenge as the panel shows it: its settings-store key, which is also its name, and the
// first line and requirement of its description.
struct Challenge {
    const char* key;
    const char* title;
    const char* requirement;
};

// In panel order.
inline constexpr std::array<Challenge, 8> challenges = {{
    {"Pharaoh", "Pharaoh\n", "<size=38>Complete all campaigns"},
    {"Collector", "Collector\n", "<size=38>Have 200 resources"},
    {"Autocrat", "Autocrat\n", "<size=38>Have 80 authority"},
    {"Urbanist", "Urbanist\n", "<size=38>Have 20 citizens"},
    {"Devotee", "Devotee\n", "<size=38>Have 3 temples"},
    {"Aristocrat", "Aristocrat\n", "<size=38>Have 6 mansions"},
    {"Treasurer", "Treasurer\n", "<size=38>Have 500 gold"},
    {"Militarist", "Militarist\n", "<size=38>Have 10 axemen\nand/or archers"},
}};

// The settings-store keys that say a campaign was finished, one per campaign city.
inline constexpr std::array<const char*, 9> campaignDoneKeys = {
    "Zawty done",      "Abu done",    "Abdju done", "Djanet done", "Men-nefer done",
    "Kher Neter done", "Qoseir done", "Lahun done", "Waset done"};

}  // namespace nc
