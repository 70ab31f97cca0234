// The game's own small synthesiser: the ten sound cues and the music loop are made from a few
// oscillators and envelopes at start-up, so the game ships no recordings and needs no licence
// for them. app/ hands it to the window's mixer; it only fills sample buffers.
#pragma once

#include <string_view>
#include <vector>

#include "platform/clip_samples.h"

namespace jc {

class SoundRecipes final : public ClipSamples {
  public:
    static constexpr std::string_view kMusic = "Sound/music";

    // Mono samples in [-1, 1] of one of the game's clips ("Sound/boom", "Sound/music"), at
    // `rate` samples a second; empty for any other name. The music ends where it began, so
    // it loops without a seam.
    std::vector<float> Samples(std::string_view clip, int rate) const override;
    // The 20-second music loop.
    std::string_view SlowestClip() const override { return kMusic; }
    // The music is made at half the rate and doubled with linear steps anyway (see Samples):
    // a player that takes it at half the rate and reads it so plays the same sound.
    int RateFor(std::string_view clip, int deviceRate) const override {
        return clip == kMusic && deviceRate >= kHalvedFrom ? deviceRate / 2 : deviceRate;
    }
    static constexpr int kHalvedFrom = 32000;
};

}  // namespace jc
