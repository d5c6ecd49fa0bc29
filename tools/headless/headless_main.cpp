#include "headless_main.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver.hpp"
#include "help_text.hpp"

namespace nc::headless {

namespace {

// A fresh folder under the system's temporary folder, for a run that names none.
std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nilecrest-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        return {};
    }
    return pattern;
}

}  // namespace

int runHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    DriverOptions options;
    std::string scriptPath = "-";
    bool ownFolder = true;
    bool help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--data-dir" && i + 1 < args.size()) {
            options.dataFolder = args[++i];
            ownFolder = false;
        } else if (arg == "--seed" && i + 1 < args.size()) {
            try {
                options.seed = static_cast<std::uint64_t>(wholeNumber(args[++i], "the seed"));
            } catch (const ScriptError& e) {
                err << "error: " << e.what() << "\n";
                return Driver::scriptError;
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            err << "error: unknown option " << arg << " (see --help)\n";
            return Driver::scriptError;
        } else {
            scriptPath = arg;
        }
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
        Driver driver(options, out, err);
        if (scriptPath == "-") {
            status = driver.run(in);
        } else {
            std::ifstream script(scriptPath);
            if (!script) {
                err << "error: cannot open the script " << scriptPath << "\n";
                status = Driver::scriptError;
            } else {
                status = driver.run(script);
            }
        }
    }
    if (ownFolder) {
        std::error_code ec;
        std::filesystem::remove_all(options.dataFolder, ec);
    }
    return status;
}

}  // namespace nc::headless
