/*
 * Keeps the history panel's state: whether it is open, its chart and its picked row, where -1
 * means none.
 */
#include <algorithm>

#include "campaign/global_script.hpp"
#include "presentation/sound_script.hpp"

namespace nc {

void GlobalScript::openHistory() {
    historyPanel.shown = true;
    historyPanel.pickedRow = -1;
    SoundScript::r->playButtonPress();
}

void GlobalScript::closeHistory() {
    historyPanel.shown = false;
    SoundScript::r->playClosePanel();
}

void GlobalScript::showHistoryChart(int chart) {
    historyPanel.chart = std::max(0, chart);
    historyPanel.pickedRow = -1;
}

void GlobalScript::pickHistoryRow(int row) {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    const bool held = row >= 0 && static_cast<std::size_t>(row) < history.rows().size();
    historyPanel.pickedRow = held ? row : -1;
}

}  // namespace nc
