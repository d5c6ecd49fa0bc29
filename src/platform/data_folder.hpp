#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nc::platform {

// The game's own folder: $NILECREST_DATA_DIR, else $XDG_DATA_HOME/nilecrest,
// else ~/.local/share/nilecrest. Empty variables count as unset.
std::filesystem::path defaultDataFolder();

// Creates the folder when missing; false (and a reason) when it cannot be made or written.
bool prepareDataFolder(const std::filesystem::path& folder, std::string& error);

// True when `candidate` lies inside `folder` (never the folder itself), both taken absolute with
// their links, "." and ".." resolved, so neither a link nor a climb can lead out.
bool insideFolder(const std::filesystem::path& folder, const std::filesystem::path& candidate);

// `name` as a file directly inside `folder`, or nothing when it is no plain file name: empty,
// "." or "..", holding a separator or a NUL, or absolute. Every city, save or settings name
// that becomes a path in the data folder passes here, so none can lead out of it.
std::optional<std::filesystem::path> fileInFolder(const std::filesystem::path& folder,
                                                  std::string_view name);

}  // namespace nc::platform
