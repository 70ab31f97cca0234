// Typing on the keys as a player types, through an input script: the words become script lines
// ("12 key Right down"), which are read and played back by the backend's replay, so every key
// test also goes the way a recorded game goes.
#pragma once

#include <string>
#include <string_view>

#include "tests/harness.h"

namespace jc::test {

// The script of `keys` from frame `first` on: each word a key's name (platform/input.h),
// "Shift+Tab", or "Back" for the back key; each key goes down in one frame and up in the next,
// and the next word follows `gap` frames after the last one began.
std::string KeyScript(std::string_view keys, long long first, int gap = 2);

// Types `keys` from the next frame on, and runs the frames until the last key is up and one
// frame more, in which the tap that Enter or Space makes on a focused button lands. Nothing
// else reaches the game meanwhile.
void TypeKeys(TestGame& game, std::string_view keys, int gap = 2);

// One key down, or up, in the next frame only (no frame is run).
void KeyDown(TestGame& game, Key key);
void KeyUp(TestGame& game, Key key);

}  // namespace jc::test
