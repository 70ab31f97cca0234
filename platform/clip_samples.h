// Where the sound of a clip comes from when no recording of it is shipped: the game hands the
// backend a maker of samples by clip name (its own synthesiser), so the engine knows no cue.
#pragma once

#include <string_view>
#include <vector>

namespace jc {

class ClipSamples {
  public:
    virtual ~ClipSamples() = default;
    // Mono samples in [-1, 1] of the named clip ("Sound/boom") at `rate` samples a second;
    // empty when the name is not one it makes. May be called from a worker thread while the
    // game runs, so it keeps no state that changes.
    virtual std::vector<float> Samples(std::string_view clip, int rate) const = 0;
    // The one clip slow enough to make (a long music loop) that a backend should start it on
    // a worker thread before the first frame; empty for none.
    virtual std::string_view SlowestClip() const { return {}; }
    // The rate to ask for a clip at, for a device playing `deviceRate` samples a second: a clip
    // with nothing in its top octave may be made at half and read with linear steps between
    // its samples, which is the same sound at half the memory.
    virtual int RateFor(std::string_view clip, int deviceRate) const {
        (void)clip;
        return deviceRate;
    }
};

}  // namespace jc
