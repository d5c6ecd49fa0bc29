#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/log.hpp"

namespace nc::platform {

// Persistent keys with integer or string values, kept in one JSON file in the data folder and
// written atomically after every change. A file that cannot be read gives an empty store, a log
// line, and the bad file kept aside under a new name, for the game to tell the player. A failed
// write is logged and the values stay in memory, so the game plays on.
class SettingsStore {
  public:
    using Value = std::variant<int, std::string>;
    static constexpr const char* fileName = "settings.json";

    // An empty path keeps the store in memory only.
    SettingsStore(std::filesystem::path file, Log& log);

    bool hasKey(const std::string& key) const;
    // The stored value, or the fallback when the key is missing or holds the other kind.
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

    const std::map<std::string, Value>& entries() const { return values_; }
    const std::filesystem::path& file() const { return file_; }
    // False after a write that failed, until one succeeds.
    bool lastWriteSucceeded() const { return lastWriteOk_; }
    // The file was there but could not be read; keptAside() is where it went, empty when it
    // could not be moved.
    bool damaged() const { return damaged_; }
    const std::filesystem::path& keptAside() const { return keptAside_; }

  private:
    void load();
    void write();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, Value> values_;
    bool lastWriteOk_ = true;
    bool damaged_ = false;
    std::filesystem::path keptAside_;
};

}  // namespace nc::platform
