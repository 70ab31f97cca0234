// The window's picture workers: what they make is the picture the window would make itself,
// a frame never draws a hole where a picture is not made yet, and once the loading screen has
// shown, the menus and the board find every picture made.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "platform/sdl/sprite_baker.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

// How many pixels differ at all, and how many by more than a shade (8 of 255 in a channel).
struct Difference {
    long pixels = 0;
    long clearly = 0;
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint32 p = static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x];
            const Uint32 q = static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x];
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((p >> shift) & 255) -
                                               static_cast<int>((q >> shift) & 255)));
            d.pixels += most > 0 ? 1 : 0;
            d.clearly += most > 8 ? 1 : 0;
        }
    return d;
}

TEST(SpriteBakerTest, ArtMadeInBandsIsThePictureMadeWhole) {
    // Test that the big pictures the workers make in bands on several threads (a background at
    // half its density, the logo at its own size) are the picture rasterised whole: one pixel
    // in twenty may differ by a shade, and one in two thousand, a pixel on an edge whose
    // coverage the rasteriser rounds the other way, by more.
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case c : {Case{"bg1", 720, 1280}, Case{"bg3", 720, 1280}, Case{"logo", 600, 260}}) {
        SCOPED_TRACE(c.name);
        const std::string sprite = std::string("Sprites/") + c.name;
        const SpriteBaker::Raster banded =
            SpriteBaker::Make(JC_SOURCE_ASSETS, sprite, c.width, c.height);
        ASSERT_TRUE(banded.surface) << banded.error;
        const bool large = static_cast<long>(c.width) * c.height > SpriteBaker::kLargeArt;
        const std::string file = std::string(JC_SOURCE_ASSETS) + "/" + sprite + ".svg";
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        SDL_Surface* whole =
            IMG_LoadSizedSVG_RW(rw, large ? c.width / 2 : c.width, large ? c.height / 2 : c.height);
        SDL_RWclose(rw);
        ASSERT_TRUE(whole);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(whole);
        SDL_Surface* full =
            SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        SDL_SoftStretchLinear(argb, nullptr, full, nullptr);
        const Difference d = Compare(banded.surface, full);
        EXPECT_LT(d.pixels, static_cast<long>(c.width) * c.height / 20);
        EXPECT_LT(d.clearly, static_cast<long>(c.width) * c.height / 2000);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(full);
    }
}

// A jewel at a size no screen draws it at, so that only its other sizes are made ahead of
// time (the board's, 0.9 units under the board's 0.957).
void OneJewel() {
    Ref<SceneObject> o = CreateObject("jewel");
    Sprite& s = o->AddComponent<Sprite>();
    s.sprite = "Sprites/jewel2";
    s.size = {1.2f, 1.2f};
}

TEST(SpriteBakerTest, APictureNotMadeYetNeverLeavesAHole) {
    // Test that a picture first needed at a size nobody made shows at once from the size made
    // ahead of time, and a few frames later is exactly the picture a window that waited for
    // its own size shows.
    const auto picture = [](const std::function<void()>& build) {
        test::WindowGame game;
        game.BuildFixture(build);
        game.Frames(1);
        return game.Capture();
    };
    const SdlBackend::Picture exact = picture(OneJewel);
    const SdlBackend::Picture empty = picture([] {});

    test::WindowGame quick(
        {.bakeAhead = true, .startFromNearSize = true, .firstScene = GlobalConsts::SCENE_LOADING});
    quick.backend().WaitForPictures();
    quick.BuildFixture(OneJewel);
    quick.Frames(1);
    // Shown from the size made ahead; or, on a busy machine where a worker had made its own
    // size before the frame asked (a scene's pictures are asked for as it is built), shown
    // exact. Never waited for.
    const SdlBackend::Stats& first = quick.backend().stats();
    EXPECT_EQ(first.spritesStartedNear + first.spritesReady, 1);
    EXPECT_EQ(first.spritesWaited, 0);
    const Vec2 centre = quick.ToScreen({0, 0});
    const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    EXPECT_NE(quick.Capture().at(x, y), empty.at(x, y)) << "a hole where the jewel is";
    quick.backend().WaitForPictures();
    quick.Frames(1);
    EXPECT_EQ(quick.Capture().pixels, exact.pixels);
}

TEST(SpriteBakerTest, AfterTheLoadingScreenNoSceneWaitsForAPicture) {
    // Test that once the pictures made while the loading screen shows are done, the first
    // visits of the home menu, the level screen with its 99 buttons and a classic board wait
    // for no picture, and that the loading screen's own first frame finds its pictures made
    // when they were started before it.
    test::WindowGame game(
        {.bakeAhead = true, .startFromNearSize = true, .firstScene = GlobalConsts::SCENE_LOADING});
    RegisterGameScenes(game.engine());
    game.backend().WaitForPictures();
    game.engine().LoadFirstScene(GlobalConsts::SCENE_LOADING);
    game.Frames(1);
    EXPECT_EQ(game.backend().stats().spritesWaited, 0);
    for (const char* scene : {GlobalConsts::SCENE_HOME, GlobalConsts::SCENE_WORD_SELECT,
                              GlobalConsts::SCENE_MAP_SELECT, GlobalConsts::SCENE_PLAY}) {
        SCOPED_TRACE(scene);
        if (std::string(scene) == GlobalConsts::SCENE_PLAY) MapLoader::StartClassic();
        game.engine().LoadScene(scene);
        game.Frames(1);
        EXPECT_EQ(game.backend().stats().spritesWaited, 0);
    }
    game.Frames(60 * 5);  // the board slides in and fills: every picture of a game so far
    const SdlBackend::Stats st = game.backend().stats();
    EXPECT_EQ(st.spritesWaited, 0);
    EXPECT_GT(st.spritesReady + st.spritesStartedNear, 20);
    std::printf("pictures: %d made in time, %d from another size first, %d waited for\n",
                st.spritesReady, st.spritesStartedNear, st.spritesWaited);
}

}  // namespace
}  // namespace jc
