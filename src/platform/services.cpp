/*
 * Builds the facilities of a played city and publishes them through one static pointer, giving the
 * log its echo before the first line is written and preparing the data folder before the settings
 * store reads its file there.
 */
#include "platform/services.hpp"

#include "platform/data_folder.hpp"

namespace nc::platform {

Services* Services::r = nullptr;

Services::Services(ServicesOptions options)
    : dataFolder_(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder),
      random_(options.seed),
      cosmeticRandom_(options.cosmeticSeed),
      assets_(options.assetsRoot.empty() ? Assets::defaultRoot() : options.assetsRoot),
      audio_(options.audio ? options.audio : std::make_shared<SilentAudio>()) {
    r = this;
    log_.setEcho(std::move(options.logEcho));
    std::string error;
    dataFolderWritable_ = prepareDataFolder(dataFolder_, error);
    if (!dataFolderWritable_) {
        log_.write("The data folder " + dataFolder_.string() +
                   " cannot be written; nothing will be kept: " + error);
    }
    settings_ = std::make_unique<SettingsStore>(dataFolder_ / SettingsStore::fileName, log_);
}

Services::~Services() {
    // A newer Services may have taken r over, and its registration must survive this one's end.
    if (r == this) {
        r = nullptr;
    }
}

}  // namespace nc::platform
