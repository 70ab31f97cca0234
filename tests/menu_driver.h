// Driving the menu screens as a player does: presses and releases on objects found by name,
// drags in screen pixels, and counting the frames until a scene comes in.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// From a fresh start to the world screen through "Arcade".
void ToWorld(TestGame& game);
// From the world screen, by the back key and "Arcade" again (so the screen reloads the stored
// table), into world `number` (1..3).
void ToLevels(TestGame& game, int number);
// From the level screen back to the world screen by the back key.
void ToWorldFromLevels(TestGame& game);
// Opens these levels (1..297) with these stars in the stored level table, as a player who won
// their way there would have it. The world screen must have seeded the table; it shows the
// change when it is next created.
void OpenLevels(const std::vector<std::pair<int, int>>& levelsAndStars);

}  // namespace jc::test
