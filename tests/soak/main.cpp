/*
 * Command line entry to the two soak tests: it reads a mode and pairs of flag and value, runs the
 * kill test or the long play, and prints a summary. The exit status is 0 for a run that passed, 1
 * for one that failed and 2 for a wrong command line. All arguments are checked before either test
 * starts, so a mistyped flag leaves the data folder untouched.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "kill_run.hpp"
#include "soak_player.hpp"

namespace {

int usage() {
    std::cerr << "usage: nilecrest-soak kill [--kills N] [--seed N] [--data-dir DIR]\n"
                 "       nilecrest-soak play [--years N] [--seed N] [--days-per-campaign N]\n"
                 "                           [--data-dir DIR]\n"
                 "A data folder that a run names is emptied first; one that it does not name is\n"
                 "made for it and removed after a run that passed.\n";
    return 2;
}

// Accepts a whole number of zero or more. stoll stops at the first character it cannot use, so the
// count of characters read is compared with the length: "12x" reads 2 of 3 and is refused. Text
// without a number, or one too large, throws and is refused too.
bool number(const std::string& text, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == text.size() && value >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

int killTest(const std::map<std::string, long long>& numbers, const std::filesystem::path& folder) {
    nc::soak::KillRunOptions options;
    options.dataFolder = folder;
    // at() finds its key even when the flag was not given, because main fills the map with
    // defaults first.
    options.kills = static_cast<int>(numbers.at("--kills"));
    options.seed = static_cast<std::uint64_t>(numbers.at("--seed"));
    const auto result = nc::soak::runKills(options, std::cout);
    std::cout << result.kills << " kills, " << result.killsInsideAWrite
              << " of them inside a write; every restart loaded the city whole: "
              << (result.passed ? "yes" : "no") << "\n";
    return result.passed ? 0 : 1;
}

int soakPlay(const std::map<std::string, long long>& numbers, const std::filesystem::path& folder) {
    nc::soak::SoakOptions options;
    options.dataFolder = folder;
    options.years = static_cast<int>(numbers.at("--years"));
    options.seed = static_cast<std::uint64_t>(numbers.at("--seed"));
    options.daysPerCampaign = static_cast<int>(numbers.at("--days-per-campaign"));
    const auto result = nc::soak::runSoak(options, std::cout);
    const auto& w = result.world;
    for (const auto& line : result.faults) {
        std::cout << line << "\n";
    }
    // Whole years of 360 days, rounded down: 1079 days print as 2 soak years, with the exact days
    // beside them.
    std::cout << result.daysPlayed / 360 << " soak years (" << result.daysPlayed << " days), "
              << result.actions << " actions, " << result.campaignsStarted << " campaigns started, "
              << result.episodesAdvanced << " episodes advanced, " << result.episodesSkipped
              << " skipped to, " << result.roundTrips << " save and load round trips; "
              << result.built << " buildings placed, " << result.demolished << " demolished, "
              << result.collected << " collections, " << result.queuePresses
              << " production orders; " << w.citiesTapped << " cities tapped, " << w.gifts
              << " gifts, " << w.demands << " demands, " << w.requestsMet << " requests met, "
              << w.expeditions << " expeditions, " << w.dispatches << " dispatches, "
              << w.dispatchesCancelled << " cancelled, " << w.battlesFought << " battles fought ("
              << w.bribes << " bribed, " << w.retreats << " retreats), " << w.partnersChosen
              << " trade partners, " << w.trades << " trades, " << w.newsDismissed
              << " news cards closed, " << w.tutorialPanelsClosed
              << " tutorial panels read; every invariant held: "
              << (result.faults.empty() ? "yes" : "no") << "\n";
    // The list of faults alone decides the status; the counters are only printed.
    return result.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, the mode and pairs of flag and value always make an even count, such as 2,
    // 4 or 6. This is also what lets the loop below read argv[i + 1] without a check.
    if (argc < 2 || argc % 2 != 0) {
        return usage();
    }
    const std::string mode = argv[1];
    // The keys are also the list of known number flags. Both modes accept all of them, so --years
    // given to the kill test is read but has no effect.
    std::map<std::string, long long> numbers = {
        {"--kills", 40}, {"--years", 3}, {"--seed", 1}, {"--days-per-campaign", 120}};
    bool ownFolder = true;
    // The process id in the name keeps two runs at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nilecrest-soak-" + std::to_string(::getpid()));
    for (int i = 2; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--data-dir") {
            folder = argv[i + 1];
            ownFolder = false;
        } else if (!numbers.contains(flag) || !number(argv[i + 1], numbers[flag])) {
            return usage();
        }
    }
    if (mode != "kill" && mode != "play") {
        return usage();
    }
    const int status = mode == "kill" ? killTest(numbers, folder) : soakPlay(numbers, folder);
    // A folder named by the user is not removed here, and after a failed run the program's own
    // folder stays too, so its saves can be examined. An error while removing does not change the
    // status.
    if (ownFolder && status == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    return status;
}
