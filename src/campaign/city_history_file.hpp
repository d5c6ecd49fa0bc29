#pragma once

#include <string>
#include <vector>

#include "records/history_row.hpp"

namespace nc {

// The history file: {"rows": [{"month": 1, ..., "goods": {"food": 0, ...},
// "opinions": [{"city": "...", "opinion": 1}, ...]}, ...]}.
std::string historyDocument(const std::vector<HistoryRow>& rows);
// Adds a row to the end of such a document: a month's row costs what one row costs to write,
// however long the history.
void appendHistoryRow(std::string& document, const HistoryRow& row);

// False (and a reason) for anything but such a document with its months rising.
bool parseHistory(const std::string& content, std::vector<HistoryRow>& rows, std::string& error);

}  // namespace nc
