#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "records/save_data.hpp"

namespace nc {

// The save file of a city and version inside the data folder: "<folder>/<city>_<version>.sav";
// nothing for a city whose name would lead out of the folder.
std::optional<std::filesystem::path> saveFileName(const std::filesystem::path& folder,
                                                  const std::string& city, int version);

// Writes the save document of `data` in one go through a temporary file, so the old file stays
// whole until the new one is complete. False (and the reason) when nothing was replaced.
bool writeSaveFile(const std::filesystem::path& file, const SaveData& data, std::string& error);

struct SaveReadResult {
    enum class Status {
        loaded,   // `data` holds the file's state
        missing,  // no file: `data` untouched
        damaged,  // a file that cannot be read: `data` untouched, the file kept aside
    };
    Status status = Status::missing;
    std::string reason;               // why a damaged file could not be read
    std::filesystem::path keptAside;  // where it went; empty when even moving it failed
};

// Reads a save file into `data` whole, or leaves `data` as it was. A file that exists but cannot
// be read (a link, no regular file, bigger than any save) is moved aside under a free name, so the
// next save does not overwrite it and the player can be told.
SaveReadResult readSaveFile(const std::filesystem::path& file, SaveData& data);

}  // namespace nc
