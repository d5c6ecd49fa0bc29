#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace nc::fuzz {

// A private folder for one fuzzing process, in memory where the system offers it so that the
// flush of every atomic write costs nothing; removed when the process ends.
class FuzzFolder {
  public:
    FuzzFolder() {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        path_ = base / ("nilecrest-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Empties the folder between inputs, so that every input starts from the same state.
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::filesystem::remove_all(entry.path());
        }
    }

  private:
    std::filesystem::path path_;
};

}  // namespace nc::fuzz
