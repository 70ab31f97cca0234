// Reading a picture as a player would: the colour around a point, and which jewel colour it is.
#pragma once

#include <algorithm>
#include <cmath>

#include "content/JewelLooks.h"
#include "platform/math.h"
#include "platform/sdl/sdl_backend.h"

namespace jc::test {

struct Rgb {
    float r, g, b;
};

// The mean colour of a small square around a pixel.
inline Rgb Patch(const SdlBackend::Picture& p, Vec2 at, int radius) {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const std::uint32_t c = p.at(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            sum.r += static_cast<float>((c >> 16) & 255) / 255.0f;
            sum.g += static_cast<float>((c >> 8) & 255) / 255.0f;
            sum.b += static_cast<float>(c & 255) / 255.0f;
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

inline float Hue(float r, float g, float b) {
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo <= 0) return 0;
    float h = hi == r   ? (g - b) / (hi - lo)
              : hi == g ? 2 + (b - r) / (hi - lo)
                        : 4 + (r - g) / (hi - lo);
    h *= 60;
    return h < 0 ? h + 360 : h;
}

// Which of the seven jewel colours a patch is closest to, by hue, or 6 (white) when pale.
inline int JewelTypeOf(Rgb c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi - lo < 0.2f * hi) return 6;
    const float h = Hue(c.r, c.g, c.b);
    int best = -1;
    float bestD = 1e9f;
    for (int t = 0; t < 6; ++t) {
        const Color j = JewelColor(t);
        float d = std::fabs(h - Hue(j.r, j.g, j.b));
        d = std::min(d, 360 - d);
        if (d < bestD) bestD = d, best = t;
    }
    return best;
}

}  // namespace jc::test
