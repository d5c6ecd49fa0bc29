#pragma once

#include <string>
#include <string_view>

#include "records/save_data.hpp"

namespace nc {

// The save document's name and format version. The version is only ever increased; a reader
// refuses a document of a version it does not know.
inline constexpr std::string_view saveFormatName = "nilecrest-save";
inline constexpr int saveFormatVersion = 1;

// Why `data` cannot be written so that it reads back the same (a value outside its rule's range,
// a building that is shared but not placed, ...); empty when it can.
std::string checkSaveData(const SaveData& data);

// The whole save document of `data`, in one string. False (and the reason) when `data` fails
// checkSaveData: a file that could never be read back is not written.
bool writeSaveDocument(const SaveData& data, std::string& document, std::string& error);

// Reads a document written by writeSaveDocument. On success `data` is replaced whole; on any
// fault it is left untouched and `error` says what is wrong and where.
bool readSaveDocument(std::string_view document, SaveData& data, std::string& error);

// The checksum written for a content text, as 16 hex digits.
std::string saveContentChecksum(std::string_view content);

}  // namespace nc
