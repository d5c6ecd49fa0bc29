/*
 * Holds the command table and the methods behind many of its entries. By the time a method runs,
 * the word count has been checked against the synopsis and, where needsGame is set, a scene
 * exists. The methods convert their words and pass them on to the scene, the operation registry or
 * the game's scripts, printing results to out_. Commands allowed before a game starts share
 * options_ with start: a seed or setting given early is kept for the scene built later.
 */
#include <charconv>
#include <cmath>
#include <ostream>

#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "driver.hpp"
#include "placement_commands.hpp"
#include "platform/settings_store.hpp"
#include "state_document.hpp"
#include "state_queries.hpp"
#include "tap_commands.hpp"

namespace nc::headless {

namespace {

// The longest runs a command takes: far beyond what a script needs, and near enough that a
// mistyped number fails at once instead of running for hours.
constexpr long long mostTicks = 100 * 360;  // 100 years of days
// 36000 days at 0.3 s each make 10800 s. The help texts in the table below state both limits as
// plain text, so they must change together.
constexpr long long mostSeconds = 10800;    // the same years at the normal 0.3 s a day

double seconds(const std::string& token) {
    double value = 0;
    const auto end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // from_chars also reads "inf" and "nan" as numbers, which is why the finite check is needed;
    // trailing characters, as in "5s", fail on ptr.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) {
        throw ScriptError("the seconds must be a number of 0 or more, not \"" + token + "\"");
    }
    if (value > static_cast<double>(mostSeconds)) {
        throw ScriptError("the seconds must be at most " + std::to_string(mostSeconds) +
                          " (100 years of days), not " + token);
    }
    return value;
}

}  // namespace

// Built once, on the first call. The order here is the order --help prints, and each synopsis
// doubles as the argument check, so editing one changes what a script may pass. The entries with
// needsGame false must cope with a null scene_ themselves.
const std::vector<Driver::Command>& Driver::commands() {
    static const std::vector<Command> table = {
        {"start", "", "build the scene and run its start-up", false, &Driver::start},
        {"call", "Manager.op ARG...", "call an operation; a returned value is printed as JSON",
         true, &Driver::call},
        {"tick", "[N]", "N day ticks of the clock (default 1, at most 36000: 100 years)", true,
         &Driver::tick},
        {"advance", "SECONDS",
         "advance real time through the scheduler (at most 10800: 100 years of days)", true,
         &Driver::advance},
        {"settings", "KEY VALUE", "set a settings key (a whole number or a text)", false,
         &Driver::settings},
        {"seed", "N", "reseed the game's random source", false, &Driver::seed},
        {"place", "TYPE X Z [ROTATIONS]",
         "choose a type (number or name), build, rotate, move the ghost's anchor to (X, Z) and "
         "confirm",
         true, &Driver::place},
        {"ghost", "X Z", "move the view so the ghost's anchor is tile (X, Z)", true,
         &Driver::ghost},
        {"tile", "X Z", "print the tile at (X, Z) as JSON", true, &Driver::tile},
        {"tap", "ID", "a short tap on the building with that id", true, &Driver::tap},
        {"collect", "ID", "a tap on the collect pop-up of the building with that id", true,
         &Driver::collect},
        {"dump", "[POINTER]", "print the state document, or a part of it, as JSON", true,
         &Driver::dump},
        {"expect", "POINTER VALUE", "compare a part of the state document with a JSON literal",
         true, &Driver::expect},
    };
    return table;
}

void Driver::start(const CommandArguments&) {
    if (options_.scene) {
        return;  // the game started this scene itself
    }
    // The old scene is destroyed before the new one is built, so two never exist at once. Clearing
    // scene_ first keeps it from pointing at a destroyed scene if building the new one throws.
    scene_ = nullptr;
    ownScene_.reset();
    SceneOptions options;
    options.dataFolder = options_.dataFolder;
    options.assetsRoot = options_.assetsRoot;
    options.seed = options_.seed;
    ownScene_ = std::make_unique<Scene>(std::move(options));
    scene_ = ownScene_.get();
}

void Driver::call(const CommandArguments& args) {
    // The first word names the operation and the rest are its arguments, passed on as text; an
    // operation that returns no value prints nothing.
    const auto result = registry_.call(
        args.words[0], std::vector<std::string>(args.words.begin() + 1, args.words.end()));
    if (result) {
        out_ << *result << "\n";
    }
}

void Driver::tick(const CommandArguments& args) {
    // Zero is accepted and does nothing. Each tick calls dayTick directly, whereas advance goes
    // through the scene with a span of seconds.
    const long long n =
        args.words.empty() ? 1 : wholeNumber(args.words[0], "the tick count", 0, mostTicks);
    for (long long i = 0; i < n; ++i) {
        TimeScript::r->dayTick();
    }
}

void Driver::advance(const CommandArguments& args) {
    scene_->advance(seconds(args.words[0]));
}

void Driver::settings(const CommandArguments& args) {
    const std::string& key = args.words[0];
    const std::string& value = args.words[1];
    long long number = 0;
    const auto end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    // Only a value that is entirely a number and fits an int is stored as one: "5" becomes an int,
    // while "5x" and "3000000000" are stored as text.
    const bool whole =
        ec == std::errc() && ptr == end && number >= INT32_MIN && number <= INT32_MAX;
    if (scene_) {
        auto& store = scene_->settings();
        whole ? store.setInt(key, static_cast<int>(number)) : store.setString(key, value);
        return;
    }
    // Before start the key goes straight into the store's file, where start-up will find it.
    platform::Log log;
    // The log is declared first so that it outlives the store that was given it. It is local to
    // this command, so its lines are copied to err_ before it goes away.
    platform::SettingsStore store(options_.dataFolder / platform::SettingsStore::fileName, log);
    whole ? store.setInt(key, static_cast<int>(number)) : store.setString(key, value);
    for (const auto& line : log.lines()) {
        err_ << line << "\n";
    }
}

void Driver::seed(const CommandArguments& args) {
    // Kept in options_ even when a scene is running, so a later start builds its scene with the
    // same seed.
    options_.seed = seedNumber(args.words[0]);
    if (scene_) {
        scene_->random().reseed(options_.seed);
    }
}

void Driver::place(const CommandArguments& args) {
    placeBuilding(args.words);
}

void Driver::ghost(const CommandArguments& args) {
    moveGhost(wholeNumber(args.words[0], "x"), wholeNumber(args.words[1], "z"));
}

void Driver::tile(const CommandArguments& args) {
    // The cast cannot lose digits, since wholeNumber's default limits are those of an int.
    const int x = static_cast<int>(wholeNumber(args.words[0], "x"));
    const int z = static_cast<int>(wholeNumber(args.words[1], "z"));
    const Tile* tile = ConstructionScript::r->tileAt(x, z);
    // A position off the grid is a script error, so the run ends with status 2.
    if (!tile) {
        throw ScriptError("(" + args.words[0] + ", " + args.words[1] +
                          ") is not a tile of the grid");
    }
    // The document is here for its allocator, which has to live until the record has been turned
    // into text.
    rapidjson::Document doc;
    out_ << toJson(tileRecord(*tile, doc.GetAllocator())) << "\n";
}

void Driver::tap(const CommandArguments& args) {
    tapBuilding(args.words[0]);
}

void Driver::collect(const CommandArguments& args) {
    collectFromPop(args.words[0]);
}

}  // namespace nc::headless
