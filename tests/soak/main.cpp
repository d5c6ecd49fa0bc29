#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "kill_run.hpp"

namespace {

int usage() {
    std::cerr << "usage: nilecrest-soak kill [--kills N] [--seed N] [--data-dir DIR]\n";
    return 2;
}

bool number(const char* text, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == std::string(text).size() && value >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string mode = argv[1];
    long long count = 40;
    long long seed = 1;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nilecrest-soak-" + std::to_string(::getpid()));
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if ((flag == "--kills" && number(argv[i + 1], count)) ||
            (flag == "--seed" && number(argv[i + 1], seed))) {
            continue;
        }
        if (flag == "--data-dir") {
            folder = argv[i + 1];
            continue;
        }
        return usage();
    }
    if (argc % 2 != 0 || mode != "kill") {
        return usage();
    }
    nc::soak::KillRunOptions options;
    options.dataFolder = folder;
    options.kills = static_cast<int>(count);
    options.seed = static_cast<std::uint64_t>(seed);
    const auto result = nc::soak::runKills(options, std::cout);
    std::cout << result.kills << " kills, " << result.killsInsideAWrite
              << " of them inside a write; every restart loaded the city whole: "
              << (result.passed ? "yes" : "no") << "\n";
    if (result.passed) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    return result.passed ? 0 : 1;
}
