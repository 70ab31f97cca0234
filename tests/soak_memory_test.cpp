// The soak's verdict on a long session's memory: samples of the resident memory, judged flat
// or growing the way the soak prints it.
#include <gtest/gtest.h>

#include <vector>

#include "tools/runners/soak_verdicts.h"

namespace jc {
namespace {

std::vector<long long> Ramp(long long from, long long step, int count) {
    std::vector<long long> v;
    for (int i = 0; i < count; ++i)
        v.push_back(from + step * i);
    return v;
}

TEST(SoakMemoryTest, FlatOnlyWhenTheLateSamplesStayNearTheEarlyOnes) {
    // Test that memory that settles after its warm-up, or wanders within half a megabyte, is
    // flat, and that a steady climb, a late jump and a climb within 512 kB but beyond 2% of a
    // small process are not.
    struct Case {
        const char* what;
        std::vector<long long> samples;
        bool flat;
    };
    std::vector<long long> warmUp = Ramp(1000, 2000, 10);  // up to 19 MB in the first tenth
    for (int i = 0; i < 90; ++i)
        warmUp.push_back(20000 + (i % 3) * 100);
    std::vector<long long> lateJump(100, 14000);
    for (int i = 75; i < 100; ++i)
        lateJump[static_cast<std::size_t>(i)] = 15000;
    const Case cases[] = {
        {"the same all along", std::vector<long long>(100, 14000), true},
        {"a warm-up, then steady", warmUp, true},
        {"300 kB over the run", Ramp(14000, 3, 100), true},
        {"a steady climb", Ramp(14000, 100, 100), false},
        {"a jump in the last quarter", lateJump, false},
        {"400 kB on a 10 MB process", Ramp(10000, 5, 100), false},
        {"too few samples to judge", {1, 100000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryVerdict v = JudgeMemory(c.samples);
        EXPECT_EQ(v.flat, c.flat) << v.firstKb << " kB early, " << v.lastKb << " kB late";
    }
}

}  // namespace
}  // namespace jc
