/*
 * Tests that saving survives sudden death, by killing a playing process and loading what it left
 * on disk. The parent never runs the game itself: one child begins and saves a city, then for each
 * life a second child plays until SIGKILL and a third starts the game again and judges what it
 * loaded. Each child has its own copy of the game's singletons, so the data folder is all that
 * passes from one to the next. Children answer through their exit status, and the parent looks
 * through the folder for leftover files both before and after the restart.
 */
#include "kill_run.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "campaign/global_script.hpp"
#include "campaign/save_load.hpp"
#include "city/construction_script.hpp"
#include "driver.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "save/save_file_document.hpp"
#include "save_documents.hpp"

namespace nc::soak {

namespace {

// The campaign that cityBeginning selects; restartFinds compares the loaded campaign with it, so
// the two must name the same one.
constexpr const char* campaign = "Abdju campaign";

// A city worth saving: a campaign begun and the means to build, so the saves grow as it does.
const std::vector<std::string> cityBeginning = {
    "start",
    "call GlobalScript.selectCamp \"Abdju campaign\"",
    "call GlobalScript.startCamp",
    "call GlobalScript.closeEpisodePanel",
    "call InventoryScript.changeTreasury 1000000 true",
    "call InventoryScript.changeStockpileCap 900 true",
    "call InventoryScript.changeStockpile \"clay\" 300 true",
    "call InventoryScript.changeStockpile \"brick\" 300 true",
    "call InventoryScript.changeStockpile \"stone\" 200 true",
    "call GlobalScript.save 0",
};

// Every child gets the same folder and seed, so a restart looks for its saves where the killed
// player wrote them.
headless::DriverOptions driverOptions(const KillRunOptions& options) {
    headless::DriverOptions driver;
    driver.dataFolder = options.dataFolder;
    driver.seed = options.seed;
    return driver;
}

// Runs a body in a child process, whose exit status is what the body returns.
template <typename Body>
pid_t spawn(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // _exit ends the child here, without running the exit handlers or static destructors it
        // inherited from the parent.
        const int status = body();
        ::_exit(status);
    }
    return pid;
}

// The child's exit status, or -signal when a signal ended it.
int waitFor(pid_t pid) {
    int status = 0;
    // A signal that interrupts the wait is no answer about the child, so the wait is repeated.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1000;
        }
    }
    // Signals come back negative to keep them apart from exit statuses, which run from 0 to 255:
    // SIGKILL gives -9, a plain exit with 1 gives 1. The value -1000 lies outside both and means
    // that no ending could be read.
    if (WIFSIGNALED(status)) {
        return -WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

int runLines(headless::Driver& driver, const std::vector<std::string>& lines) {
    int number = 0;
    for (const auto& line : lines) {
        // A result of zero or more stops the list and makes the child fail; a negative one lets it
        // go on. Lines are numbered from 1.
        if (driver.runLine(line, ++number) >= 0) {
            return 1;
        }
    }
    return 0;
}

// Saves, builds, demolishes and lets days pass until it is killed; every one of those saves.
[[noreturn]] void playUntilKilled(const KillRunOptions& options, int life) {
    // A stream without a buffer discards what is written to it, so the player stays silent.
    std::ostream nowhere(nullptr);
    headless::Driver driver(driverOptions(options), nowhere, nowhere);
    driver.runLine("start", 1);
    // The life is mixed into the seed, so each player makes other choices, yet the same options
    // repeat them: seed 1 and life 3 give 7922.
    platform::Random random(options.seed * 7919 + static_cast<std::uint64_t>(life));
    const auto& construction = *ConstructionScript::r;
    for (int number = 2;; ++number) {
        // Pick 0 saves with argument 1 and picks 1 to 3 with argument 0; 4 to 7 try to place a
        // building, 8 lets days pass and 9 demolishes. Results are ignored, so a refused placement
        // does not end the life.
        const int pick = random.range(0, 9);
        std::string line;
        if (pick < 4) {
            line = "call GlobalScript.save " + std::to_string(pick == 0 ? 1 : 0);
        } else if (pick < 8) {
            // Keeps the upper bound at 1 or more, so that a grid size of 0 or 1 still gives a
            // valid range.
            const int edge = std::max(1, construction.gridSize - 1);
            line = "place " + std::to_string(random.range(0, 34)) + " " +
                   std::to_string(random.range(0, edge)) + " " +
                   std::to_string(random.range(0, edge)) + " " + std::to_string(random.range(0, 3));
        } else if (pick == 8) {
            line = "tick 7";
        } else if (!construction.placedLbs.empty()) {
            const int at = random.range(0, static_cast<int>(construction.placedLbs.size()) - 1);
            // The demolish call names no building, so the tap that selects one has to run first.
            driver.runLine("tap \"" + construction.placedLbs[at]->id + "\"", number);
            line = "call ConstructionScript.demolishBld";
        }
        // The line stays empty when demolition was picked in a city without buildings; the loop
        // then simply picks again.
        if (!line.empty()) {
            driver.runLine(line, number);
        }
    }
}

bool hasMessage(const std::string& title) {
    for (const auto& card : UIScript::r->messages) {
        if (card.title == title) {
            return true;
        }
    }
    return false;
}

bool logHas(const std::string& start, const std::string& end) {
    for (const auto& line : platform::Services::r->log().lines()) {
        // Both ends must match on the same line; the save's name between them is left open.
        if (line.starts_with(start) && line.ends_with(end)) {
            return true;
        }
    }
    return false;
}

// The game started again on the folder: the city must be the one saved, read whole.
int restartFinds(const KillRunOptions& options, std::ostream& report) {
    std::ostream nowhere(nullptr);
    headless::Driver driver(driverOptions(options), nowhere, report);
    if (driver.runLine("start", 1) >= 0) {
        report << "the restart did not start\n";
        return 1;
    }
    std::string fault;
    // The first fault found is the one reported. Damage is asked about first, so a damaged save
    // fails the restart even if some other save was loaded after it.
    if (hasMessage("Saved game damaged")) {
        fault = "a saved game was found damaged";
    } else if (!logHas("Loaded '", "' successfully")) {
        fault = "no save was loaded";
    } else if (GlobalScript::r->currentCampaign.campName != campaign) {
        fault = "the loaded campaign is " + GlobalScript::r->currentCampaign.campName;
    } else if (ConstructionScript::r->gridSize <= 0) {
        fault = "the loaded city has no grid";
    } else if (auto wrong = checkSaveData(currentSaveData()); !wrong.empty()) {
        fault = "the loaded state breaks the save rules: " + wrong;
    } else {
        std::string document;
        std::string error;
        // The last test goes the other way: the loaded state is written out as a document again
        // and that document is read back, which can show losses that the loaded values alone do
        // not.
        if (!liveSaveDocument(document, error)) {
            fault = "the loaded state cannot be saved: " + error;
        } else {
            fault = readBackFault(document);
        }
    }
    if (!fault.empty()) {
        report << fault << "\n";
        return 1;
    }
    return 0;
}

// Files of the folder that a whole write does not leave: temporary files and files kept aside.
std::vector<std::string> leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code overloads do not throw; a folder that cannot be read ends the loop with the
    // names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(".tmp") || name.find(".bad") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

KillRunResult runKills(const KillRunOptions& options, std::ostream& report) {
    KillRunResult result;
    std::error_code ec;
    std::filesystem::remove_all(options.dataFolder, ec);
    std::filesystem::create_directories(options.dataFolder, ec);
    // Flushed before each fork, because the child gets a copy of any text still buffered and could
    // write it a second time.
    report.flush();
    const pid_t setup = spawn([&] {
        std::ostream nowhere(nullptr);
        headless::Driver driver(driverOptions(options), nowhere, report);
        return runLines(driver, cityBeginning);
    });
    if (waitFor(setup) != 0) {
        report << "the city could not be begun\n";
        return result;
    }
    platform::Random random(options.seed);
    for (int life = 1; life <= options.kills; ++life) {
        report.flush();
        // The player never returns, but spawn stores the body's result as an int, so the lambda
        // has to declare that type.
        const pid_t player = spawn([&]() -> int { playUntilKilled(options, life); });
        // The time counts from the fork, so a short life may end while the game is still starting.
        std::this_thread::sleep_for(
            std::chrono::microseconds(random.range(0, options.longestLifeMicros)));
        ::kill(player, SIGKILL);
        const int ended = waitFor(player);
        // The player's loop has no end of its own, so anything but -SIGKILL means that it crashed
        // or left early.
        if (ended != -SIGKILL) {
            report << "kill " << life << ": the player ended by itself (" << ended << ")\n";
            return result;
        }
        // Counted before the restart is judged, so a run that fails at kill 7 reports 7 kills.
        result.kills = life;
        // Must be looked at before the restart, which is expected to clear these files away; the
        // same look after it has to find none.
        if (!leftovers(options.dataFolder).empty()) {
            ++result.killsInsideAWrite;
        }
        report.flush();
        const pid_t restart = spawn([&] { return restartFinds(options, report); });
        if (const int status = waitFor(restart); status != 0) {
            report << "kill " << life << ": the restart failed (" << status << ")\n";
            return result;
        }
        if (const auto left = leftovers(options.dataFolder); !left.empty()) {
            report << "kill " << life << ": the restart left " << left.front()
                   << " in the data folder\n";
            return result;
        }
    }
    // Reached only when every life went through; each early return leaves `passed` false.
    result.passed = true;
    return result;
}

}  // namespace nc::soak
