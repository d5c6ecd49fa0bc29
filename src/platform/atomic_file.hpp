#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nc::platform {

// Writes to a temporary file in the same folder, flushes it and renames it over `file`, so a
// crash at any moment leaves the old or the new content whole. On failure the old file is
// untouched, the temporary file is removed and `error` says why.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error);

// Removes the temporary files of writes that a crash or a kill cut off before their rename, in
// `folder` itself; the files they were to replace are whole. The number removed.
int removeCutOffWrites(const std::filesystem::path& folder);

// Reads a whole file; false (and a reason) when it is missing or unreadable.
bool readWholeFile(const std::filesystem::path& file, std::string& content, std::string& error);

// Moves a damaged file out of the way under a name that is free ("<name>.bad", "<name>.bad2",
// ...) and returns that name, or an empty path when even the move failed.
std::filesystem::path keepAside(const std::filesystem::path& file);

}  // namespace nc::platform
