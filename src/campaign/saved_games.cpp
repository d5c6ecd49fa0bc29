/*
 * Finds save files in the data folder by name and age. parseSaveName decides what counts as a
 * save, "<city>_<version>.sav", and other files are passed over. newestFirst reads the folder anew
 * on each call and answers both the listings and hasSave. mostRecentSave prefers the name kept in
 * the settings and falls back to the newest file.
 */
#include "campaign/saved_games.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "campaign/global_script.hpp"
#include "platform/data_folder.hpp"
#include "platform/services.hpp"

namespace nc {

namespace {

constexpr std::string_view extension = ".sav";

struct Found {
    std::string name;
    std::filesystem::file_time_type written;
};

// Without a city the saves of all cities are listed.
std::vector<std::string> newestFirst(const std::optional<std::string>& city) {
    std::vector<Found> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(platform::Services::r->dataFolder(), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        const auto parsed = parseSaveName(name);
        if (!parsed || (city && parsed->city != *city)) {
            continue;
        }
        std::error_code timeError;
        auto written = std::filesystem::last_write_time(it->path(), timeError);
        if (timeError) {
            // A file whose time cannot be read stays in the list but sorts as the oldest.
            written = std::filesystem::file_time_type::min();
        }
        found.push_back({std::move(name), written});
    }
    // Ties in name order, so that the same folder always gives the same answer.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written > b.written : a.name < b.name;
    });
    std::vector<std::string> names;
    names.reserve(found.size());
    for (auto& f : found) {
        names.push_back(std::move(f.name));
    }
    return names;
}

}  // namespace

std::optional<SaveName> parseSaveName(const std::string& fileName) {
    // The size test also refuses a bare ".sav", which has no stem.
    if (fileName.size() <= extension.size() || !fileName.ends_with(extension)) {
        return std::nullopt;
    }
    const std::string_view stem(fileName.data(), fileName.size() - extension.size());
    // The last underscore splits the name, so a city may contain some itself: "a_b_3.sav" is city
    // "a_b", version 3. An empty city or an empty version is refused.
    const auto cut = stem.rfind('_');
    if (cut == std::string_view::npos || cut == 0 || cut + 1 == stem.size()) {
        return std::nullopt;
    }
    const std::string_view digits = stem.substr(cut + 1);
    SaveName name{std::string(stem.substr(0, cut)), 0};
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), name.version);
    // The number has to use up all the digits: "1x" stops early and a value too large sets the
    // error. A minus sign is refused separately, since from_chars accepts one for signed types.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') {
        return std::nullopt;
    }
    return name;
}

std::string checkpointOf(const SaveName& save) {
    // Versions go in pairs that start at an even number, so 4 and 5 both give 4 and share one
    // checkpoint.
    const int first = save.version - save.version % 2;
    return save.city + "_" + std::to_string(first + GlobalScript::episodeCheckpoint) + ".sav";
}

std::vector<std::string> savesNewestFirst() {
    return newestFirst(std::nullopt);
}

std::vector<std::string> savesNewestFirst(const std::string& city) {
    return newestFirst(city);
}

bool hasSave(const std::string& city) {
    return !newestFirst(city).empty();
}

std::string mostRecentSave(const std::string& key, const std::optional<std::string>& city) {
    auto& services = *platform::Services::r;
    const std::string stored = services.settings().getString(key);
    if (!stored.empty()) {
        // Folders in front of a stored name are dropped, so the search stays in the data folder.
        const std::string name = std::filesystem::path(stored).filename().string();
        const auto parsed = parseSaveName(name);
        const auto file = platform::fileInFolder(services.dataFolder(), name);
        std::error_code ec;
        // symlink_status looks at the entry itself, so a link counts as present without being
        // followed.
        if (parsed && file && (!city || parsed->city == *city) &&
            std::filesystem::exists(std::filesystem::symlink_status(*file, ec))) {
            return name;
        }
        services.log().write("The settings key '" + key + "' names '" + stored +
                             "', no save file of the data folder; it is not followed");
    }
    const auto saves = city ? savesNewestFirst(*city) : savesNewestFirst();
    return saves.empty() ? std::string() : saves.front();
}

}  // namespace nc
