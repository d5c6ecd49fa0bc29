#include "campaign/global_script.hpp"

namespace nc {

Episode& GlobalScript::currentEpisode() {
    auto& episodes = currentCampaign.episodes;
    if (currentCampaign.currentEpisodeIndex < episodes.size()) {
        return episodes[currentCampaign.currentEpisodeIndex];
    }
    // Whatever a caller wrote into the stand-in last time is not an episode of any campaign.
    noEpisode_ = Episode{};
    return noEpisode_;
}

const Episode& GlobalScript::currentEpisode() const {
    static const Episode none;
    const auto& episodes = currentCampaign.episodes;
    if (currentCampaign.currentEpisodeIndex < episodes.size()) {
        return episodes[currentCampaign.currentEpisodeIndex];
    }
    return none;
}

}  // namespace nc
