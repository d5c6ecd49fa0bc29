#pragma once

#include <string>
#include <vector>

namespace nc {

// One entry of the take-worker panel: a workplace type a worker may be taken from.
struct TakeWorkerEntry {
    std::string bldName;
    int type = 0;  // what the entry's button hands to moveWorker
    bool shown = false;
};

// The panel on which the player picks the workplace type that gives up a worker for the idle
// building whose details panel is open. Only types with a working building are offered.
struct TakeWorkerPanelView {
    bool shown = false;
    std::vector<TakeWorkerEntry> entries = defaultEntries();

    // Every workplace type, alphabetically by name.
    static std::vector<TakeWorkerEntry> defaultEntries() {
        return {{"Brickyard", 15},    {"Clay pit", 13},      {"Construction camp", 32},
                {"Copper mine", 19},  {"Fishery", 16},       {"Flax farm", 7},
                {"Grain farm", 6},    {"Potter", 17},        {"Sculptor", 18},
                {"Stone quarry", 14}, {"Trade station", 20}, {"Workshop", 30}};
    }
};

}  // namespace nc
