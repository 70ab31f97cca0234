// What the window shows: jewels in their places and colours, holes without cells, the view
// letterboxed and never cropped, and a picture at rest that is not drawn again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "board/JewelCodes.h"
#include "content/JewelLooks.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "tests/board_fixture.h"
#include "tests/picture_sampling.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

const std::array<std::string, 9> kRows = {
    "0123456",  //
    "1234560",  //
    "2345601",  //
    "34#5612",  //
    "456.123",  //
    "5601#34",  //
    "6012345",  //
    "0123456",  //
    "#23456#",  //
};

TEST(WindowPictureTest, JewelsShowTheirColourWhereTheBoardSaysAndHolesShowNoCell) {
    // Test that at every window shape each jewel's colour is drawn at its board position, a
    // hole shows the background, an empty cell shows a cell, and the bars beside the view
    // stay out of the picture.
    struct Shape {
        int width, height;
    };
    for (const Shape s : {Shape{720, 1280}, Shape{540, 960}, Shape{1000, 1000}, Shape{600, 1400}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        test::WindowGame game({s.width, s.height});
        test::FixtureBoard board;
        game.BuildFixture([&] { board = test::BuildFixtureBoard(kRows); });
        game.Frames(2);
        const SdlBackend::Picture with = game.Capture();
        game.Keep("board_" + std::to_string(s.width) + "x" + std::to_string(s.height));
        ASSERT_EQ(with.width, s.width);
        const int radius = std::max(2, s.width / 200);
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y) {
                const char c = kRows[static_cast<std::size_t>(8 - y)][static_cast<std::size_t>(x)];
                if (c < '0' || c > '6') continue;
                const Vec2 px = game.ToScreen(board.World(x, y));
                EXPECT_EQ(test::JewelTypeOf(test::Patch(with, px, radius)), c - '0')
                    << "at (" << x << ", " << y << ")";
            }
        board.root->SetActive(false);
        game.Frames(1);
        const SdlBackend::Picture without = game.Capture();
        for (auto [x, y] : {std::pair{2, 5}, std::pair{4, 3}, std::pair{0, 0}, std::pair{6, 0}}) {
            const Vec2 px = game.ToScreen(board.World(x, y));
            EXPECT_EQ(with.at(static_cast<int>(px.x), static_cast<int>(px.y)),
                      without.at(static_cast<int>(px.x), static_cast<int>(px.y)))
                << "hole (" << x << ", " << y << ") shows something";
        }
        const Vec2 empty = game.ToScreen(board.World(3, 4));
        EXPECT_NE(with.at(static_cast<int>(empty.x), static_cast<int>(empty.y)),
                  without.at(static_cast<int>(empty.x), static_cast<int>(empty.y)))
            << "the empty cell shows no cell";
        if (s.width * 16 > s.height * 9) {
            // Wider than the view: bars at the sides, plain and dark.
            const std::uint32_t bar = with.at(2, s.height / 2);
            EXPECT_EQ(bar, with.at(2, s.height / 3));
            EXPECT_LT((bar >> 16) & 255, 40u);
        }
    }
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

TEST(WindowPictureTest, ABoardAtRestIsNotDrawnAgainAndTheHintPulseRedrawsSlowly) {
    // Test that once nothing moves no frame is drawn, and that a hint highlight animates at
    // the reduced ambient rate rather than every frame.
    test::WindowGame game;
    test::FixtureBoard board;
    game.BuildFixture([&] { board = test::BuildFixtureBoard(kRows); });
    game.Frames(5);
    const long long settled = game.backend().stats().framesDrawn;
    game.Frames(120);
    EXPECT_EQ(game.backend().stats().framesDrawn, settled);

    for (int x : {4, 5})
        board.jewels[static_cast<std::size_t>(x)][4]
            ->FindChild("Render")
            ->GetComponent<Animator>()
            ->SetInteger("state", JewelState::kHint);
    game.Frames(120);  // two seconds
    const long long pulsed = game.backend().stats().framesDrawn - settled;
    EXPECT_GE(pulsed, static_cast<long long>(2 * kHintFps) - 2);
    EXPECT_LE(pulsed, static_cast<long long>(2 * kHintFps) + 2);
}

TEST(WindowPictureTest, TheOverlayDarkensTheScreenByItsOpacity) {
    // Test that a full-screen overlay's opacity shows: none leaves the picture, half halves
    // it toward the overlay's colour, full hides it.
    test::WindowGame game({360, 640});
    Overlay* fade = nullptr;
    game.BuildFixture([&] {
        auto card = CreateObject("Card");
        Sprite& s = card->AddComponent<Sprite>();
        s.sprite = "Sprites/bg1";
        s.size = {7.2f, 12.8f};
        fade = &CreateObject("Screen")->AddComponent<Overlay>();
    });
    game.Frames(1);
    const Vec2 at = game.ToScreen({0, 0});
    auto red = [&] {
        return static_cast<int>(
            (game.Capture().at(static_cast<int>(at.x), static_cast<int>(at.y)) >> 16) & 255);
    };
    fade->tint = {0, 0, 0, 0};
    game.Frames(1);
    const int clear = red();
    ASSERT_GT(clear, 40);
    fade->tint.a = 0.5f;
    game.Frames(1);
    EXPECT_NEAR(red(), clear / 2, 3);
    fade->tint.a = 1;
    game.Frames(1);
    EXPECT_EQ(red(), 0);
}

TEST(WindowPictureTest, NoAudioDeviceIsLoggedOnceAndTheGamePlaysOn) {
    // Test that a machine without sound logs one line and the game runs and draws as usual.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::WindowGame game({.sound = true});
    test::FixtureBoard board;
    game.BuildFixture([&] { board = test::BuildFixtureBoard(kRows); });
    for (const char* cue : {"Sound/boom", "Sound/jewelclr", "Sound/click"})
        game.engine().audio().PlayOnce(cue, 1);
    EXPECT_EQ(game.engine().audio().StartLoop("Sound/music", 1, false), 0);
    game.Frames(10);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(Log::Count(LogCode::AudioUnavailable), 1);
    EXPECT_GE(game.backend().stats().framesDrawn, 1);
}

}  // namespace
}  // namespace jc
