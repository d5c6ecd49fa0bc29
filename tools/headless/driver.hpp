#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "operations.hpp"
#include "scene/scene.hpp"

namespace nc::headless {

struct DriverOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetsRoot;  // empty: the default assets folder
    std::uint64_t seed = 1;
    // A scene that is already running (the game's own): the driver plays it instead of building
    // one, and "start" leaves it as it is.
    Scene* scene = nullptr;
};

// An expect whose value differs: the driver stops with exit status 1.
class ExpectFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The words of a script line after its command, and which of them were quoted.
struct CommandArguments {
    std::vector<std::string> words;
    std::vector<bool> quoted;
};

// Runs headless scripts against the game: every command goes through the same operations that
// the game's buttons, taps and clock call.
class Driver {
  public:
    // Exit statuses of a script run.
    static constexpr int finished = 0;
    static constexpr int expectFailed = 1;
    static constexpr int scriptError = 2;

    // One script command. The synopsis is also the argument check: a word in brackets may be
    // left out, and a word ending in "..." stands for any number of words.
    struct Command {
        const char* name;
        const char* synopsis;
        const char* help;
        bool needsGame;
        void (Driver::*run)(const CommandArguments& args);
    };
    static const std::vector<Command>& commands();

    Driver(DriverOptions options, std::ostream& out, std::ostream& err);
    ~Driver();

    int run(std::istream& script);
    // One line; the exit status when the script must stop there, else -1.
    int runLine(const std::string& line, int lineNumber);

    // The names a script may use, for --help.
    std::vector<std::string> operationNames() const { return registry_.describe(); }

  private:
    void execute(const std::string& name, const CommandArguments& args);

    void start(const CommandArguments& args);
    void call(const CommandArguments& args);
    void tick(const CommandArguments& args);
    void advance(const CommandArguments& args);
    void settings(const CommandArguments& args);
    void seed(const CommandArguments& args);
    void place(const CommandArguments& args);
    void ghost(const CommandArguments& args);
    void tile(const CommandArguments& args);
    void tap(const CommandArguments& args);
    void collect(const CommandArguments& args);
    void dump(const CommandArguments& args);
    void expect(const CommandArguments& args);

    DriverOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    OperationRegistry registry_;
    std::unique_ptr<Scene> ownScene_;
    Scene* scene_ = nullptr;
};

// A command as --help and its usage error show it: "place TYPE X Z [ROTATIONS]".
std::string usage(const Driver::Command& command);

// A whole number of a script, checked against the field it goes into; `what` names it in the
// error. Unless told otherwise the field is an int.
long long wholeNumber(const std::string& token, const std::string& what,
                      long long least = std::numeric_limits<int>::min(),
                      long long most = std::numeric_limits<int>::max());

// A seed of the random source: any whole number that its 64 bits hold.
std::uint64_t seedNumber(const std::string& token);

}  // namespace nc::headless
