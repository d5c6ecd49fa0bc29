#pragma once

#include <optional>
#include <string>

#include "records/campaign.hpp"

namespace nc {

// Builds the campaigns and sandboxes. Every call returns a brand-new campaign, so a started
// campaign never shares a record with another build. Holds no state.
class CampaignMaker {
  public:
    static CampaignMaker* r;

    // The campaign or sandbox of that exact name ("Abdju campaign", "Abdju sandbox", ...);
    // nothing for any other name.
    std::optional<Campaign> make(const std::string& campName) const;

    Campaign zawty() const;
    Campaign abdju() const;
    Campaign lahun() const;
    Campaign qoseir() const;
    Campaign djanet() const;
    Campaign abu() const;
    Campaign menNefer() const;
    Campaign kherNeter() const;
    Campaign waset() const;

    Campaign zawtySandbox() const;
    Campaign abdjuSandbox() const;
    Campaign lahunSandbox() const;
    Campaign qoseirSandbox() const;
    Campaign djanetSandbox() const;
    Campaign abuSandbox() const;
    Campaign menNeferSandbox() const;
    Campaign kherNeterSandbox() const;
    Campaign wasetSandbox() const;
};

}  // namespace nc
