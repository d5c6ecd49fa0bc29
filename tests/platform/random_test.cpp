/*
 * Checks the seeded generator: equal seeds repeat the same sequence, value stays between 0 and 1,
 * and range includes both of its ends. Fixed seeds make each run draw the same numbers, so the
 * statistical bounds cannot fail by chance from one run to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/random.hpp"

namespace nc::platform {
namespace {

std::vector<double> draws(Random& random, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(random.value());
    }
    return out;
}

TEST(Random, SameSeedGivesSameSequenceAndReseedRestartsIt) {
    Random a(42);
    Random b(42);
    const auto first = draws(a, 50);
    EXPECT_EQ(first, draws(b, 50));
    // The generator has moved on by fifty draws, so the next fifty must differ.
    EXPECT_NE(first, draws(a, 50));
    Random other(43);
    EXPECT_NE(first, draws(other, 50));
    a.reseed(42);
    EXPECT_EQ(first, draws(a, 50));
}

TEST(Random, ValueStaysInsideTheClosedUnitRange) {
    Random random(7);
    // Each starts at the opposite end, so the first draw replaces both.
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double v = random.value();
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

struct RangeCase {
    int lo;
    int hi;
};

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, ReachesBothEndsAndNeverLeavesThem) {
    const auto [lo, hi] = GetParam();
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = random.range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        seen.insert(v);
    }
    // Widened before subtracting, since INT_MAX - INT_MIN does not fit an int. For 3 to 9 the set
    // must hold all 7 values.
    if (static_cast<long long>(hi) - lo < 100) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1));
    } else {
        // Among some four billion values 5000 draws hardly ever repeat, so many repeats would mean
        // part of the range is unreachable.
        EXPECT_GT(seen.size(), 4900u);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRange,
                         ::testing::Values(RangeCase{3, 9}, RangeCase{0, 1}, RangeCase{-5, -2},
                                           RangeCase{-3, 3}, RangeCase{4, 4},
                                           RangeCase{INT_MIN, INT_MAX}));

TEST(Random, RangeWithHighBelowLowGivesLow) {
    Random random(5);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random.range(7, 2), 7);
        ASSERT_EQ(random.range(-1, -4), -1);
    }
}

}  // namespace
}  // namespace nc::platform
