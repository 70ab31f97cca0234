// Driving the menu screens as a player does: presses and releases on objects found by name,
// drags in screen pixels, and counting the frames until a scene comes in.
#pragma once

#include <string>
#include <string_view>

#include "tests/harness.h"

namespace jc::test {

// The world point at the centre of the active object of that name.
Vec2 At(std::string_view name);
// The sprite an object shows, without the "Sprites/" folder.
std::string PictureOf(std::string_view name);

// Press in one frame, release in the next (both frames run): a tap as a finger makes it.
void Tap(TestGame& game, Vec2 world);
inline void Tap(TestGame& game, std::string_view name) {
    Tap(game, At(name));
}
// Press at `from`, move the held pointer to `to` in the next frame, release there in the one
// after.
void PressMoveRelease(TestGame& game, Vec2 from, Vec2 to);

// Frames run until the scene named comes in (the frame that serves the load included); -1 when
// it has not after `most`.
int FramesUntilScene(TestGame& game, std::string_view scene, int most = 2000);

// From a fresh start on the loading screen to the home menu, by waiting.
void ToHome(TestGame& game);
// The home menu's drawer, opened by a tap on its handle and left to settle.
void OpenDrawer(TestGame& game);

}  // namespace jc::test
