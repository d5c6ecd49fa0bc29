/*
 * Turns the command line into one driver run and its exit status. Arguments are parsed first, so a
 * bad one stops the program before a folder is made or a script opened. Then --help prints and
 * leaves, or a data folder is settled, the script is played from a file or standard input, and a
 * temporary folder is removed again.
 */
#include "headless_main.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "driver.hpp"
#include "help_text.hpp"

namespace nc::headless {

namespace {

// A fresh folder under the system's temporary folder, for a run that names none.
std::filesystem::path makeTemporaryFolder() {
    // mkdtemp writes the final name over the X's, so it needs a modifiable string, which then
    // holds the path to return.
    std::string pattern = (std::filesystem::temp_directory_path() / "nilecrest-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        // An empty path tells runHeadless that no folder could be made.
        return {};
    }
    return pattern;
}

// A folder opens as a stream too, and would read as an empty script that ran to its end.
int runScriptFile(Driver& driver, const std::string& path, std::ostream& err) {
    // With an error code a missing path counts as no folder instead of throwing, and the failed
    // open below reports it.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << "error: the script " << path << " is a folder\n";
        return Driver::scriptError;
    }
    std::ifstream script(path);
    if (!script) {
        err << "error: cannot open the script " << path << "\n";
        return Driver::scriptError;
    }
    return driver.run(script);
}

}  // namespace

int runHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    DriverOptions options;
    std::optional<std::string> scriptPath;
    // True until --data-dir is given. It decides both the making and the removal of the folder, so
    // a folder the user named is never deleted.
    bool ownFolder = true;
    bool help = false;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            const bool takesValue = arg == "--data-dir" || arg == "--seed";
            if (takesValue && i + 1 == args.size()) {
                throw ScriptError(arg + " needs a value (see --help)");
            }
            // Help is only noted here, so a bad argument after it is still an error.
            if (arg == "--help" || arg == "-h") {
                help = true;
            } else if (arg == "--data-dir") {
                options.dataFolder = args[++i];
                ownFolder = false;
            } else if (arg == "--seed") {
                // A bad seed throws ScriptError, caught below like a bad option.
                options.seed = seedNumber(args[++i]);
            } else if (arg.size() > 1 && arg[0] == '-') {
                // A lone "-" is too short to count as an option and becomes the script path,
                // meaning standard input.
                throw ScriptError("unknown option " + arg + " (see --help)");
            } else if (scriptPath) {
                throw ScriptError("one script at a time: both " + *scriptPath + " and " + arg +
                                  " were given");
            } else {
                scriptPath = arg;
            }
        }
    } catch (const ScriptError& e) {
        err << "error: " << e.what() << "\n";
        return Driver::scriptError;
    }
    if (help) {
        Driver driver(options, out, err);
        printHelp(out, driver.operationNames());
        return Driver::finished;
    }
    if (ownFolder) {
        options.dataFolder = makeTemporaryFolder();
        if (options.dataFolder.empty()) {
            err << "error: cannot make a temporary data folder\n";
            return Driver::scriptError;
        }
    }
    int status = Driver::finished;
    {
        // The inner block destroys the driver, and the scene it owns, before the data folder is
        // removed.
        Driver driver(options, out, err);
        if (!scriptPath || *scriptPath == "-") {
            status = driver.run(in);
        } else {
            status = runScriptFile(driver, *scriptPath, err);
        }
    }
    if (ownFolder) {
        // A failed removal is ignored and leaves the script's status unchanged.
        std::error_code ec;
        std::filesystem::remove_all(options.dataFolder, ec);
    }
    return status;
}

}  // namespace nc::headless
