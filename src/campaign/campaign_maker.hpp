#pragma once

namespace nc {

// Builds campaigns by name; its content arrives with the campaigns.
class CampaignMaker {
  public:
    static CampaignMaker* r;
};

}  // namespace nc
