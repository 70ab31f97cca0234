// The window's pointer: what SDL reports of the mouse becomes the game's pointer by the same rule
// as every backend's, so a hover is no input.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/input_script.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

using Kind = InputEvent::Kind;

TEST(WindowInputTest, TheMouseMovesThePointerOnlyWhileItsButtonIsDown) {
    // Test that in a real window a click places the pointer, a mouse motion with the button up
    // leaves it there and wakes nothing, a motion with the button down drags it, and the
    // release places it where the button went up.
    test::WindowGame game;
    game.BuildFixture([] {});
    game.Frames(1);
    SdlBackend& window = game.backend();
    const auto frame = [&](std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events)
            window.PostInput(e);
        game.Frames(1);
        return game.engine().input();
    };
    InputFrame in = frame({{1, Kind::Down, {100, 200}}});
    EXPECT_TRUE(in.pressed);
    EXPECT_EQ(in.position, (Vec2{100, 200}));
    in = frame({{1, Kind::Up, {100, 200}}});
    EXPECT_TRUE(in.released);
    in = frame({{1, Kind::Move, {300, 400}}});
    EXPECT_EQ(in.position, (Vec2{100, 200})) << "a hover moved the pointer";
    in = frame({{1, Kind::Down, {120, 220}}, {1, Kind::Move, {250, 260}}});
    EXPECT_TRUE(in.held);
    EXPECT_EQ(in.position, (Vec2{250, 260}));
    in = frame({{1, Kind::Move, {260, 270}}});
    EXPECT_EQ(in.position, (Vec2{260, 270}));
    in = frame({{1, Kind::Up, {270, 280}}, {1, Kind::Move, {500, 600}}});
    EXPECT_TRUE(in.released);
    EXPECT_FALSE(in.held);
    EXPECT_EQ(in.position, (Vec2{270, 280}));
    in = frame({{1, Kind::Back, {}}});
    EXPECT_TRUE(in.back);
}

TEST(WindowInputTest, AClickShorterThanAFrameIsHeldForOneFrame) {
    // Test that a press and its release that reach the window between two frames arrive in two
    // frames, pressed then released, so that a button acting on its release sees it held; and
    // that two taps of the back key in one frame are two backs.
    test::WindowGame game;
    game.BuildFixture([] {});
    game.Frames(1);
    SdlBackend& window = game.backend();
    window.PostInput({1, Kind::Down, {100, 200}});
    window.PostInput({1, Kind::Up, {110, 210}});
    window.PostInput({1, Kind::Back, {}});
    window.PostInput({1, Kind::Back, {}});
    game.Frames(1);
    InputFrame in = game.engine().input();
    EXPECT_TRUE(in.pressed && in.held && !in.released);
    EXPECT_EQ(in.position, (Vec2{100, 200}));
    game.Frames(1);
    in = game.engine().input();
    EXPECT_TRUE(in.released && !in.pressed && !in.held);
    EXPECT_EQ(in.position, (Vec2{110, 210}));
    EXPECT_TRUE(in.back);
    game.Frames(1);
    in = game.engine().input();
    EXPECT_TRUE(in.back);
    EXPECT_FALSE(in.pressed || in.released);
    game.Frames(1);
    EXPECT_FALSE(game.engine().input().back);
}

}  // namespace
}  // namespace jc
