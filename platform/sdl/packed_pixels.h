// A picture made ahead of its screen waits packed: runs of one pixel as a count and the pixel,
// the rest as they are. Art is mostly clear space and flat colour (a button's corners, the
// header's panel), so a packed picture is a fraction of its pixels, and unpacking it is a
// pass of stores, well within the frame that first shows it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace jc {

struct PackedPixels {
    int width = 0, height = 0;
    // Words: a count with the top bit clear, then the one pixel it repeats; or a count with
    // the top bit set, then that many pixels as they are. Runs go on across rows.
    std::vector<std::uint32_t> words;

    std::size_t bytes() const { return words.size() * sizeof(std::uint32_t); }
};

// The pixels of `surface`, in ARGB8888 or with red and blue the other way round (ABGR8888),
// packed as ARGB8888; none of any other format.
PackedPixels Pack(const SDL_Surface* surface);
// Into `out`, a 32-bit surface of the packed picture's size; false when it is not.
bool Unpack(const PackedPixels& packed, SDL_Surface* out);

}  // namespace jc
