#pragma once

// The save document (laid out in save_file_writer.cpp) and how its format evolves.
//
// "version" is the format version the file was written in (save_file_versions.hpp), and every
// field knows the version that brought it (save_file_fields.hpp). A file of an older version is
// upgraded one version at a time, upgrade(document, fromVersion) in save_file_upgrade.hpp, each
// step giving it the fields of the next version with their records' own defaults, and is then
// read as a file of this version. The reader finds a field by its name, in an object and in a
// table alike; the order is the writer's habit. So:
// - a field missing from a file whose version has it is damage, and the file is refused;
// - a field this game does not know (a hand edit, another build's addition to the same version)
//   is passed over, and so is one that came only after the file's version,
//   which reads as its default. The file still holds all that this game reads, and refusing it
//   would set the player back to the checkpoint over something this game cannot use. The field
//   is not kept: the next save writes what this game knows;
// - a file of a newer version than ours is refused, "written by a newer version of the game":
//   the version is raised by every change that an older game would misread.
// A new version gets its own name, its fields say `Since` it, and tests/data gets a save
// written in it (tests/data/README.md).

#include <string>
#include <string_view>

#include "records/save_data.hpp"
#include "save/save_file_versions.hpp"

namespace nc {

// Why `data` cannot be written so that it reads back the same (a value outside its rule's range,
// a building that is shared but not placed, ...); empty when it can.
std::string checkSaveData(const SaveData& data);

// The whole save document of `data`, in one string, written over what `document` held (whose room
// a caller that saves again may keep). False (and the reason), and `document` untouched, when
// `data` fails checkSaveData: a file that could never be read back is not written.
bool writeSaveDocument(const SaveData& data, std::string& document, std::string& error);

// Reads a document written by writeSaveDocument, of this game's format version or an older one.
// On success `data` is replaced whole; on any fault it is left untouched and `error` says what
// is wrong and where.
bool readSaveDocument(std::string_view document, SaveData& data, std::string& error);

// The checksum written for a content text, as 16 hex digits.
std::string saveContentChecksum(std::string_view content);

}  // namespace nc
