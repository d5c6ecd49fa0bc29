/*
 * Keeps the monthly rows of one city in memory beside their finished JSON text, and moves them to
 * and from the city's history file. Entering a city selects its rows and cuts those later than the
 * month played, recording adds a row, and writing happens only after a change. A change to rows_
 * must reach document_ as well, since document_ is what gets written.
 */
#include "campaign/city_history.hpp"

#include <algorithm>

#include "campaign/city_history_file.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"
#include "platform/services.hpp"
#include "records/building_types.hpp"

namespace nc {

std::optional<std::filesystem::path> historyFileOf(const std::string& city) {
    if (city.empty()) {
        return std::nullopt;
    }
    return platform::fileInFolder(platform::Services::r->dataFolder(), city + "_history.json");
}

CityHistory::CityHistory() : document_(historyDocument({})) {}

void CityHistory::enter(const std::string& city, int month) {
    // Entering the same city again keeps the rows in memory, written or not. Another city discards
    // them, so writeIfChanged has to run before the switch if they are to be kept.
    if (city != city_) {
        city_ = city;
        rows_.clear();
        changed_ = false;
        read();
        document_ = historyDocument(rows_);
    }
    dropRowsAfter(month);
}

void CityHistory::dropRowsAfter(int month) {
    // Relies on the months rising, as the first later row and all after it are cut: with months 1
    // to 4 and month 2, rows 3 and 4 go.
    const auto later =
        std::ranges::find_if(rows_, [month](const HistoryRow& r) { return r.month > month; });
    if (later != rows_.end()) {
        rows_.erase(later, rows_.end());
        document_ = historyDocument(rows_);
        changed_ = true;
    }
}

void CityHistory::read() {
    const auto file = historyFileOf(city_);
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone goes on to the read
    // below instead of passing for a city without a history.
    if (!file || !std::filesystem::exists(std::filesystem::symlink_status(*file, ec))) {
        return;
    }
    std::string content;
    std::string error;
    if (platform::readWholeFile(*file, content, error, platform::dataFileRules) &&
        parseHistory(content, rows_, error)) {
        return;
    }
    rows_.clear();
    // Moved out of the way because the next write uses the same name and would replace it.
    const auto aside = platform::keepAside(*file);
    platform::Services::r->log().write(
        "Could not read the history of '" + city_ + "': " + error + "; it begins again" +
        (aside.empty() ? std::string(", the file could not be moved aside")
                       : ", the file is kept aside as " + aside.string()));
}

void CityHistory::record(HistoryRow row) {
    // A month played again after a load replaces the row it had.
    if (!rows_.empty() && rows_.back().month >= row.month) {
        // Keeps the months strictly rising, as parseHistory demands: with rows up to 7, a new row
        // for 5 leaves rows up to 4 before it is added.
        dropRowsAfter(row.month - 1);
    }
    appendHistoryRow(document_, row);
    rows_.push_back(std::move(row));
    changed_ = true;
}

void CityHistory::writeIfChanged() {
    if (!changed_) {
        return;
    }
    const auto file = historyFileOf(city_);
    if (!file) {
        return;
    }
    std::string error;
    if (!platform::writeFileAtomically(*file, document_, error)) {
        // changed_ stays set after a failure, so each later call tries again, but the failure is
        // logged once until a write succeeds.
        if (!writeFailureLogged_) {
            platform::Services::r->log().write("Could not write the history of '" + city_ +
                                               "': " + error);
            writeFailureLogged_ = true;
        }
        return;
    }
    writeFailureLogged_ = false;
    changed_ = false;
}

HistoryRow currentHistoryRow() {
    const auto& items = InventoryScript::r->items;
    const auto& global = *GlobalScript::r;
    HistoryRow row;
    row.month = TimeScript::r->totalMonths;
    row.episode = global.currentCampaign.currentEpisodeIndex;
    row.treasury = items.treasury;
    for (const int type : bld::households) {
        row.households += ConstructionScript::r->nrOfBldsCompl[static_cast<std::size_t>(type)];
    }
    row.workers = items.workerSupply;
    row.jobs = items.workerDemand;
    row.authority = items.authority;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        row.stock[i] = items.*goods[i].stockpile;
    }
    row.axemen = items.axemen;
    row.archers = items.archers;
    for (const City& city : global.currentCampaign.cities) {
        // The player's own city holds no opinion of itself.
        if (city.type != 0) {
            row.opinions.push_back({city.name, city.opinion});
        }
    }
    return row;
}

}  // namespace nc
