#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/history_row.hpp"

namespace nc {

// The month-by-month rows of the city being played, kept in "<city>_history.json" beside its
// saves. The file is never part of a save: a damaged one is set aside and the rows begin again.
class CityHistory {
  public:
    CityHistory();

    const std::string& city() const { return city_; }
    const std::vector<HistoryRow>& rows() const { return rows_; }

    // The city played from `month` on: its file is read when another city was played before, and
    // rows after `month` (those of a restarted episode or an older save) are dropped.
    void enter(const std::string& city, int month);
    void record(HistoryRow row);
    // Writes the file when the rows changed since it was last written.
    void writeIfChanged();

  private:
    void read();
    void dropRowsAfter(int month);

    std::string city_;
    std::vector<HistoryRow> rows_;
    std::string document_;  // the rows as the file holds them
    bool changed_ = false;
    bool writeFailureLogged_ = false;
};

// "<city>_history.json" in the data folder; nothing when the city names no file there.
std::optional<std::filesystem::path> historyFileOf(const std::string& city);

// The row of the city as it stands now.
HistoryRow currentHistoryRow();

}  // namespace nc
