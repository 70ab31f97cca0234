// The game's own sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/SoundRecipes.h"

namespace jc {
namespace {

TEST(SynthTest, EveryCueAndTheMusicAreMadeAudibleAndUnclipped) {
    // Test that the ten cues and the music come out audible, within range, short for cues,
    // and that the music loop ends where it begins, so looping it makes no click.
    constexpr int kRate = 44100;
    struct Case {
        const char* clip;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"Sound/jewelclr", 0.1, 0.6}, {"Sound/boom", 0.2, 1.0},    {"Sound/bliz", 0.2, 1.0},
        {"Sound/elec", 0.2, 1.0},     {"Sound/unSwap", 0.1, 0.5},  {"Sound/icecash", 0.2, 1.0},
        {"Sound/lockcash", 0.2, 1.0}, {"Sound/click", 0.02, 0.2},  {"Sound/pass", 0.6, 2.5},
        {"Sound/fail", 0.6, 2.5},     {"Sound/music", 10.0, 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const std::vector<float> s = SoundRecipes().Samples(c.clip, kRate);
        const double seconds = static_cast<double>(s.size()) / kRate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        float peak = 0;
        for (float v : s)
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        ASSERT_FALSE(s.empty());
        // No step across the end larger than the clip's own steps from sample to sample.
        float step = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            step = std::max(step, std::fabs(s[i] - s[i - 1]));
        const bool loops = std::string_view(c.clip) == "Sound/music";
        EXPECT_LE(std::fabs(s.back() - (loops ? s.front() : 0.0f)), loops ? step : 0.01f);
    }
    EXPECT_TRUE(SoundRecipes().Samples("Sound/nothing", kRate).empty());
}

}  // namespace
}  // namespace jc
