#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/goods.hpp"

namespace nc {

struct CityOpinion {
    std::string city;
    int opinion = 0;
    bool operator==(const CityOpinion&) const = default;
};

// The city as it stood at the end of one month: one row of its history.
struct HistoryRow {
    int month = 0;    // TimeScript::totalMonths
    int episode = 0;  // the index of the episode being played
    int treasury = 0;
    int households = 0;  // houses complete, empty ones too: the workers are those lived in
    int workers = 0;
    int jobs = 0;
    int authority = 0;
    std::array<int, goods.size()> stock{};  // in the order of the goods table
    int axemen = 0;
    int archers = 0;
    std::vector<CityOpinion> opinions;  // each city of the campaign, in its order
    bool operator==(const HistoryRow&) const = default;
};

}  // namespace nc
