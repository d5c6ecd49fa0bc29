/*
 * Feeds argument lists to runHeadless through in-memory streams and checks the exit status and the
 * text it prints. Every call goes through runWith, which hands over an empty input, so no case
 * depends on a console. Faulty arguments must end in Driver::scriptError with one error line, and
 * a request for help must succeed and state the limits of tick and advance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver.hpp"
#include "headless_main.hpp"
#include "scene_fixture.hpp"

namespace nc::headless {
namespace {

struct CommandLine {
    int status = 0;
    std::string out;
    std::string err;
};

CommandLine runWith(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = runHeadless(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Each of these once ran something else than what was asked, and said it went well.
TEST(CommandLine, ArgumentFaultsAreErrorsThatSayWhatIsWrong) {
    test::TempFolder folder;
    // The script exists and would run, so a case that names it fails for its other argument and
    // not for a missing file.
    const std::string script = (folder.path() / "a.nc").string();
    std::ofstream(script) << "tick\n";
    const std::string dataDir = folder.path().string();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{dataDir}, "the script " + dataDir + " is a folder"},
        {{script, "b.nc"}, "one script at a time: both " + script + " and b.nc were given"},
        {{"-", script}, "one script at a time: both - and " + script + " were given"},
        {{"--data-dir"}, "--data-dir needs a value (see --help)"},
        {{script, "--seed"}, "--seed needs a value (see --help)"},
        {{"--seed", "many"},
         "the seed must be a whole number from 0 to 18446744073709551615, not \"many\""},
        {{"--fast"}, "unknown option --fast (see --help)"},
    };
    for (const auto& [args, message] : cases) {
        const auto run = runWith(args);
        EXPECT_EQ(run.status, Driver::scriptError) << message;
        // The whole error text is compared, so a second line after the message would fail the case
        // too.
        EXPECT_EQ(run.err, "error: " + message + "\n");
    }
}

TEST(CommandLine, HelpStatesTheBoundsOfTickAndAdvance) {
    const auto run = runWith({"--help"});
    EXPECT_EQ(run.status, Driver::finished);
    // 100 years of 360 days make 36000 ticks, and 10800 seconds spread over them is 0.3 seconds a
    // day.
    EXPECT_NE(run.out.find("N day ticks of the clock (default 1, at most 36000: 100 years)"),
              std::string::npos);
    EXPECT_NE(run.out.find("scheduler (at most 10800: 100 years of days)"), std::string::npos);
}

}  // namespace
}  // namespace nc::headless
