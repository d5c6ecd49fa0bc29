#include <filesystem>
#include <string>
#include <system_error>

#include "campaign/global_script.hpp"
#include "campaign/save_load.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/data_folder.hpp"
#include "platform/services.hpp"
#include "platform/settings_store.hpp"
#include "presentation/ui_script.hpp"
#include "save/save_file.hpp"
#include "world/world_script.hpp"

namespace nc {

SaveData currentSaveData() {
    const auto& construction = *ConstructionScript::r;
    const auto& world = *WorldScript::r;
    const auto& global = *GlobalScript::r;
    SaveData data;
    data.totalDays = TimeScript::r->totalDays;
    data.placedLbs = construction.placedLbs;
    data.workerPrioList = construction.workerPrioList;
    data.hiredAdvisors = construction.hiredAdvisors;
    data.lastImpAction = construction.lastImpAction;
    data.lastExtraTax = construction.lastExtraTax;
    data.hasBuiltWarehouse = construction.hasBuiltWarehouse;
    data.conflictData = world.conflictData;
    data.expeditionData = world.expeditionData;
    data.waitingInterractions = world.waitingInterractions;
    data.lastAiAttack = world.lastAiAttack;
    data.items = InventoryScript::r->items;
    data.campaign = global.currentCampaign;
    data.freeMode = global.freeMode;
    return data;
}

namespace {

// Only a changed value is written, so the running save does not rewrite the settings file.
void rememberPath(const std::string& key, const std::string& path) {
    auto& settings = platform::Services::r->settings();
    if (settings.hasKey(key) && settings.getString(key) == path) {
        return;
    }
    settings.setString(key, path);
}

}  // namespace

void GlobalScript::save(int version) {
    const std::string city = currentEpisode().cityName;
    // Without a city there is nothing a save file could be named after.
    if (city.empty()) {
        return;
    }
    const int fileVersion = version + (currentCampaign.sandbox ? 2 : 0);
    const auto& folder = platform::Services::r->dataFolder();
    const auto file = saveFileName(folder, city, fileVersion);
    std::string error;
    if (!writeSaveFile(file, currentSaveData(), error)) {
        platform::Services::r->log().write("Could not write save data for '" + city + "' in " +
                                           folder.string() + " (version " +
                                           std::to_string(fileVersion) + "): " + error);
        if (!saveFailureTold) {
            saveFailureTold = true;
            UIScript::r->message("Saving failed",
                                 "The game could not be saved. The last saved state is kept; "
                                 "progress from now on may be lost until saving works again.",
                                 0, "", false);
        }
        return;
    }
    saveFailureTold = false;
    const std::string path = file.string();
    rememberPath(recentSaveKey, path);
    rememberPath(currentCampaign.campName, path);
    rememberPath(city, path);
    platform::Services::r->log().write("Wrote save data for '" + city + "' successfully in " +
                                       folder.string() + " (version " +
                                       std::to_string(fileVersion) + ")");
}

std::string GlobalScript::storedSavePath(const std::string& key) const {
    const auto& settings = platform::Services::r->settings();
    const std::string path = settings.getString(key);
    if (path.empty()) {
        return {};
    }
    if (!platform::insideFolder(platform::Services::r->dataFolder(), path)) {
        platform::Services::r->log().write("The settings key '" + key + "' names " + path +
                                           ", outside the data folder; it is not followed");
        return {};
    }
    return path;
}

void GlobalScript::removeSaveFile(const std::string& city, int version) {
    std::error_code ec;
    std::filesystem::remove(saveFileName(platform::Services::r->dataFolder(), city, version), ec);
}

void GlobalScript::deleteAllProgressFiles() {
    auto& settings = platform::Services::r->settings();
    settings.deleteAll();
    const auto& folder = platform::Services::r->dataFolder();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto& entry = it->path();
        // The store's own file stays, emptied, so that the store and its file agree.
        if (entry == settings.file()) {
            continue;
        }
        std::error_code removed;
        std::filesystem::remove_all(entry, removed);
    }
}

void GlobalScript::changeRecentSave() {
    platform::Services::r->settings().setString(
        recentSaveKey, (platform::Services::r->dataFolder() / "abdju_0.sav").string());
}

}  // namespace nc
