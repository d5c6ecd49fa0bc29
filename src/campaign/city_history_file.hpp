#pragma once

#include <string>
#include <vector>

#include "records/history_row.hpp"

namespace nc {

// The history file: {"rows": [{"month": 1, ..., "goods": {"food": 0, ...},
// "opinions": [{"city": "...", "opinion": 1}, ...]}, ...]}.
std::string historyDocument(const std::vector<HistoryRow>& rows);

// False (and a reason) for anything but such a document with its months rising.
bool parseHistory(const std::string& content, std::vector<HistoryRow>& rows, std::string& error);

}  // namespace nc
