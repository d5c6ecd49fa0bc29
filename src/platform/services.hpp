#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets.hpp"
#include "platform/audio.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/scheduler.hpp"
#include "platform/settings_store.hpp"

namespace nc::platform {

struct ServicesOptions {
    std::filesystem::path dataFolder;  // empty: the default data folder
    std::filesystem::path assetsRoot;  // empty: the default assets folder
    std::uint64_t seed = 1;
    std::uint64_t cosmeticSeed = 1;
    std::shared_ptr<AudioDevice> audio;  // empty: silent
    std::function<void(const std::string&)> logEcho;
};

// The machine's facilities that one played city uses. The scene owns them and registers them in
// `r`, so that every layer of the game reaches them without knowing the scene.
class Services {
  public:
    static Services* r;

    explicit Services(ServicesOptions options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Log& log() { return log_; }
    SettingsStore& settings() { return *settings_; }
    Random& random() { return random_; }
    Random& cosmeticRandom() { return cosmeticRandom_; }
    Scheduler& scheduler() { return scheduler_; }
    Assets& assets() { return assets_; }
    AudioDevice& audio() { return *audio_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    bool dataFolderWritable() const { return dataFolderWritable_; }

  private:
    Log log_;
    std::filesystem::path dataFolder_;
    bool dataFolderWritable_ = false;
    std::unique_ptr<SettingsStore> settings_;
    Random random_;
    Random cosmeticRandom_;
    Scheduler scheduler_;
    Assets assets_;
    std::shared_ptr<AudioDevice> audio_;
};

}  // namespace nc::platform
