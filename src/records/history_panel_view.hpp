#pragma once

namespace nc {

// The history page: which of its charts is shown and which month's values were tapped.
struct HistoryPanelView {
    bool shown = false;
    int chart = 0;
    int pickedRow = -1;  // an index of the history's rows; -1 none
};

}  // namespace nc
