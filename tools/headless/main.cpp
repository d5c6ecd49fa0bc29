#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "driver.hpp"
#include "operations.hpp"
#include "panel_records.hpp"

namespace {

void printHelp(const nc::headless::Driver& driver) {
    std::cout << "nilecrest-headless: plays Nilecrest without a window.\n\n"
                 "usage: nilecrest-headless [--data-dir DIR] [--seed N] [SCRIPT | -]\n\n"
                 "  --data-dir DIR  the game's data folder (default: a new empty temporary\n"
                 "                  folder, removed at exit)\n"
                 "  --seed N        seed of the game's random source (default 1)\n"
                 "  SCRIPT          a script file; standard input for - or when none is given\n\n"
                 "Exit status: 0 when the script ran to its end, 1 at the first expect that\n"
                 "fails, 2 for a script error.\n\nCommands:\n";
    const auto& commands = nc::headless::Driver::commands();
    std::size_t width = 0;
    for (const auto& command : commands) {
        width = std::max(width, nc::headless::usage(command).size() + 1);
    }
    for (const auto& command : commands) {
        std::string shown = nc::headless::usage(command);
        shown.resize(width, ' ');
        std::cout << "  " << shown << command.help << "\n";
    }
    std::cout << "\nState document (dump/expect): /save /time /catalogue /construction /global\n"
                 "/world /tutorial /ui/infoBox /ui/announcement /ui/messages /ui/bldPops\n"
                 "/ui/floating /ui/panels/NAME /audio/played /settings /log\n\nPanel records "
                 "(/ui/panels/NAME):\n";
    for (const auto& panel : nc::headless::panelHelp()) {
        std::string name = panel.name;
        name.resize(std::max<std::size_t>(name.size() + 1, 16), ' ');
        std::cout << "  " << name << panel.fields;
        if (!panel.note.empty()) {
            std::cout << "  # " << panel.note;
        }
        std::cout << "\n";
    }
    std::cout << "\nOperations (call):\n";
    for (const auto& line : driver.operationNames()) {
        std::cout << "  " << line << "\n";
    }
}

// A fresh folder under the system's temporary folder, for a run that names none.
std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nilecrest-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        return {};
    }
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    nc::headless::DriverOptions options;
    std::string scriptPath = "-";
    bool ownFolder = true;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--data-dir" && i + 1 < argc) {
            options.dataFolder = argv[++i];
            ownFolder = false;
        } else if (arg == "--seed" && i + 1 < argc) {
            try {
                options.seed =
                    static_cast<std::uint64_t>(nc::headless::wholeNumber(argv[++i], "the seed"));
            } catch (const nc::headless::ScriptError& e) {
                std::cerr << "error: " << e.what() << "\n";
                return nc::headless::Driver::scriptError;
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << "error: unknown option " << arg << " (see --help)\n";
            return nc::headless::Driver::scriptError;
        } else {
            scriptPath = arg;
        }
    }
    if (help) {
        nc::headless::Driver driver(options, std::cout, std::cerr);
        printHelp(driver);
        return 0;
    }
    if (ownFolder) {
        options.dataFolder = makeTemporaryFolder();
        if (options.dataFolder.empty()) {
            std::cerr << "error: cannot make a temporary data folder\n";
            return nc::headless::Driver::scriptError;
        }
    }
    int status = 0;
    {
        nc::headless::Driver driver(options, std::cout, std::cerr);
        if (scriptPath == "-") {
            status = driver.run(std::cin);
        } else {
            std::ifstream script(scriptPath);
            if (!script) {
                std::cerr << "error: cannot open the script " << scriptPath << "\n";
                status = nc::headless::Driver::scriptError;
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
