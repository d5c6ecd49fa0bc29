#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "platform/services.hpp"

namespace nc {

// A name that is no campaign, or an episode the campaign does not have, would leave nothing
// sound to apply: such a call changes nothing and says so in the log.
void GlobalScript::readCampaign(const std::string& campName, int eNr) {
    auto campaign = CampaignMaker::r->make(campName);
    if (!campaign) {
        platform::Services::r->log().write("ERROR: no campaign named '" + campName + "'");
        return;
    }
    if (eNr < 0 || static_cast<std::size_t>(eNr) >= campaign->episodes.size()) {
        platform::Services::r->log().write("ERROR: " + campName + " has no episode " +
                                           std::to_string(eNr));
        return;
    }
    currentCampaign = std::move(*campaign);
    currentCampaign.currentEpisodeIndex = static_cast<std::uint8_t>(eNr);
    applyEpisode(false);
    save(currentSave);
    save(episodeCheckpoint);
}

}  // namespace nc
