#include <cmath>

#include "save/save_file_building_set.hpp"
#include "save/save_file_document.hpp"
#include "save/save_file_fields.hpp"
#include "save/save_file_path.hpp"

namespace nc {
namespace {

struct CheckContext {
    savefile::FieldPath path;
    std::string error;
    savefile::BuildingSet<savefile::SameRecord> placed{0};

    bool failed() const { return !error.empty(); }
    void fail(const std::string& what) {
        if (!failed()) {
            error = path.text() + ": " + what;
        }
    }
};

std::string rangeText(const savefile::Range& r) {
    std::string text = std::to_string(r.lo) + ".." + std::to_string(r.hi);
    if (r.none != savefile::Range::noMarker) {
        text += " (or " + std::to_string(r.none) + " for none)";
    }
    return text;
}

// Walks the records checking every number against its rule's range and every shared building
// against placedLbs. Every save makes this pass, so a field that holds what it may costs a store
// of its name and a comparison; the words of a fault are only put together when there is one.
class RecordChecker {
  public:
    explicit RecordChecker(CheckContext& context) : ctx_(context) {}

    template <class T>
    void operator()(const char* name, const T& field, savefile::Range range = {}) {
        if (ctx_.failed()) {
            return;
        }
        ctx_.path.at(name);
        check(field, range);
    }

    void buildings(const char* name, const std::vector<LbRef>& list) {
        ctx_.path.at(name);
        ctx_.path.enter();
        savefile::BuildingSet<savefile::SameId> ids(list.size());
        ctx_.placed = savefile::BuildingSet<savefile::SameRecord>(list.size());
        for (std::size_t i = 0; i < list.size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(static_cast<long>(i));
            const LocalBuilding* lb = list[i].get();
            if (lb == nullptr) {
                ctx_.fail("no building");
            } else if (!ctx_.placed.insert(lb)) {
                ctx_.fail("the same building as an earlier element");
            } else if (!ids.insert(lb)) {
                ctx_.fail("the id \"" + lb->id + "\" is also another building's");
            } else {
                check(*lb, {});
            }
            ctx_.path.leave();
        }
        ctx_.path.leave();
    }

    template <savefile::Record R>
    void check(const R& record, savefile::Range) {
        ctx_.path.enter();
        RecordChecker fields(ctx_);
        savefile::describe(fields, record);
        ctx_.path.leave();
    }

  private:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void check(T value, savefile::Range range) {
        const auto n = static_cast<long long>(value);
        if (!range.holds(n)) [[unlikely]] {
            outside(n, range);
        }
    }
    [[gnu::noinline, gnu::cold]] void outside(long long n, savefile::Range range) {
        ctx_.fail(std::to_string(n) + " is outside " + rangeText(range));
    }
    void check(float value, savefile::Range) {
        if (!std::isfinite(value)) [[unlikely]] {
            ctx_.fail("not a finite number");
        }
    }
    void check(const std::string&, savefile::Range) {}

    void check(const LbRef& lb, savefile::Range) {
        if (lb && !ctx_.placed.contains(lb.get())) {
            ctx_.fail("a building that is not in placedLbs (\"" + lb->id + "\")");
        }
    }
    void check(const std::vector<LbRef>& list, savefile::Range) {
        ctx_.path.enter();
        for (std::size_t i = 0; i < list.size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(static_cast<long>(i));
            if (!list[i]) {
                ctx_.fail("no building");
            } else {
                check(list[i], {});
            }
            ctx_.path.leave();
        }
        ctx_.path.leave();
    }
    template <class T>
    void check(const std::vector<T>& list, savefile::Range range) {
        ctx_.path.enter();
        for (std::size_t i = 0; i < list.size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(static_cast<long>(i));
            check(list[i], range);
            ctx_.path.leave();
        }
        ctx_.path.leave();
    }

    CheckContext& ctx_;
};

// A city number that the world rules look up in the campaign's cities.
std::string cityIndexFault(long long index, std::size_t cities, bool noneAllowed) {
    if ((noneAllowed && index == 99) || (index >= 0 && static_cast<std::size_t>(index) < cities)) {
        return {};
    }
    return std::to_string(index) + " names no city (the campaign has " + std::to_string(cities) +
           ")";
}

bool citiesTaken(GoalType type) {
    return type == GoalType::openTrade || type == GoalType::conquer || type == GoalType::explore;
}

// What holds between fields: positions, list lengths and the cities that numbers refer to.
std::string checkConsistency(const SaveData& data) {
    savefile::BuildingSet<savefile::SameRecord> listed(data.workerPrioList.size());
    for (std::size_t i = 0; i < data.workerPrioList.size(); ++i) {
        if (!listed.insert(data.workerPrioList[i].get())) {
            return "workerPrioList[" + std::to_string(i) + "]: a building listed twice";
        }
    }
    if (!data.hiredAdvisors.empty() && data.hiredAdvisors.size() != 3) {
        return "hiredAdvisors: " + std::to_string(data.hiredAdvisors.size()) +
               " slots instead of 3";
    }
    const Campaign& camp = data.campaign;
    const std::size_t cities = camp.cities.size();
    const bool indexOutside = camp.episodes.empty()
                                  ? camp.currentEpisodeIndex != 0
                                  : camp.currentEpisodeIndex >= camp.episodes.size();
    if (indexOutside) {
        return "campaign.currentEpisodeIndex: " + std::to_string(camp.currentEpisodeIndex) +
               " names no episode (the campaign has " + std::to_string(camp.episodes.size()) + ")";
    }
    for (std::size_t e = 0; e < camp.episodes.size(); ++e) {
        const Episode& ep = camp.episodes[e];
        const std::string where = "campaign.episodes[" + std::to_string(e) + "]";
        if (ep.index != e) {
            return where + ".index: " + std::to_string(ep.index) + " is not its position";
        }
        if (ep.cityName.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
            return where + ".cityName: not usable in a file name";
        }
        for (std::size_t g = 0; g < ep.goals.size(); ++g) {
            if (!citiesTaken(ep.goals[g].type)) {
                continue;
            }
            if (auto fault = cityIndexFault(ep.goals[g].target, cities, false); !fault.empty()) {
                return where + ".goals[" + std::to_string(g) + "].target: " + fault;
            }
        }
    }
    for (std::size_t c = 0; c < cities; ++c) {
        if (camp.cities[c].index != c) {
            return "campaign.cities[" + std::to_string(c) +
                   "].index: " + std::to_string(camp.cities[c].index) + " is not its position";
        }
    }
    for (std::size_t i = 0; i < data.placedLbs.size(); ++i) {
        if (auto fault = cityIndexFault(data.placedLbs[i]->tradeCity, cities, true);
            !fault.empty()) {
            return "placedLbs[" + std::to_string(i) + "].tradeCity: " + fault;
        }
    }
    for (std::size_t i = 0; i < data.waitingInterractions.size(); ++i) {
        if (auto fault = cityIndexFault(data.waitingInterractions[i].city, cities, false);
            !fault.empty()) {
            return "waitingInterractions[" + std::to_string(i) + "].city: " + fault;
        }
    }
    if (auto fault = cityIndexFault(data.conflictData.enemyCity, cities, true); !fault.empty()) {
        return "conflictData.enemyCity: " + fault;
    }
    if (auto fault = cityIndexFault(data.expeditionData.destination, cities, true);
        !fault.empty()) {
        return "expeditionData.destination: " + fault;
    }
    return {};
}

}  // namespace

std::string checkSaveData(const SaveData& data) {
    CheckContext context;
    RecordChecker(context).check(data, {});
    if (context.failed()) {
        return context.error;
    }
    return checkConsistency(data);
}

}  // namespace nc
