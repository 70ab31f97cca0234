// The engine's one random generator. All game randomness goes through it, so a seed replays
// a game exactly, on every platform (the generator and the range mapping are our own, not the
// standard library's, whose distributions differ between implementations).
#pragma once

#include <cstdint>

namespace jc {

class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [a, b); a when b <= a.
    int Range(int a, int b);

  private:
    std::uint64_t s_[4];
};

class Random {
  public:
    static int Range(int a, int b);
};

}  // namespace jc
