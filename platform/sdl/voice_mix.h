// The sound the window plays, mixed: every clip is mono 16-bit samples at a rate of its own
// (the music at half the device's, since nothing in it needs the top octave), and each voice
// playing one is read at the device's rate with linear steps between samples, scaled by its
// gain and added into both channels of the output. It knows no device and no thread, so the
// mix can be checked sample by sample.
#pragma once

#include <cstdint>
#include <vector>

namespace jc {

struct MonoClip {
    std::vector<std::int16_t> samples;
    int rate = 44100;
};

struct Voice {
    static constexpr int kFullGain = 128;

    const MonoClip* clip = nullptr;
    int gain = kFullGain;  // 0 (silent, still running) to kFullGain
    bool loop = false;
    int id = 0;  // the caller's name for it
    // Where it is in the clip, in samples, 32 bits of it below the point.
    std::uint64_t at = 0;
};

// Writes `frames` frames of every voice together into `out` (interleaved left, right, the sum
// clamped to 16 bits), advancing each; a voice that is not a loop and has reached its end is
// removed.
void MixVoices(std::vector<Voice>& voices, int deviceRate, std::int16_t* out, int frames);

}  // namespace jc
