// The mix. Positions step in fixed point, so a clip at half the device's rate falls exactly
// on its samples every other frame and halfway between them in the others.
#include "platform/sdl/voice_mix.h"

#include <algorithm>

namespace jc {

void MixVoices(std::vector<Voice>& voices, int deviceRate, std::int16_t* out, int frames) {
    if (frames <= 0) return;
    thread_local std::vector<std::int32_t> sum;
    sum.assign(static_cast<std::size_t>(frames), 0);
    for (Voice& v : voices) {
        const std::vector<std::int16_t>& s = v.clip->samples;
        const std::uint64_t n = s.size();
        if (n == 0) {
            v.loop = false;
            continue;
        }
        const std::uint64_t step = (static_cast<std::uint64_t>(v.clip->rate) << 32) /
                                   static_cast<std::uint64_t>(deviceRate);
        const std::uint64_t end = n << 32;
        for (int f = 0; f < frames; ++f) {
            if (v.at >= end) {
                if (!v.loop) break;
                v.at -= end;
            }
            const std::uint64_t i = v.at >> 32;
            const std::int64_t frac = static_cast<std::int64_t>(v.at & 0xffffffffu);
            const std::int64_t a = s[i];
            // A loop goes on into its own start; a clip that ends fades into silence.
            const std::int64_t b = i + 1 < n ? s[i + 1] : v.loop ? s[0] : 0;
            const std::int64_t sample = a + (((b - a) * frac) >> 32);
            sum[static_cast<std::size_t>(f)] +=
                static_cast<std::int32_t>(sample * v.gain / Voice::kFullGain);
            v.at += step;
        }
    }
    std::erase_if(voices, [](const Voice& v) {
        return !v.loop && (v.clip->samples.empty() || v.at >= v.clip->samples.size() << 32);
    });
    for (int f = 0; f < frames; ++f) {
        const std::int32_t mixed =
            std::clamp(sum[static_cast<std::size_t>(f)], std::int32_t{-32768}, std::int32_t{32767});
        out[2 * f] = out[2 * f + 1] = static_cast<std::int16_t>(mixed);
    }
}

}  // namespace jc
