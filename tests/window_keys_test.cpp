// The window's keys: what SDL reports of the keyboard and of a gamepad becomes the game's keys,
// a gamepad plugged in or pulled out while the game runs included, and the keys alone take a
// player from the home menu to a swap. The gamepad is SDL's own virtual one, so the test needs
// no device.
#include <SDL.h>
#include <gtest/gtest.h>

#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "input/Touch.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "play/BoardQuiet.h"
#include "play/Menu.h"
#include "play/Supporter.h"
#include "scenes/Scenes.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

using Kind = InputEvent::Kind;

TEST(WindowKeysTest, TheKeyboardsKeysReachTheGameAsItsKeys) {
    // Test that in a real window a key's press and release reach the snapshots as the game's
    // key going down and up, the arrows and WASD and the rest each as itself, Enter on the
    // keypad as Enter; that a press and release between two frames come in two frames, so a
    // button pressed by the key shows held for a frame; that the system's typing repeat is no
    // press; and that Escape is still the back key.
    test::WindowGame game;
    game.BuildFixture([] {});
    game.Frames(1);
    SdlBackend& window = game.backend();
    for (int i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        SCOPED_TRACE(std::string(KeyName(k)));
        window.PostInput({1, Kind::KeyDown, {}, k});
        game.Frames(1);
        InputFrame in = game.engine().input();
        EXPECT_TRUE(in.keysPressed.has(k) && in.keysHeld.has(k));
        EXPECT_TRUE(in.keyMode);
        window.PostInput({1, Kind::KeyUp, {}, k});
        game.Frames(1);
        in = game.engine().input();
        EXPECT_TRUE(in.keysReleased.has(k) && !in.keysHeld.has(k));
    }

    window.PostInput({1, Kind::KeyDown, {}, Key::Space});
    window.PostInput({1, Kind::KeyUp, {}, Key::Space});
    game.Frames(1);
    EXPECT_TRUE(game.engine().input().keysPressed.has(Key::Space));
    EXPECT_TRUE(game.engine().input().keysHeld.has(Key::Space));
    game.Frames(1);
    EXPECT_TRUE(game.engine().input().keysReleased.has(Key::Space));

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_KP_ENTER;
    SDL_PushEvent(&e);
    game.Frames(1);
    EXPECT_TRUE(game.engine().input().keysPressed.has(Key::Enter));
    e.key.repeat = 1;
    SDL_PushEvent(&e);
    game.Frames(1);
    EXPECT_FALSE(game.engine().input().keysPressed.has(Key::Enter)) << "a repeat was a press";
    EXPECT_TRUE(game.engine().input().keysHeld.has(Key::Enter));

    window.PostInput({1, Kind::Back, {}});
    game.Frames(1);
    EXPECT_TRUE(game.engine().input().back);
}

TEST(WindowKeysTest, AGamepadPluggedInWhileTheGameRunsPlaysItsKeys) {
    // Test that a gamepad plugged in while the game runs is opened; that its d-pad and left
    // stick are the arrows, A is Enter, Start is P and B the back key; that a key held both on
    // the keyboard and on the pad goes up only when both let go; and that pulling the pad out
    // lets go of what it held.
    test::WindowGame game;
    game.BuildFixture([] {});
    game.Frames(1);
    // The offscreen window never has the keyboard's focus, and SDL keeps a pad's buttons from
    // a window without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_TRUE(pad) << SDL_GetError();
    game.Frames(2);
    const auto frame = [&] {
        SDL_JoystickUpdate();
        game.Frames(1);
        return game.engine().input();
    };
    const auto button = [&](SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0);
        return frame();
    };
    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    for (const Case& c :
         {Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
          Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
          Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
          Case{SDL_CONTROLLER_BUTTON_A, Key::Enter}, Case{SDL_CONTROLLER_BUTTON_START, Key::P}}) {
        SCOPED_TRACE(std::string(KeyName(c.key)));
        EXPECT_TRUE(button(c.button, true).keysPressed.has(c.key));
        EXPECT_TRUE(button(c.button, false).keysReleased.has(c.key));
    }
    EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_B, true).back);
    button(SDL_CONTROLLER_BUTTON_B, false);

    // The stick: past half its travel is the arrow; back near its middle lets go.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_TRUE(frame().keysPressed.has(Key::Right));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 12000);
    EXPECT_TRUE(frame().keysHeld.has(Key::Right)) << "let go while still pushed";
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    EXPECT_TRUE(frame().keysReleased.has(Key::Right));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -30000);
    EXPECT_TRUE(frame().keysPressed.has(Key::Up));

    // Up on the keyboard too: it stays down until both let go.
    game.backend().PostInput({1, Kind::KeyDown, {}, Key::Up});
    EXPECT_FALSE(frame().keysPressed.has(Key::Up)) << "a second press without a release";
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_TRUE(frame().keysHeld.has(Key::Up));
    game.backend().PostInput({1, Kind::KeyUp, {}, Key::Up});
    EXPECT_TRUE(frame().keysReleased.has(Key::Up));

    // Pulled out with A held: A lets go.
    button(SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
    game.Frames(1);
    const InputFrame after = frame();
    EXPECT_FALSE(after.keysHeld.has(Key::Enter));
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}

TEST(WindowKeysTest, FromTheHomeMenuToASwapByKeysInTheWindow) {
    // Test that in a real window, by keys through SDL alone, a player goes from the home menu
    // to a classic game, walks the cursor to a move's first jewel, selects it and swaps it
    // with its neighbour.
    test::WindowGame game;
    RegisterGameScenes(game.engine());
    game.engine().LoadFirstScene(GlobalConsts::SCENE_HOME);
    game.Frames(30);
    SdlBackend& window = game.backend();
    const auto type = [&](Key k) {
        window.PostInput({1, Kind::KeyDown, {}, k});
        window.PostInput({1, Kind::KeyUp, {}, k});
        game.Frames(3);
    };
    for (const Key k : {Key::Down, Key::Down, Key::Enter})  // onto the keys, "classic", tap
        type(k);
    game.Frames(2);
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
    for (int i = 0; i < 600 && !(IsBoardQuiet() && Menu::isRun); ++i)
        game.Frames(1);
    ASSERT_TRUE(IsBoardQuiet());
    Supporter finder;
    const std::array<Ref<Jewel>, 2> move = finder.MoveSupportGameObject();
    ASSERT_TRUE(move[0] && move[1]);
    const Vec2 from = move[0]->PosMap, to = move[1]->PosMap;
    const Touch& touch = *Find("Touch")->GetComponent<Touch>();
    ASSERT_TRUE(touch.cursor.shown()) << "the board was not opened from the keys";
    CursorCell at = touch.cursor.cell();
    for (; at.x < static_cast<int>(from.x); ++at.x)
        type(Key::Right);
    for (; at.x > static_cast<int>(from.x); --at.x)
        type(Key::Left);
    for (; at.y < static_cast<int>(from.y); ++at.y)
        type(Key::Up);
    for (; at.y > static_cast<int>(from.y); --at.y)
        type(Key::Down);
    ASSERT_EQ(touch.cursor.cell(), at);
    type(Key::Space);
    ASSERT_TRUE(touch.JewelSelected == move[0]->gameObject());
    type(to.x > from.x   ? Key::Right
         : to.x < from.x ? Key::Left
         : to.y > from.y ? Key::Up
                         : Key::Down);
    EXPECT_EQ(move[0]->PosMap, to) << "the swap was not taken";
    game.Keep("keys_swap");
}

}  // namespace
}  // namespace jc
