#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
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

// Runs headless scripts against the game: every command goes through the same operations that
// the game's buttons, taps and clock call.
class Driver {
  public:
    // Exit statuses of a script run.
    static constexpr int finished = 0;
    static constexpr int expectFailed = 1;
    static constexpr int scriptError = 2;

    Driver(DriverOptions options, std::ostream& out, std::ostream& err);
    ~Driver();

    int run(std::istream& script);
    // One line; the exit status when the script must stop there, else -1.
    int runLine(const std::string& line, int lineNumber);

    // The names a script may use, for --help.
    std::vector<std::string> operationNames() const { return registry_.describe(); }
    static const std::vector<std::string>& commandHelp();

  private:
    void execute(const std::vector<std::string>& tokens);
    void start();
    Scene& scene(const std::string& command);
    void setting(const std::string& key, const std::string& value);
    void dump(const std::vector<std::string>& tokens);
    bool expect(const std::vector<std::string>& tokens, bool quotedValue, std::string& failure);

    DriverOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    OperationRegistry registry_;
    std::unique_ptr<Scene> ownScene_;
    Scene* scene_ = nullptr;
};

// The numbered value after a command, checked.
long long wholeNumber(const std::string& token, const std::string& what);

}  // namespace nc::headless
