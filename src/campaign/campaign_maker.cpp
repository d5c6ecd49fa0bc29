#include "campaign/campaign_maker.hpp"

namespace nc {

CampaignMaker* CampaignMaker::r = nullptr;

}  // namespace nc
