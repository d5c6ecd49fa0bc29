/*
 * Turns one seed into a repeatable stream of 64-bit draws and shapes them into reals and whole
 * numbers. reseed() fills the four state words and next() steps them. value() and range() share
 * that stream, so the order of calls decides what each one returns.
 */
#include "platform/random.hpp"

namespace nc::platform {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // splitmix() moves x on through its reference, so the four words come out different.
    for (auto& word : s_) {
        word = splitmix(x);
    }
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::value() {
    // 53 random bits over 2^53 - 1 so that 1.0 itself can come up, as the closed range promises.
    return static_cast<double>(next() >> 11) / static_cast<double>((1ULL << 53) - 1);
}

int Random::range(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    // Widened before subtracting, as the full int range holds 2^32 values.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit) {
        draw = next();
    }
    // For 1 to 6 the span is 6, so a draw with remainder 4 gives 5.
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

}  // namespace nc::platform
