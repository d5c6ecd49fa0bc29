/*
 * Runs a script line by line: each line is split into words, the first is looked up in the command
 * table, and the rest go to that command's method. A line yields -1 to go on or an exit status,
 * and the first status ends the run. Failures travel as exceptions: ScriptError becomes status 2
 * and ExpectFailed status 1, both reported with the line number. The number parsers turn script
 * words into checked values and throw ScriptError themselves.
 */
#include "driver.hpp"

#include <algorithm>
#include <charconv>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "script_tokens.hpp"

namespace nc::headless {

namespace {

// The least and most number of words a synopsis allows.
std::pair<std::size_t, std::size_t> argumentRange(const std::string& synopsis) {
    // "TYPE X Z [ROTATIONS]" gives 3 and 4; "Manager.op ARG..." gives 1 and the largest size_t. A
    // "..." word has to come last, because another ++most after it would wrap round to 0.
    std::size_t least = 0;
    std::size_t most = 0;
    std::istringstream in(synopsis);
    std::string word;
    while (in >> word) {
        if (word.ends_with("...")) {
            most = std::numeric_limits<std::size_t>::max();
        } else if (word.front() == '[') {
            ++most;
        } else {
            ++least;
            ++most;
        }
    }
    return {least, most};
}

}  // namespace

std::string usage(const Driver::Command& command) {
    const std::string synopsis = command.synopsis;
    return synopsis.empty() ? command.name : command.name + (" " + synopsis);
}

long long wholeNumber(const std::string& token, const std::string& what, long long least,
                      long long most) {
    long long value = 0;
    const auto end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    const bool outOfRange = ec == std::errc::result_out_of_range;
    // On overflow from_chars still moves ptr past the digits, so a too-long number passes this
    // check and gets a range message below, while "12x" and an empty token stop here.
    if (ptr != end || (ec != std::errc() && !outOfRange)) {
        throw ScriptError(what + " must be a whole number, not \"" + token + "\"");
    }
    // After an overflow value is still 0, so the sign tells which limit was crossed: a leading '-'
    // means too low, anything else falls through to the upper check.
    if (outOfRange ? token.front() == '-' : value < least) {
        throw ScriptError(least == 0 ? what + " must not be negative"
                                     : what + " must be at least " + std::to_string(least) +
                                           ", not " + token);
    }
    if (outOfRange || value > most) {
        throw ScriptError(what + " must be at most " + std::to_string(most) + ", not " + token);
    }
    return value;
}

std::uint64_t seedNumber(const std::string& token) {
    std::uint64_t value = 0;
    const auto end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // Parsing into an unsigned type rejects a minus sign, so "-1" fails here instead of wrapping
    // to a huge seed.
    if (ec != std::errc() || ptr != end) {
        throw ScriptError("the seed must be a whole number from 0 to " +
                          std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not \"" +
                          token + "\"");
    }
    return value;
}

// Only fills the registry and builds no scene, so operationNames() works without a game. scene_
// reads options_, which must therefore stay declared before it.
Driver::Driver(DriverOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), scene_(options_.scene) {
    registerCoreOperations(registry_);
    registerPresentationOperations(registry_);
    registerCityOperations(registry_);
    registerWorldOperations(registry_);
    registerWorldMonthOperations(registry_);
    registerWarOperations(registry_);
    registerBattleOperations(registry_);
    registerDiplomacyOperations(registry_);
    registerWorkforceOperations(registry_);
    registerCityHallOperations(registry_);
    registerCollectionOperations(registry_);
    registerGoalOperations(registry_);
    registerPanelOperations(registry_);
    registerFlowOperations(registry_);
    registerTradeOperations(registry_);
    registerTutorialOperations(registry_);
    registerEventOperations(registry_);
    registerRefusalOperations(registry_);
}

Driver::~Driver() = default;

int Driver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank lines count too, so the number matches the line in the script.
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
    // Skipping the command word with begin() + 1 relies on the empty check above.
    const CommandArguments args{{tokens.begin() + 1, tokens.end()},
                                {quoted.begin() + 1, quoted.end()}};
    try {
        execute(tokens[0], args);
    } catch (const ExpectFailed& e) {
        err_ << "expect failed: line " << lineNumber << ": " << e.what() << "\n";
        return expectFailed;
    } catch (const ScriptError& e) {
        err_ << "error: line " << lineNumber << ": " << e.what() << "\n";
        return scriptError;
    }
    out_.flush();
    return -1;
}

void Driver::execute(const std::string& name, const CommandArguments& args) {
    const auto& table = commands();
    const auto command =
        std::find_if(table.begin(), table.end(), [&](const Command& c) { return name == c.name; });
    if (command == table.end()) {
        throw ScriptError("unknown command " + name);
    }
    const auto [least, most] = argumentRange(command->synopsis);
    // Command methods index args.words without checking, relying on this count check; likewise
    // those marked needsGame rely on the next check for a non-null scene_.
    if (args.words.size() < least || args.words.size() > most) {
        throw ScriptError("usage: " + usage(*command));
    }
    if (command->needsGame && !scene_) {
        throw ScriptError(name + " needs a started game: put \"start\" before it");
    }
    (this->*command->run)(args);
}

}  // namespace nc::headless
