// Pictures made ahead of their screen wait packed; unpacked they are the pixels made.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sdl/packed_pixels.h"
#include "platform/sdl/sprite_baker.h"

namespace jc {
namespace {

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

TEST(PackedPixelsTest, APackedPictureUnpacksToThePixelsMade) {
    // Test that art of every kind the screens wait for (a background at half its density, a
    // button with clear corners, a jewel, the header's panel) and a pattern of short and long
    // runs, runs across rows and a last pixel of its own, unpack to the very pixels packed.
    std::vector<SDL_Surface*> pictures;
    for (const auto& [name, w, h] :
         {std::tuple{"Sprites/bg2", 360, 640}, std::tuple{"Sprites/button_arcade", 420, 140},
          std::tuple{"Sprites/jewel4", 86, 86}, std::tuple{"Sprites/hud", 720, 250}}) {
        SpriteBaker::Raster r = SpriteBaker::Make(JC_SOURCE_ASSETS, name, w, h);
        ASSERT_TRUE(r.surface) << r.error;
        pictures.push_back(std::exchange(r.surface, nullptr));
    }
    SDL_Surface* pattern = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(pattern->pixels);
    for (int i = 0; i < 35; ++i)
        p[i] = i < 3 ? 1u : i < 5 ? static_cast<Uint32>(i) : i < 20 ? 7u : i % 3 == 0 ? 9u : 8u;
    p[34] = 0xffffffffu;
    pictures.push_back(pattern);
    for (SDL_Surface* s : pictures) {
        SCOPED_TRACE(testing::Message() << s->w << "x" << s->h);
        const PackedPixels packed = Pack(s);
        SDL_Surface* back =
            SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(Unpack(packed, back));
        EXPECT_TRUE(SamePixels(s, back));
        SDL_FreeSurface(back);
        SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace jc
