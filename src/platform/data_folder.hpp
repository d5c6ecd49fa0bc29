#pragma once

#include <filesystem>
#include <string>

namespace nc::platform {

// The game's own folder: $NILECREST_DATA_DIR, else $XDG_DATA_HOME/nilecrest,
// else ~/.local/share/nilecrest. Empty variables count as unset.
std::filesystem::path defaultDataFolder();

// Creates the folder when missing; false (and a reason) when it cannot be made or written.
bool prepareDataFolder(const std::filesystem::path& folder, std::string& error);

// True when `candidate` lies inside `folder` (never the folder itself), both taken absolute with
// their links, "." and ".." resolved, so neither a link nor a climb can lead out.
bool insideFolder(const std::filesystem::path& folder, const std::filesystem::path& candidate);

}  // namespace nc::platform
