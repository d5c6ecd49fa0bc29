/*
 * Gathers the managers' state into one record, writes it to a file named after the city and a
 * version, and removes such files. A save goes in a fixed order: history, save file, then the
 * file's name in the settings, so that save records a name only after its write has succeeded.
 * Each failed write is logged, but the player hears of a run of failures once.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "campaign/global_script.hpp"
#include "campaign/save_load.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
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

// Only a changed value is written, so the running save does not rewrite the settings file. The
// store keeps the name alone: which cities have saves the folder itself tells.
void rememberName(const std::string& key, const std::string& name) {
    auto& settings = platform::Services::r->settings();
    if (settings.hasKey(key) && settings.getString(key) == name) {
        return;
    }
    settings.setString(key, name);
}

}  // namespace

void GlobalScript::save(int version) {
    // The history goes with the city as it stands; its own failures never hold up the save.
    if (version == currentSave) {
        // This comes before the city test below, so the history is written even when no save file
        // follows.
        history.writeIfChanged();
    }
    const std::string city = currentEpisode().cityName;
    // Without a city there is nothing a save file could be named after.
    if (city.empty()) {
        return;
    }
    const int fileVersion = saveVersion(version);
    const auto& folder = platform::Services::r->dataFolder();
    const auto file = saveFileName(folder, city, fileVersion);
    std::string error;
    // Without a usable file name the write is not tried and `error` is still empty, so the reason
    // is filled in below.
    if (!file || !writeSaveFile(*file, currentSaveData(), error)) {
        if (!file) {
            error = "the city's name cannot name a file in it";
        }
        platform::Services::r->log().write("Could not write save data for '" + city + "' in " +
                                           folder.string() + " (version " +
                                           std::to_string(fileVersion) + "): " + error);
        // Three failed saves in a row give three log lines but one message. The next success
        // clears the flag, and a later failure is told again.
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
    const std::string name = file->filename().string();
    rememberName(recentSaveKey, name);
    platform::Services::r->log().write("Wrote save data for '" + city + "' successfully in " +
                                       folder.string() + " (version " +
                                       std::to_string(fileVersion) + ")");
}

// The version here is the number in the file name itself, not one passed through saveVersion as in
// save. A file that is already gone is no error, and other failures are ignored.
void GlobalScript::removeSaveFile(const std::string& city, int version) {
    const auto file = saveFileName(platform::Services::r->dataFolder(), city, version);
    if (!file) {
        platform::Services::r->log().write("No save file is removed for '" + city +
                                           "': the name cannot name a file in the data folder");
        return;
    }
    std::error_code ec;
    std::filesystem::remove(*file, ec);
}

// Empties the settings first and then the data folder, subfolders included.
void GlobalScript::deleteAllProgressFiles() {
    auto& settings = platform::Services::r->settings();
    settings.deleteAll();
    const auto& folder = platform::Services::r->dataFolder();
    std::error_code ec;
    // A folder that cannot be opened yields the end iterator, so the loop does not run; an error
    // while stepping ends it.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Paths are compared by their spelling, so the test below matches only while the store's
        // file is spelled with the same folder path.
        const auto& entry = it->path();
        // The store's own file stays, emptied, so that the store and its file agree.
        if (entry == settings.file()) {
            continue;
        }
        // A separate error code, so that one entry that cannot be removed does not end the loop
        // through `ec`.
        std::error_code removed;
        std::filesystem::remove_all(entry, removed);
    }
}

// Sets the name without looking for the file; mostRecentSave checks a stored name before it
// follows it.
void GlobalScript::changeRecentSave() {
    platform::Services::r->settings().setString(recentSaveKey, "abdju_0.sav");
}

}  // namespace nc
