#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nc {

// Which cities have saves is read from the save files in the data folder; the settings only
// remember which one was written last, by its file name.

// "Abu sandbox_1.sav" is the save of the city "Abu sandbox", version 1; nothing for a name of
// another shape.
struct SaveName {
    std::string city;
    int version = 0;
};
std::optional<SaveName> parseSaveName(const std::string& fileName);

// The file name of the episode's checkpoint beside `save`: "<city>_1.sav" for a campaign's
// "<city>_0.sav", "<city>_3.sav" for a sandbox's "<city>_2.sav".
std::string checkpointOf(const SaveName& save);

// The file names of the saves in the data folder, newest first: all of them, or only those of
// `city`. Whatever stands in a save's place counts, a link or a FIFO too, so that it is tried
// and reported rather than overwritten unasked.
std::vector<std::string> savesNewestFirst();
std::vector<std::string> savesNewestFirst(const std::string& city);
bool hasSave(const std::string& city);

// The save that the settings key `key` names, when the data folder holds it (of `city`, when
// given); else the newest save in the folder; empty when there is none. A value that is a path,
// as older versions stored, names the file of that name in the data folder.
std::string mostRecentSave(const std::string& key,
                           const std::optional<std::string>& city = std::nullopt);

}  // namespace nc
