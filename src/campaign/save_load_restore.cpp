#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "campaign/saved_city_check.hpp"
#include "campaign/saved_games.hpp"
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

// Reads a save file of the data folder whole. A file that the game could not play (not a save
// document, a campaign that is not ours, buildings that do not fit the city) counts as damaged
// and is kept aside like any unreadable file; a name that is no save's is refused without
// touching anything.
Attempt readPlayable(const std::string& name, SaveData& data, bool startup) {
    Attempt attempt;
    if (name.empty()) {
        return attempt;
    }
    const auto file = platform::fileInFolder(platform::Services::r->dataFolder(), name);
    if (!file || !parseSaveName(name)) {
        attempt.outcome = Outcome::damaged;
        attempt.reason = "it is no name of a save file in the data folder";
        return attempt;
    }
    const SaveReadResult read = readSaveFile(*file, data);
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
        attempt.keptAside = platform::keepAside(*file);
        return attempt;
    }
    attempt.outcome = Outcome::loaded;
    return attempt;
}

// The files one load tries in turn, each at most once, and the failures among them.
class Reading {
  public:
    explicit Reading(bool startup) : startup_(startup) {}

    // `name`, else the checkpoint of its city: the name that was read, or empty.
    std::string city(const std::string& name, SaveData& data) {
        if (one(name, data)) {
            return name;
        }
        const auto parsed = parseSaveName(name);
        if (!parsed) {
            return {};
        }
        const std::string checkpoint = checkpointOf(*parsed);
        return one(checkpoint, data) ? checkpoint : std::string();
    }

    bool tried(const std::string& name) const { return tried_.count(name) > 0; }
    bool wasMissing(const std::string& name) const { return missing_.count(name) > 0; }
    const std::vector<Attempt>& failures() const { return failures_; }

  private:
    bool one(const std::string& name, SaveData& data) {
        if (!tried_.insert(name).second) {
            return false;
        }
        data = SaveData{};
        const Attempt attempt = readPlayable(name, data, startup_);
        if (attempt.outcome == Outcome::missing) {
            missing_.insert(name);
        }
        if (attempt.outcome == Outcome::damaged) {
            platform::Services::r->log().write(
                "Could not read '" + name + "': " + attempt.reason +
                (attempt.keptAside.empty() ? std::string()
                                           : "; kept aside as " + attempt.keptAside.string()));
            failures_.push_back(attempt);
        }
        return attempt.outcome == Outcome::loaded;
    }

    bool startup_;
    std::set<std::string> tried_;
    std::set<std::string> missing_;
    std::vector<Attempt> failures_;
};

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

// One message for everything that went wrong on the way to the file that is played.
void tell(const std::string& missing, const std::vector<Attempt>& failures,
          const std::string& wentOn) {
    std::string body =
        missing.empty() ? std::string() : "The saved game '" + missing + "' was not found.";
    for (const auto& failure : failures) {
        if (!body.empty()) {
            body += " ";
        }
        body += failure.keptAside.empty()
                    ? "A saved game could not be read."
                    : "The saved game '" + fileNameOf(failure.keptAside) +
                          "' could not be read and was kept aside under that name.";
    }
    UIScript::r->message(failures.empty() ? "Saved game not found" : "Saved game damaged",
                         body + " " + wentOn, 0, "", false);
}

}  // namespace

// The named file, else its city's checkpoint, else the newest other save of the folder: the
// tutorial starts anew only when no save is left to read, so that it overwrites none.
void GlobalScript::load(const std::string& fileName, bool startup, const std::string&,
                        bool returnCity) {
    auto& log = platform::Services::r->log();
    Reading reading(startup);
    SaveData data;
    std::string loaded = reading.city(fileName, data);
    const bool missing = reading.wasMissing(fileName);
    if (missing) {
        log.write("CAN'T FIND FILE: " + fileName);
    }
    if (loaded.empty()) {
        for (const auto& other : savesNewestFirst()) {
            if (!reading.tried(other) && !(loaded = reading.city(other, data)).empty()) {
                break;
            }
        }
    }
    const auto& failures = reading.failures();
    const std::string notFound = missing ? fileName : std::string();
    if (loaded.empty() && failures.empty()) {
        selectedCamp = tutorialCampaign;
        startCamp();
        return;
    }
    if (loaded.empty()) {
        resetGame();
        readCampaign(tutorialCampaign, 0);
        tell(notFound, failures, "The tutorial campaign starts anew.");
        return;
    }
    restore(data, startup, returnCity);
    log.write("Loaded '" + loaded + "' successfully");
    if (loaded == fileName) {
        return;
    }
    const auto wanted = parseSaveName(fileName);
    const bool checkpoint = wanted && loaded == checkpointOf(*wanted);
    tell(notFound, failures,
         checkpoint ? "The game goes on from the start of the episode."
                    : "The game goes on from the saved game '" + loaded + "'.");
}

}  // namespace nc
