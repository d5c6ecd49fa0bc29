#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "campaign/saved_city_check.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "save/save_file.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

enum class Outcome { loaded, missing, damaged };

struct Attempt {
    Outcome outcome = Outcome::missing;
    std::string reason;
    std::filesystem::path keptAside;
};

// Reads a save file whole. A file that the game could not play (outside the data folder, not a
// save document, a campaign that is not ours, buildings that do not fit the city) counts as
// damaged and, when it lies inside the data folder, is kept aside like any unreadable file.
Attempt readPlayable(const std::filesystem::path& file, SaveData& data, bool startup) {
    Attempt attempt;
    if (file.empty()) {
        return attempt;
    }
    if (!platform::insideFolder(platform::Services::r->dataFolder(), file)) {
        attempt.outcome = Outcome::damaged;
        attempt.reason = "it lies outside the data folder";
        return attempt;
    }
    const SaveReadResult read = readSaveFile(file, data);
    if (read.status == SaveReadResult::Status::missing) {
        return attempt;
    }
    if (read.status == SaveReadResult::Status::damaged) {
        attempt.outcome = Outcome::damaged;
        attempt.reason = read.reason;
        attempt.keptAside = read.keptAside;
        return attempt;
    }
    const bool ourCampaign =
        !data.campaign.episodes.empty() && CampaignMaker::r->make(data.campaign.campName);
    std::string fault =
        ourCampaign ? savedCityFault(data, startup) : "it holds no campaign of this game";
    if (!fault.empty()) {
        attempt.outcome = Outcome::damaged;
        attempt.reason = std::move(fault);
        attempt.keptAside = platform::keepAside(file);
        return attempt;
    }
    attempt.outcome = Outcome::loaded;
    return attempt;
}

// The checkpoint of the city whose file this is: "<city>_1.sav" beside "<city>_<n>.sav".
std::filesystem::path checkpointOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    const auto cut = stem.rfind('_');
    if (cut == std::string::npos) {
        return {};
    }
    return file.parent_path() / (stem.substr(0, cut) + "_1.sav");
}

void restore(SaveData& data, bool startup, bool returnCity) {
    auto& global = *GlobalScript::r;
    auto& construction = *ConstructionScript::r;
    auto& world = *WorldScript::r;
    auto& store = *InventoryScript::r;
    if (!returnCity) {
        TimeScript::r->loadTime(data.totalDays);
    }
    world.waitingInterractions = std::move(data.waitingInterractions);
    world.conflictData = data.conflictData;
    world.expeditionData = data.expeditionData;
    world.lastAiAttack = data.lastAiAttack;
    store.items = data.items;
    store.updateAllValueUIs();
    if (startup) {
        global.currentCampaign = std::move(data.campaign);
        global.freeMode = data.freeMode;
        global.applyEpisode(true);
    }
    construction.hiredAdvisors = std::move(data.hiredAdvisors);
    if (construction.hiredAdvisors.empty()) {
        construction.hiredAdvisors.assign(3, 99);
    }
    construction.lastImpAction = data.lastImpAction;
    construction.lastExtraTax = data.lastExtraTax;
    construction.hasBuiltWarehouse = data.hasBuiltWarehouse;
    // The very records of the file: the priority list, the cities' trade stations and
    // placedLbs keep sharing them.
    construction.insertWorkerPrio(data.workerPrioList);
    construction.insertBlds(data.placedLbs);
    construction.loadGodAndAdvisorEffects();
    store.updateAllValueUIs();
}

std::string fileNameOf(const std::filesystem::path& file) {
    return file.filename().string();
}

void tellPutAside(const std::vector<Attempt>& failures, const std::string& wentOn) {
    std::string body;
    for (const auto& failure : failures) {
        if (!body.empty()) {
            body += " ";
        }
        body += failure.keptAside.empty()
                    ? "A saved game could not be read."
                    : "The saved game '" + fileNameOf(failure.keptAside) +
                          "' could not be read and was kept aside under that name.";
    }
    UIScript::r->message("Saved game damaged", body + " " + wentOn, 0, "", false);
}

}  // namespace

void GlobalScript::load(const std::string& fileName, bool startup, const std::string&,
                        bool returnCity) {
    auto& log = platform::Services::r->log();
    SaveData data;
    Attempt attempt = readPlayable(fileName, data, startup);
    if (attempt.outcome == Outcome::missing) {
        log.write("CAN'T FIND FILE: " + fileName);
        selectedCamp = tutorialCampaign;
        startCamp();
        return;
    }
    std::vector<Attempt> failures;
    std::string loadedName = fileName;
    if (attempt.outcome == Outcome::damaged) {
        log.write("Could not read '" + fileName + "': " + attempt.reason +
                  (attempt.keptAside.empty() ? std::string()
                                             : "; kept aside as " + attempt.keptAside.string()));
        failures.push_back(attempt);
        const auto checkpoint = checkpointOf(fileName);
        if (!checkpoint.empty() && checkpoint != std::filesystem::path(fileName)) {
            data = SaveData{};
            attempt = readPlayable(checkpoint, data, startup);
            if (attempt.outcome == Outcome::damaged) {
                log.write("Could not read '" + checkpoint.string() + "': " + attempt.reason);
                failures.push_back(attempt);
            }
            loadedName = checkpoint.string();
        }
    }
    if (attempt.outcome != Outcome::loaded) {
        // Nothing of that city can be read: the game starts as it does the first time.
        resetGame();
        readCampaign(tutorialCampaign, 0);
        tellPutAside(failures, "The tutorial campaign starts anew.");
        return;
    }
    restore(data, startup, returnCity);
    log.write("Loaded '" + loadedName + "' successfully");
    if (!failures.empty()) {
        tellPutAside(failures, "The game goes on from the start of the episode.");
    }
}

}  // namespace nc
