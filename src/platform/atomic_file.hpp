#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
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

// The most a save or settings file may hold. A grown 400-building city saves 44.5 KB (flow_bench
// BM_Save), and even a building on every tile of a 100 x 100 map with every number at its widest
// saves 1.3 MB (a test keeps it below an eighth of the limit): 16 MB leaves a wide margin.
inline constexpr std::uintmax_t dataFileLimit = 16 * 1024 * 1024;

struct ReadRules {
    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max();
    bool followLinks = true;
};

// The game's own files: a link in a file's place is not followed, and none is bigger than any
// file the game writes.
inline constexpr ReadRules dataFileRules{dataFileLimit, false};

// Reads a whole regular file; false (and a reason) when it is missing or unreadable, bigger than
// the rules allow, a link they do not follow, or no regular file at all: a folder, a FIFO or a
// device is refused at once, without waiting on it.
bool readWholeFile(const std::filesystem::path& file, std::string& content, std::string& error,
                   ReadRules rules = {});

// Moves a damaged file out of the way under a name that is free ("<name>.bad", "<name>.bad2",
// ...) and returns that name, or an empty path when even the move failed.
std::filesystem::path keepAside(const std::filesystem::path& file);

}  // namespace nc::platform
