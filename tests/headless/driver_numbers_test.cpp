/*
 * Runs short scripts whose numbers are out of range, or whose building type does not exist, and
 * checks that each stops with a script error naming the value as it was written. A second test
 * gives rotation counts that are in range but above three and compares the dumped placement with
 * that of a plain three. Both use the fixture's run, which clears the kept output and, as set
 * here, empties the data folder before each script.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver.hpp"
#include "driver_fixture.hpp"

namespace nc::headless {
namespace {

class DriverNumbersTest : public nc::test::DriverScriptTest {
  protected:
    // With an empty folder for each run, row 0 of the placed buildings is the hut of that run and
    // not one continued from a save.
    DriverNumbersTest() { freshFolderEachRun = true; }
};

// Each of these once ran for ever, for minutes, or on a number it had cut short.
TEST_F(DriverNumbersTest, NumbersThatDoNotFitTheirFieldAreScriptErrors) {
    // Several values are picked for what they become when cut to 32 bits: 4294967306 is 2^32 + 10
    // and would pass as tile 10, and 4294967296 would pass as 0 rotations. Others lie one past a
    // limit, such as 36001 ticks or 256 for a uint8, so a bound that is off by one shows.
    const std::pair<const char*, const char*> cases[] = {
        {"tile 4294967306 5", "x must be at most 2147483647, not 4294967306"},
        {"tile 5 -4294967306", "z must be at least -2147483648, not -4294967306"},
        {"ghost 99999999999999999999 1", "x must be at most 2147483647, not 99999999999999999999"},
        {"advance 1e308", "the seconds must be at most 10800 (100 years of days), not 1e308"},
        {"advance 1000000", "the seconds must be at most 10800 (100 years of days), not 1000000"},
        {"tick 36001", "the tick count must be at most 36000, not 36001"},
        {"place \"Hut\" 44 28 4294967296",
         "the rotations must be at most 2147483647, not 4294967296"},
        {"place \"Pyramid\" 44 28",
         "there is no building type named \"Pyramid\": give a type's name or its number from 0 "
         "to 34"},
        {"place 35 44 28",
         "there is no building type 35: give a type's name or its number from 0 to 34"},
        {"seed -1", "the seed must be a whole number from 0 to 18446744073709551615, not \"-1\""},
        {"call InventoryScript.changeTreasury 2147483648 true",
         "argument amount of InventoryScript.changeTreasury must be an int from -2147483648 to "
         "2147483647, not \"2147483648\""},
        {"call InventoryScript.getUnemployment -2147483649",
         "argument hypothetical of InventoryScript.getUnemployment must be an int from "
         "-2147483648 to 2147483647, not \"-2147483649\""},
        {"call InventoryScript.largestPossible 256",
         "argument amount of InventoryScript.largestPossible must be a uint8 from 0 to 255, not "
         "\"256\""},
        {"call CameraScript.moveTo 1e39 0 0",
         "argument x of CameraScript.moveTo must be a float of at most 3.4e38 either way, not "
         "\"1e39\""},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_EQ(run(std::string("start\n") + line + "\n"), Driver::scriptError) << line;
        EXPECT_EQ(err.str(), std::string("error: line 2: ") + message + "\n") << line;
    }
}

TEST_F(DriverNumbersTest, RotationsAreTakenModuloFour) {
    const std::string placed = "dump /save/placedLbs/rows/0\n";
    ASSERT_EQ(run("start\nplace \"Hut\" 44 28 3\n" + placed), Driver::finished) << err.str();
    const std::string threeTurns = out.str();
    // 7 is 4 + 3 and 2147483647 is 4 x 536870911 + 3, so both leave three quarter turns; the
    // second is also the largest count accepted.
    for (const char* turns : {"7", "2147483647"}) {
        ASSERT_EQ(run("start\nplace \"Hut\" 44 28 " + std::string(turns) + "\n" + placed),
                  Driver::finished)
            << err.str();
        EXPECT_EQ(out.str(), threeTurns) << turns;
    }
}

}  // namespace
}  // namespace nc::headless
