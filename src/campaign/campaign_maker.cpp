/*
 * Turns a campaign's name into the campaign itself, by finding the name in a fixed table and
 * calling the builder method paired with it.
 */
#include "campaign/campaign_maker.hpp"

#include <array>
#include <utility>

namespace nc {

CampaignMaker* CampaignMaker::r = nullptr;

// Builds a new Campaign on each successful call. The key in the table decides the match, not the
// campName a builder sets, so the two must be kept equal by hand.
std::optional<Campaign> CampaignMaker::make(const std::string& campName) const {
    using Builder = Campaign (CampaignMaker::*)() const;
    // The size must match the rows: too many fail to compile, while too few leave null names that
    // the comparison below must not meet.
    static const std::array<std::pair<const char*, Builder>, 18> builders{{
        {"Zawty campaign", &CampaignMaker::zawty},
        {"Abdju campaign", &CampaignMaker::abdju},
        {"Lahun campaign", &CampaignMaker::lahun},
        {"Qoseir campaign", &CampaignMaker::qoseir},
        {"Djanet campaign", &CampaignMaker::djanet},
        {"Abu campaign", &CampaignMaker::abu},
        {"Men-nefer campaign", &CampaignMaker::menNefer},
        {"Kher Neter campaign", &CampaignMaker::kherNeter},
        {"Waset campaign", &CampaignMaker::waset},
        {"Zawty sandbox", &CampaignMaker::zawtySandbox},
        {"Abdju sandbox", &CampaignMaker::abdjuSandbox},
        {"Lahun sandbox", &CampaignMaker::lahunSandbox},
        {"Qoseir sandbox", &CampaignMaker::qoseirSandbox},
        {"Djanet sandbox", &CampaignMaker::djanetSandbox},
        {"Abu sandbox", &CampaignMaker::abuSandbox},
        {"Men-nefer sandbox", &CampaignMaker::menNeferSandbox},
        {"Kher Neter sandbox", &CampaignMaker::kherNeterSandbox},
        {"Waset sandbox", &CampaignMaker::wasetSandbox},
    }};
    for (const auto& [name, builder] : builders) {
        // Compares the characters exactly, so "abdju campaign" does not find "Abdju campaign".
        if (campName == name) {
            return (this->*builder)();
        }
    }
    // An unknown or empty name ends here, and the caller must check for it.
    return std::nullopt;
}

}  // namespace nc
