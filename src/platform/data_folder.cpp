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
    // A relative XDG folder is invalid by the XDG rules and is passed over.
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME");
        xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "nilecrest";
    }
    if (const char* home = nonEmptyEnv("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "nilecrest";
    }
    std::error_code ec;
    auto here = std::filesystem::current_path(ec);
    if (ec) {
        here = std::filesystem::temp_directory_path(ec);
    }
    return here / "nilecrest-data";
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
    // A game killed while it saved leaves its half-written file behind; nothing reads it.
    removeCutOffWrites(folder);
    return true;
}

namespace {

// Absolute, with every link and "." or ".." resolved as far as the path exists, and no
// trailing separator; empty when that cannot be worked out.
std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code ec;
    auto result = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) {
        return {};
    }
    result = result.lexically_normal();
    if (!result.has_filename() && result.has_relative_path()) {
        result = result.parent_path();
    }
    return result;
}

}  // namespace

bool insideFolder(const std::filesystem::path& folder, const std::filesystem::path& candidate) {
    if (folder.empty() || candidate.empty()) {
        return false;
    }
    const auto base = resolved(folder);
    const auto target = resolved(candidate);
    if (base.empty() || target.empty()) {
        return false;
    }
    // Compared component by component, so "/data2" is not inside "/data".
    const auto relative = target.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "." && *relative.begin() != "..";
}

std::optional<std::filesystem::path> fileInFolder(const std::filesystem::path& folder,
                                                  std::string_view name) {
    // A backslash is refused too: it separates folders on other systems.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / name;
}

}  // namespace nc::platform
