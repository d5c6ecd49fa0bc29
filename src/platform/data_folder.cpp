#include "platform/data_folder.hpp"

#include <cstdlib>
#include <system_error>

#include "platform/atomic_file.hpp"

namespace nc::platform {

namespace {

const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path defaultDataFolder() {
    if (const char* dir = nonEmptyEnv("NILECREST_DATA_DIR")) {
        return dir;
    }
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / "nilecrest";
    }
    if (const char* home = nonEmptyEnv("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "nilecrest";
    }
    return std::filesystem::current_path() / "nilecrest-data";
}

bool prepareDataFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        error = ec ? ec.message() : "not a folder";
        return false;
    }
    // Only a real write proves the folder takes files.
    const auto probe = folder / ".write-probe";
    if (!writeFileAtomically(probe, "ok", error)) {
        return false;
    }
    std::filesystem::remove(probe, ec);
    return true;
}

bool insideFolder(const std::filesystem::path& folder, const std::filesystem::path& candidate) {
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    if (ec) {
        return false;
    }
    const auto target =
        std::filesystem::weakly_canonical(std::filesystem::absolute(candidate, ec), ec);
    if (ec) {
        return false;
    }
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty()) {
            continue;  // a trailing separator
        }
        if (t == target.end() || *b != *t) {
            return false;
        }
    }
    return t != target.end();
}

}  // namespace nc::platform
