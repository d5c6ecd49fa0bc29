/*
 * Checks that Log counts and echoes every line written while keeping a bounded run of the newest
 * ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.hpp"

namespace nc::platform {
namespace {

TEST(LogTest, ALongRunKeepsTheNewestLinesInOrderAndEchoesEveryOne) {
    Log log;
    std::size_t echoed = 0;
    log.setEcho([&](const std::string&) { ++echoed; });
    const std::size_t total = Log::keptLines * 3 + 7;
    for (std::size_t i = 0; i < total; ++i) {
        log.write("line " + std::to_string(i));
        // The store may exceed its limit by a quarter, which leaves room for trimming in batches.
        ASSERT_LE(log.lines().size(), Log::keptLines + Log::keptLines / 4);
    }
    EXPECT_EQ(echoed, total);
    EXPECT_EQ(log.written(), total);
    const auto& kept = log.lines();
    ASSERT_GE(kept.size(), Log::keptLines);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // With 307 written and 110 kept, for example, the first kept line must be number 197.
        EXPECT_EQ(kept[i], "line " + std::to_string(total - kept.size() + i));
    }
}

TEST(LogTest, AShortRunKeepsEveryLine) {
    Log log;
    const std::vector<std::string> written = {"a", "b", "c"};
    for (const auto& line : written) {
        log.write(line);
    }
    EXPECT_EQ(log.lines(), written);
}

}  // namespace
}  // namespace nc::platform
