// Packing and unpacking. A run of three pixels or more is worth its two words; shorter ones go
// among the pixels kept as they are.
#include "platform/sdl/packed_pixels.h"

#include <algorithm>
#include <cstring>

namespace jc {

namespace {

constexpr std::uint32_t kAsTheyAre = 0x80000000u;
constexpr std::uint32_t kMostInRun = 0x7fffffffu;
constexpr std::size_t kShortestRun = 3;

}  // namespace

PackedPixels Pack(const SDL_Surface* surface) {
    PackedPixels p;
    const Uint32 format = surface->format->format;
    // The rasteriser's own order (red first in memory) is turned into the window's as it is read.
    const bool swap = format == SDL_PIXELFORMAT_ABGR8888;
    if (!swap && format != SDL_PIXELFORMAT_ARGB8888) return p;
    p.width = surface->w;
    p.height = surface->h;
    const std::size_t count =
        static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
    // Rows without a gap between them are read where they are; others are put together first.
    std::vector<std::uint32_t> together;
    const std::uint32_t* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    if (surface->pitch != p.width * 4) {
        together.resize(count);
        for (int y = 0; y < p.height; ++y)
            std::memcpy(
                together.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width),
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(p.width) * sizeof(std::uint32_t));
        pixels = together.data();
    }
    // Equal pixels are equal either way round, so only what is kept is turned.
    const auto word = [swap](std::uint32_t v) {
        return swap ? (v & 0xff00ff00u) | ((v & 0xffu) << 16) | ((v >> 16) & 0xffu) : v;
    };
    std::size_t i = 0;
    std::size_t literal = 0;  // where the pixels kept as they are begin, when some wait
    bool inLiteral = false;
    const auto endLiteral = [&](std::size_t end) {
        if (!inLiteral) return;
        p.words.push_back(kAsTheyAre | static_cast<std::uint32_t>(end - literal));
        for (std::size_t k = literal; k < end; ++k)
            p.words.push_back(word(pixels[k]));
        inLiteral = false;
    };
    while (i < count) {
        std::size_t run = 1;
        while (i + run < count && pixels[i + run] == pixels[i] && run < kMostInRun)
            ++run;
        if (run >= kShortestRun) {
            endLiteral(i);
            p.words.push_back(static_cast<std::uint32_t>(run));
            p.words.push_back(word(pixels[i]));
        } else if (!inLiteral) {
            inLiteral = true;
            literal = i;
        }
        i += run;
    }
    endLiteral(count);
    p.words.shrink_to_fit();
    return p;
}

bool Unpack(const PackedPixels& packed, SDL_Surface* out) {
    if (!out || out->w != packed.width || out->h != packed.height ||
        out->format->BytesPerPixel != 4)
        return false;
    int x = 0, y = 0;
    auto* row = static_cast<std::uint32_t*>(out->pixels);
    const auto next = [&] {
        if (++x < packed.width) return;
        x = 0;
        ++y;
        row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                               y * out->pitch);
    };
    const std::vector<std::uint32_t>& w = packed.words;
    for (std::size_t k = 0; k < w.size() && y < packed.height;) {
        const std::uint32_t head = w[k++];
        const std::uint32_t count = head & kMostInRun;
        if (head & kAsTheyAre) {
            for (std::uint32_t n = 0; n < count && k < w.size() && y < packed.height; ++n) {
                row[x] = w[k++];
                next();
            }
        } else if (k < w.size()) {
            const std::uint32_t pixel = w[k++];
            for (std::uint32_t n = 0; n < count && y < packed.height;) {
                // Along a row at a time: a clear run is most of a picture.
                const std::uint32_t along = std::min<std::uint32_t>(
                    count - n, static_cast<std::uint32_t>(packed.width - x));
                std::fill_n(row + x, along, pixel);
                n += along;
                x += static_cast<int>(along) - 1;
                next();
            }
        }
    }
    return y == packed.height;
}

}  // namespace jc
