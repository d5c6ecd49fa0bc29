/*
 * Checks a save's records in memory and returns the first fault as text with the field's path, or
 * an empty text when there is none. checkSaveData works in two passes: RecordChecker walks the
 * records through savefile::describe and tests field by field, then checkConsistency compares
 * fields with each other. The second pass runs only when the first found nothing, because it
 * dereferences buildings without a test. What to test is planned once per record type by position
 * in the field list, so planner and checker must count fields alike. checkBuildingsOnGrid stands
 * apart, as its caller supplies the grid size.
 */
#include "save/save_file_check.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "records/calendar.hpp"
#include "save/save_file_building_set.hpp"
#include "save/save_file_document.hpp"
#include "save/save_file_fields.hpp"
#include "save/save_file_path.hpp"

namespace nc {
namespace {

// The state one walk shares: nested RecordCheckers refer to the same context, so a fault deep
// inside one record also stops the checks of the records around it.
struct CheckContext {
    savefile::FieldPath path;
    std::string error;
    // Filled by RecordChecker::buildings, so placedLbs has to be visited before any field that
    // refers to a building; until then each such reference counts as unknown. Size 0 still gives
    // two empty slots, which lets a lookup end.
    savefile::BuildingSet<savefile::SameRecord> placed{0};

    bool failed() const { return !error.empty(); }
    void fail(const std::string& what) {
        // The first fault wins: the path becomes text here, while it still points at the faulty
        // field.
        if (!failed()) {
            error = path.text() + ": " + what;
        }
    }
};

// A rule of the game's that holds a field tighter than its C++ type, by the field's name in the
// file. They are kept here rather than in the field list, beside the other rules of what a save
// may hold.
struct FieldRule {
    // A name that matches no field has no effect, so renaming a field means renaming its rule too.
    std::string_view field;
    savefile::Range range;
};

// A day or month stamp: of the calendar, or a little before its start as "long ago" markers are.
// Either way far from where adding a cooldown or taking it from today overflows.
constexpr savefile::Range moment{-lastCalendarDay, lastCalendarDay};
constexpr savefile::Range stock{0, Items::mostStored};
constexpr savefile::Range troops{0, std::numeric_limits<std::int16_t>::max()};
// A building covers at least one tile each way; with a width of 0 the loops in overlapFault would
// mark nothing for it.
constexpr savefile::Range side{1, std::numeric_limits<std::uint8_t>::max()};

constexpr FieldRule saveRules[] = {
    {"totalDays", {0, lastCalendarDay}},
    {"lastImpAction", moment},
    {"lastExtraTax", moment},
    {"lastAiAttack", moment},
};
constexpr FieldRule storeRules[] = {
    {"currentStockpile", stock}, {"foodStockpile", stock},   {"linnenStockpile", stock},
    {"potteryStockpile", stock}, {"clayStockpile", stock},   {"brickStockpile", stock},
    {"stoneStockpile", stock},   {"copperStockpile", stock}, {"sculptureStockpile", stock},
    {"axemen", troops},          {"archers", troops},
};
constexpr FieldRule buildingRules[] = {
    {"constructionCompletionMonth", moment},
    {"width", side},
    {"depth", side},
    {"nextProduction", {0, lastCalendarDay}},
    {"lastTradePartnerSelection", moment},
};
constexpr FieldRule episodeRules[] = {{"epStartMonth", moment}};
constexpr FieldRule modifierRules[] = {{"month", moment}};
constexpr FieldRule cityRules[] = {{"requestDeadline", moment}, {"lastInterraction", moment}};
constexpr FieldRule interractionRules[] = {{"arrivalMonth", moment}};
constexpr FieldRule expeditionRules[] = {{"returnMonth", moment}};
constexpr FieldRule conflictRules[] = {{"battleMonth", moment}, {"returnMonth", moment}};

// The rules of each record; a record without any has none.
using Rules = std::span<const FieldRule>;
template <class R>
constexpr Rules rulesOf{};
template <>
constexpr Rules rulesOf<SaveData> = saveRules;
template <>
constexpr Rules rulesOf<Items> = storeRules;
template <>
constexpr Rules rulesOf<LocalBuilding> = buildingRules;
template <>
constexpr Rules rulesOf<Episode> = episodeRules;
template <>
constexpr Rules rulesOf<EpisodeModifier> = modifierRules;
template <>
constexpr Rules rulesOf<City> = cityRules;
template <>
constexpr Rules rulesOf<Interraction> = interractionRules;
template <>
constexpr Rules rulesOf<ExpeditionData> = expeditionRules;
template <>
constexpr Rules rulesOf<ConflictData> = conflictRules;

// The rules' ranges of R's fields in the order the field list visits them, found by name once.
using RuleRanges = std::vector<savefile::Range>;
template <class R>
const RuleRanges& ruleRangesOf() {
    // Built on the first call for each R. A field without a rule keeps the default Range, so there
    // is one entry per field and the result can be read by position.
    static const RuleRanges ranges = [] {
        const auto& names = savefile::fieldNames<R>();
        RuleRanges byPosition(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (const FieldRule& rule : rulesOf<R>) {
                if (rule.field == names[i]) {
                    byPosition[i] = rule.range;
                }
            }
        }
        return byPosition;
    }();
    return ranges;
}

// What the checker does at each field of R, worked out once from the field list: the field's
// range narrowed by its rule, and whether a value of its type can lie outside it at all. Most
// fields of a building are bytes that any value of fits, and every save walks every building.
struct FieldCheck {
    savefile::Range range;
    bool needed = true;
};
using FieldChecks = std::vector<FieldCheck>;

template <class T>
bool mayFallOutside(const savefile::Range& range) {
    if constexpr (std::is_enum_v<T>) {
        return mayFallOutside<std::underlying_type_t<T>>(range);
    } else if constexpr (std::is_integral_v<T>) {
        // A uint8_t with the range 1..255 needs the check, since 1 is above the type's minimum;
        // with 0..255 neither comparison holds and the field is skipped.
        return range.lo > std::numeric_limits<T>::min() || range.hi < std::numeric_limits<T>::max();
    } else {
        return true;  // texts, floats, buildings, lists and records have checks of their own
    }
}

// Visits the same field list as RecordChecker, but notes one FieldCheck per field instead of
// testing values. It does not descend into nested records, which have plans of their own.
class CheckPlanner {
  public:
    explicit CheckPlanner(const RuleRanges& rules) : rules_(rules) {}

    template <class T>
    void operator()(const char*, const T&, savefile::Range range = {}, savefile::Since = {}) {
        // The number of checks made so far is the position of this field, so it must be read
        // before push_back. Only the ends are narrowed; the marker for none stays as the field
        // list gave it.
        const savefile::Range& rule = rules_[checks.size()];
        range.lo = std::max(range.lo, rule.lo);
        range.hi = std::min(range.hi, rule.hi);
        checks.push_back({range, mayFallOutside<T>(range)});
    }
    template <class T>
    void buildings(const char*, const T&) {
        // A placeholder that keeps later positions right; RecordChecker::buildings steps over it
        // unread.
        checks.push_back({});
    }

    FieldChecks checks;

  private:
    const RuleRanges& rules_;
};

template <class R>
const FieldChecks& fieldChecksOf() {
    static const FieldChecks checks = [] {
        CheckPlanner planner(ruleRangesOf<R>());
        // describe needs an object to visit, but the planner uses only types and ranges, so a
        // default record will do.
        const R sample{};
        savefile::describe(planner, sample);
        return planner.checks;
    }();
    return checks;
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing beyond U+10FFFF. The texts reach the font renderer and file names.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // The character needs extra + 1 bytes from its lead on. A lone 0xC3 at the end leaves 1
        // byte with extra 1, so it is refused before the loop reads past the text.
        if (text.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 0x03 and becomes 0x03 << 6
            // | 0x29, which is 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code point that needs this many bytes is in least: 0xC0 0x80 decodes to 0,
        // below 0x80, and is refused as overlong.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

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
    // The outermost checker has no plan, because checkSaveData only calls check on it; the field
    // operator needs one and reads it without a test.
    explicit RecordChecker(CheckContext& context, const FieldChecks* plan = nullptr)
        : ctx_(context), plan_(plan) {}

    template <class T>
    [[gnu::always_inline]] void operator()(const char* name, const T& field, savefile::Range = {},
                                           savefile::Since = {}) {
        // The position moves on before the early return, so a skipped field still counts and the
        // next one meets its own plan.
        const FieldCheck& plan = (*plan_)[position_++];
        if (!plan.needed || ctx_.failed()) {
            return;
        }
        ctx_.path.at(name);
        check(field, plan.range);
    }

    void buildings(const char* name, const std::vector<LbRef>& list) {
        ++position_;
        ctx_.path.at(name);
        ctx_.path.enter();
        // Both sets are sized from the list before the first insert. Ten buildings give
        // bit_ceil(22), which is 32 slots, so empty ones remain and the probing in find ends.
        savefile::BuildingSet<savefile::SameId> ids(list.size());
        ctx_.placed = savefile::BuildingSet<savefile::SameRecord>(list.size());
        for (std::size_t i = 0; i < list.size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(static_cast<long>(i));
            const LocalBuilding* lb = list[i].get();
            // The order matters: null is ruled out before the id is read for its hash, and a
            // record listed twice is reported as that, not as a clash of ids.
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

    // Each record gets a checker of its own, so its position starts at 0 in its type's plan while
    // path and error stay shared. Nested records come back through here, which makes the walk
    // recursive.
    template <savefile::Record R>
    void check(const R& record, savefile::Range) {
        ctx_.path.enter();
        RecordChecker fields(ctx_, &fieldChecksOf<std::remove_const_t<R>>());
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
    void check(const std::string& text, savefile::Range) {
        if (!isUtf8(text)) {
            ctx_.fail("not UTF-8 text");
        }
    }

    // A null reference is allowed and means no building. Otherwise the address decides: a separate
    // record with the same id as a placed one is still a fault.
    void check(const LbRef& lb, savefile::Range) {
        if (lb && !ctx_.placed.contains(lb.get())) {
            ctx_.fail("a building that is not in placedLbs (\"" + lb->id + "\")");
        }
    }
    // Unlike a single reference, a list element may not be null. Being no template, this overload
    // is preferred to the general one below.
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
    // The range given for a list applies to its elements, not to its length.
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
    const FieldChecks* plan_;
    std::size_t position_ = 0;
};

// A city number that the world rules look up in the campaign's cities.
std::string cityIndexFault(long long index, std::size_t cities, bool noneAllowed) {
    // With 8 cities, 0 to 7 pass and 8 fails, while 99 passes only where none is allowed. A
    // negative index is ruled out before the cast, which would turn it into a huge number.
    if ((noneAllowed && index == 99) || (index >= 0 && static_cast<std::size_t>(index) < cities)) {
        return {};
    }
    return std::to_string(index) + " names no city (the campaign has " + std::to_string(cities) +
           ")";
}

// The goals whose target is a city number. A new goal type of that kind has to be added here, or
// checkConsistency passes over its target.
bool citiesTaken(GoalType type) {
    return type == GoalType::openTrade || type == GoalType::conquer || type == GoalType::explore;
}

std::string buildingText(std::size_t index) {
    return "placedLbs[" + std::to_string(index) + "]";
}

// The far edges are exclusive: a building at x 3 with width 2 covers columns 3 and 4.
bool covers(const LocalBuilding& lb, int x, int z) {
    return x >= lb.xPos && x < lb.xPos + lb.width && z >= lb.zPos && z < lb.zPos + lb.depth;
}

// No tile under two buildings. The tiles are those of the smallest box that holds them all,
// since every save makes this pass.
std::string overlapFault(const std::vector<LbRef>& placed) {
    // The box starts at tile (0, 0). A single building at (3, 5) of 2 by 3 tiles gives spanX 5 and
    // span 8, so 40 flags. Positions and sizes are bytes, so each span is at most 510 and the
    // product fits an int.
    int spanX = 0;
    int span = 0;
    for (const LbRef& lb : placed) {
        spanX = std::max(spanX, lb->xPos + lb->width);
        span = std::max(span, lb->zPos + lb->depth);
    }
    std::vector<bool> taken(static_cast<std::size_t>(spanX * span));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const LocalBuilding& lb = *placed[i];
        for (int x = lb.xPos; x < lb.xPos + lb.width; ++x) {
            for (int z = lb.zPos; z < lb.zPos + lb.depth; ++z) {
                // With span 8, tile (4, 7) is 4 * 8 + 7 = 39, the last of 40 flags.
                const auto tile = static_cast<std::size_t>(x * span + z);
                if (!taken[tile]) {
                    taken[tile] = true;
                    continue;
                }
                // The flags do not say who set them, so the owner is looked up only now. It was a
                // building before i, and the search runs from the front, so it always finds one.
                const auto other = std::find_if(placed.begin(), placed.end(),
                                                [&](const LbRef& b) { return covers(*b, x, z); });
                return buildingText(i) + ": stands on tile (" + std::to_string(x) + ", " +
                       std::to_string(z) + ") of " +
                       buildingText(static_cast<std::size_t>(other - placed.begin()));
            }
        }
    }
    return {};
}

// What holds between fields: positions, list lengths and the cities that numbers refer to.
std::string checkConsistency(const SaveData& data) {
    if (const int sum = data.items.stockpileSum(); sum != data.items.currentStockpile) {
        return "items.currentStockpile: " + std::to_string(data.items.currentStockpile) +
               " is not the sum of the stockpiles, " + std::to_string(sum);
    }
    if (auto fault = overlapFault(data.placedLbs); !fault.empty()) {
        return fault;
    }
    savefile::BuildingSet<savefile::SameRecord> listed(data.workerPrioList.size());
    for (std::size_t i = 0; i < data.workerPrioList.size(); ++i) {
        // Comparing addresses is enough, because the first pass has tied each entry to a record in
        // placedLbs.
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
        // The length 2 is given because a plain literal would end at its NUL and leave that
        // character out of the search.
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
    // Here and for the expedition's destination, 99 is accepted as no city.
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

// Expects a list that checkSaveData has passed, as entries are dereferenced without a test.
std::string checkBuildingsOnGrid(const std::vector<LbRef>& placed, int gridSize) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const LocalBuilding& lb = *placed[i];
        // Ending exactly at the edge is allowed: on a grid of 50, a building 2 wide fits at x 48
        // but not at 49. Positions are unsigned, so only the far edges need a test.
        if (lb.xPos + lb.width > gridSize || lb.zPos + lb.depth > gridSize) {
            return buildingText(i) + ": " + std::to_string(lb.width) + " by " +
                   std::to_string(lb.depth) + " tiles at (" + std::to_string(lb.xPos) + ", " +
                   std::to_string(lb.zPos) + ") run off the city's " + std::to_string(gridSize) +
                   " by " + std::to_string(gridSize) + " tiles";
        }
    }
    return {};
}

}  // namespace nc
