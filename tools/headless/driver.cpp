#include "driver.hpp"

#include <rapidjson/pointer.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "placement_commands.hpp"
#include "platform/settings_store.hpp"
#include "script_tokens.hpp"
#include "state_document.hpp"
#include "tap_commands.hpp"

namespace nc::headless {

namespace {

const rapidjson::Value* at(const rapidjson::Document& doc, const std::string& pointer) {
    const rapidjson::Pointer p(pointer.c_str(), pointer.size());
    if (!p.IsValid()) {
        throw ScriptError("\"" + pointer + "\" is not a JSON pointer");
    }
    return p.Get(doc);
}

bool sameValue(const rapidjson::Value& a, const rapidjson::Value& b) {
    if (a.IsNumber() && b.IsNumber()) {
        return a.GetDouble() == b.GetDouble();
    }
    return a == b;
}

double realNumber(const std::string& token, const std::string& what) {
    double value = 0;
    const auto end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) {
        throw ScriptError(what + " must be a number of 0 or more, not \"" + token + "\"");
    }
    return value;
}

void argumentCount(const std::vector<std::string>& tokens, std::size_t least, std::size_t most,
                   const std::string& usage) {
    const std::size_t given = tokens.size() - 1;
    if (given < least || given > most) {
        throw ScriptError("usage: " + usage);
    }
}

}  // namespace

long long wholeNumber(const std::string& token, const std::string& what) {
    long long value = 0;
    const auto end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        throw ScriptError(what + " must be a whole number, not \"" + token + "\"");
    }
    return value;
}

const std::vector<std::string>& Driver::commandHelp() {
    static const std::vector<std::string> lines = {
        "start                      build the scene and run its start-up",
        "call Manager.op ARG...     call an operation; a returned value is printed as JSON",
        "tick [N]                   N day ticks of the clock (default 1)",
        "advance SECONDS            advance real time through the scheduler",
        "settings KEY VALUE         set a settings key (a whole number or a text)",
        "seed N                     reseed the game's random source",
        "place TYPE X Z [ROTATIONS] choose a type (number or name), build, rotate, move the "
        "ghost's anchor to (X, Z) and confirm",
        "ghost X Z                  move the view so the ghost's anchor is tile (X, Z)",
        "tile X Z                   print the tile at (X, Z) as JSON",
        "tap ID                     a short tap on the building with that id",
        "collect ID                 a tap on the collect pop-up of the building with that id",
        "dump [POINTER]             print the state document, or a part of it, as JSON",
        "expect POINTER VALUE       compare a part of the state document with a JSON literal",
    };
    return lines;
}

Driver::Driver(DriverOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), scene_(options_.scene) {
    registerCoreOperations(registry_);
    registerPresentationOperations(registry_);
    registerCityOperations(registry_);
    registerWorldOperations(registry_);
    registerWorkforceOperations(registry_);
    registerCityHallOperations(registry_);
    registerCollectionOperations(registry_);
    registerGoalOperations(registry_);
    registerPanelOperations(registry_);
    registerFlowOperations(registry_);
}

Driver::~Driver() = default;

int Driver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        const int status = runLine(line, ++number);
        if (status >= 0) {
            return status;
        }
    }
    return finished;
}

int Driver::runLine(const std::string& line, int lineNumber) {
    std::vector<std::string> tokens;
    std::vector<bool> quoted;
    std::string error;
    if (!tokenizeLine(line, tokens, error, &quoted)) {
        err_ << "error: line " << lineNumber << ": " << error << "\n";
        return scriptError;
    }
    if (tokens.empty()) {
        return -1;
    }
    try {
        if (tokens[0] == "expect") {
            std::string failure;
            if (!expect(tokens, quoted.size() > 2 && quoted[2], failure)) {
                err_ << "expect failed: line " << lineNumber << ": " << failure << "\n";
                return expectFailed;
            }
            return -1;
        }
        execute(tokens);
    } catch (const ScriptError& e) {
        err_ << "error: line " << lineNumber << ": " << e.what() << "\n";
        return scriptError;
    }
    out_.flush();
    return -1;
}

Scene& Driver::scene(const std::string& command) {
    if (!scene_) {
        throw ScriptError(command + " needs a started game: put \"start\" before it");
    }
    return *scene_;
}

void Driver::start() {
    if (options_.scene) {
        return;  // the game started this scene itself
    }
    scene_ = nullptr;
    ownScene_.reset();
    SceneOptions options;
    options.dataFolder = options_.dataFolder;
    options.assetsRoot = options_.assetsRoot;
    options.seed = options_.seed;
    ownScene_ = std::make_unique<Scene>(std::move(options));
    scene_ = ownScene_.get();
}

void Driver::setting(const std::string& key, const std::string& value) {
    long long number = 0;
    const auto end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    const bool whole =
        ec == std::errc() && ptr == end && number >= INT32_MIN && number <= INT32_MAX;
    if (scene_) {
        auto& store = scene_->settings();
        whole ? store.setInt(key, static_cast<int>(number)) : store.setString(key, value);
        return;
    }
    // Before start the key goes straight into the store's file, where start-up will find it.
    platform::Log log;
    platform::SettingsStore store(options_.dataFolder / platform::SettingsStore::fileName, log);
    whole ? store.setInt(key, static_cast<int>(number)) : store.setString(key, value);
    for (const auto& line : log.lines()) {
        err_ << line << "\n";
    }
}

void Driver::dump(const std::vector<std::string>& tokens) {
    argumentCount(tokens, 0, 1, "dump [POINTER]");
    scene("dump");
    rapidjson::Document doc;
    buildStateDocument(doc);
    if (tokens.size() == 1) {
        out_ << compactJson(doc) << "\n";
        return;
    }
    const auto* value = at(doc, tokens[1]);
    if (!value) {
        throw ScriptError("the state document has nothing at " + tokens[1]);
    }
    out_ << compactJson(*value) << "\n";
}

bool Driver::expect(const std::vector<std::string>& tokens, bool quotedValue,
                    std::string& failure) {
    argumentCount(tokens, 2, 2, "expect POINTER VALUE");
    scene("expect");
    // A quoted value is a text; anything else is a JSON literal (12, -2000, true, null).
    rapidjson::Document wanted;
    std::string shown = tokens[2];
    if (quotedValue) {
        wanted.SetString(tokens[2].c_str(), static_cast<rapidjson::SizeType>(tokens[2].size()),
                         wanted.GetAllocator());
        shown = compactJson(wanted);
    } else {
        wanted.Parse(tokens[2].c_str(), tokens[2].size());
        if (wanted.HasParseError()) {
            throw ScriptError("\"" + tokens[2] + "\" is not a JSON literal");
        }
    }
    rapidjson::Document doc;
    buildStateDocument(doc);
    const auto* actual = at(doc, tokens[1]);
    if (actual && sameValue(*actual, wanted)) {
        return true;
    }
    failure = tokens[1] + " is " + (actual ? compactJson(*actual) : std::string("missing")) +
              ", expected " + shown;
    return false;
}

void Driver::execute(const std::vector<std::string>& tokens) {
    const std::string& command = tokens[0];
    if (command == "start") {
        argumentCount(tokens, 0, 0, "start");
        start();
    } else if (command == "call") {
        if (tokens.size() < 2) {
            throw ScriptError("usage: call Manager.operation ARG...");
        }
        scene("call");
        const auto result =
            registry_.call(tokens[1], std::vector<std::string>(tokens.begin() + 2, tokens.end()));
        if (result) {
            out_ << *result << "\n";
        }
    } else if (command == "tick") {
        argumentCount(tokens, 0, 1, "tick [N]");
        const long long n = tokens.size() == 2 ? wholeNumber(tokens[1], "the tick count") : 1;
        if (n < 0) {
            throw ScriptError("the tick count must not be negative");
        }
        scene("tick");
        for (long long i = 0; i < n; ++i) {
            TimeScript::r->dayTick();
        }
    } else if (command == "advance") {
        argumentCount(tokens, 1, 1, "advance SECONDS");
        const double seconds = realNumber(tokens[1], "the seconds");
        scene("advance").advance(seconds);
    } else if (command == "settings") {
        argumentCount(tokens, 2, 2, "settings KEY VALUE");
        setting(tokens[1], tokens[2]);
    } else if (command == "seed") {
        argumentCount(tokens, 1, 1, "seed N");
        const long long seed = wholeNumber(tokens[1], "the seed");
        options_.seed = static_cast<std::uint64_t>(seed);
        if (scene_) {
            scene_->random().reseed(options_.seed);
        }
    } else if (command == "place") {
        scene("place");
        placeBuilding(tokens);
    } else if (command == "ghost") {
        argumentCount(tokens, 2, 2, "ghost X Z");
        const long long x = wholeNumber(tokens[1], "x");
        const long long z = wholeNumber(tokens[2], "z");
        scene("ghost");
        moveGhost(x, z);
    } else if (command == "tile") {
        argumentCount(tokens, 2, 2, "tile X Z");
        const long long x = wholeNumber(tokens[1], "x");
        const long long z = wholeNumber(tokens[2], "z");
        scene("tile");
        const Tile* tile = ConstructionScript::r->tileAt(static_cast<int>(x), static_cast<int>(z));
        if (!tile) {
            throw ScriptError("(" + tokens[1] + ", " + tokens[2] + ") is not a tile of the grid");
        }
        rapidjson::Document doc;
        out_ << compactJson(tileRecord(*tile, doc.GetAllocator())) << "\n";
    } else if (command == "tap") {
        argumentCount(tokens, 1, 1, "tap ID");
        scene("tap");
        tapBuilding(tokens[1]);
    } else if (command == "collect") {
        argumentCount(tokens, 1, 1, "collect ID");
        scene("collect");
        collectFromPop(tokens[1]);
    } else if (command == "dump") {
        dump(tokens);
    } else {
        throw ScriptError("unknown command " + command);
    }
}

}  // namespace nc::headless
