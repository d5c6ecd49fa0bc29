#pragma once

#include <string>

#include "records/campaign.hpp"

namespace nc {

// The city map of an episode: a sandbox plays its campaign city's map.
std::string mapNameOf(const Campaign& campaign, const Episode& episode);

}  // namespace nc
