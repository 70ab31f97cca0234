// xoshiro256** seeded through splitmix64, with an unbiased bounded mapping.
#include "platform/random.h"

#include "platform/engine.h"

namespace jc {
namespace {
// Spreads one seed over four state words, then steps that state once per draw, so the same seed
// and order of calls give the same numbers. Random::Range draws from the current engine's
// generator, so its callers share one sequence.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// `k` must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    for (auto& s : s_)
        s = splitmix(seed);
}

std::uint64_t RandomGenerator::Next() {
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

int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, since b - a can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Reject the few values that would make the modulo uneven.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do
        r = Next();
    while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

int Random::Range(int a, int b) {
    return Engine::current().random().Range(a, b);
}

}  // namespace jc
