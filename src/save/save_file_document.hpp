#pragma once

#include <string>
#include <string_view>

#include "records/save_data.hpp"
#include "save/save_file_versions.hpp"

namespace nc {

// Why `data` cannot be written so that it reads back the same (a value outside its rule's range,
// a building that is shared but not placed, ...); empty when it can.
std::string checkSaveData(const SaveData& data);

// The whole save document of `data`, in one string. False (and the reason) when `data` fails
// checkSaveData: a file that could never be read back is not written.
bool writeSaveDocument(const SaveData& data, std::string& document, std::string& error);

// Reads a document written by writeSaveDocument, of this game's format version or an older one.
// On success `data` is replaced whole; on any fault it is left untouched and `error` says what
// is wrong and where.
bool readSaveDocument(std::string_view document, SaveData& data, std::string& error);

// The checksum written for a content text, as 16 hex digits.
std::string saveContentChecksum(std::string_view content);

}  // namespace nc
