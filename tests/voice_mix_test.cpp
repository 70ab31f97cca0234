// The window's mix: what a device plays of the voices, sample by sample.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/voice_mix.h"

namespace jc {
namespace {

// The left samples of `frames` frames of the voices, checking that the right ones match.
std::vector<int> Mixed(std::vector<Voice>& voices, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 0);
    MixVoices(voices, 44100, out.data(), frames);
    std::vector<int> left;
    for (int f = 0; f < frames; ++f) {
        EXPECT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
        left.push_back(out[2 * f]);
    }
    return left;
}

TEST(VoiceMixTest, ClipsAreReadAtTheDeviceRateScaledAddedAndEnded) {
    // Test that a loop made at half the device's rate is read with linear steps between its
    // samples and wraps into its own start, that a cue is scaled by its gain and leaves the mix
    // after its last sample, and that voices adding up past 16 bits are clamped.
    const MonoClip halfRateLoop{{0, 100, 200}, 22050};
    const MonoClip cue{{1000, -1000, 500}, 44100};
    const MonoClip loud{{30000, -30000}, 44100};
    struct Case {
        const char* what;
        std::vector<Voice> voices;
        int frames;
        std::vector<int> expected;
        std::size_t voicesLeft;
    };
    const Case cases[] = {
        {"half-rate loop",
         {{&halfRateLoop, Voice::kFullGain, true}},
         8,
         {0, 50, 100, 150, 200, 100, 0, 50},
         1},
        {"cue at half gain", {{&cue, Voice::kFullGain / 2, false}}, 5, {500, -500, 250, 0, 0}, 0},
        {"two loud cues", {{&loud}, {&loud}}, 2, {32767, -32768}, 0},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Mixed(c.voices, c.frames), c.expected);
        EXPECT_EQ(c.voices.size(), c.voicesLeft);
    }
}

TEST(VoiceMixTest, AMutedLoopGoesOnSilentlyAndComesBackWhereItWouldBe) {
    // Test that a loop whose gain is 0 plays silence but keeps its place, so that unmuted it
    // goes on where it would have been, not from its start.
    const MonoClip loop{{10, 20, 30, 40, 50}, 44100};
    std::vector<Voice> voices = {{&loop, 0, true}};
    EXPECT_EQ(Mixed(voices, 3), (std::vector<int>{0, 0, 0}));
    voices[0].gain = Voice::kFullGain;
    EXPECT_EQ(Mixed(voices, 4), (std::vector<int>{40, 50, 10, 20}));
}

}  // namespace
}  // namespace jc
