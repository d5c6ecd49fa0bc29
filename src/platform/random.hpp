#pragma once

#include <cstdint>

namespace nc::platform {

// A seeded random source with its own generator (xoshiro256**), so a seed gives the same
// sequence on every compiler and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    // Uniform real in [0, 1], both ends possible.
    double value();
    // Uniform integer in [lo, hi], both ends included; lo when hi < lo.
    int range(int lo, int hi);

  private:
    std::uint64_t next();
    std::uint64_t s_[4]{};
};

}  // namespace nc::platform
