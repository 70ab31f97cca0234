// The game's own small synthesiser: the ten sound cues and the music loop are made from a few
// oscillators and envelopes at start-up, so the game ships no recordings and needs no licence
// for them. Backend-neutral: it only fills sample buffers.
#pragma once

#include <string_view>
#include <vector>

namespace jc {

// Mono samples in [-1, 1] of a built-in clip ("Sound/boom", "Sound/music"), at `rate` samples
// a second; empty when the name is not one of the game's clips. The music ends where it began,
// so it loops without a seam.
std::vector<float> SynthesizeClip(std::string_view name, int rate);

}  // namespace jc
