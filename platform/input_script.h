// Input scripts: a game's pointer, back-key and key input as plain text, so that a run can be
// recorded and played back to the same game, and so that a person can write a bug report by hand.
//
//     # a comment runs to the end of its line
//     seed 7
//     size 720 1280            the window size in pixels that the points refer to
//     args --mode classic      the start options
//     330 down 412 630         at the start of frame 330 the pointer goes down at (412, 630)
//     331 move 500 630
//     332 up 500 630
//     400 back
//     410 key Right down       the key goes down (names: platform/input.h's KeyName)
//     412 key Right up
//
// Frames count from 1, the first frame a run steps; events apply in file order at the start of
// their frame, and frame numbers never decrease. The one tricky idea: a recording is made from the
// per-frame input snapshots, and replaying its events rebuilds exactly those snapshots, which is
// all the game ever sees of its input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace jc {

struct InputEvent {
    enum class Kind { Down, Move, Up, Back, KeyDown, KeyUp };
    long long frame = 1;
    Kind kind = Kind::Down;
    Vec2 position;      // screen pixels; only for Down, Move and Up
    Key key = Key::Up;  // only for KeyDown and KeyUp
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

struct InputScript {
    std::optional<std::uint64_t> seed;
    std::optional<int> width, height;  // both or neither
    std::vector<std::string> args;     // the start options, split at blanks
    std::vector<InputEvent> events;    // in file order
};

struct InputScriptResult {
    InputScript script;
    int errorLine = 0;  // 0 when the text reads; else the first bad line, counting from 1
    std::string error;  // what is wrong with it
    bool ok() const { return errorLine == 0; }
};

InputScriptResult ReadInputScript(std::string_view text);
// The text that ReadInputScript reads back to the same script.
std::string WriteInputScript(const InputScript& script);

// The events that turn the snapshot `before` (the last frame's, edges cleared) into `now`.
std::vector<InputEvent> EventsBetween(const InputFrame& before, const InputFrame& now,
                                      long long frame);
// Applies one event to the snapshot being built for its frame. The position moves only while the
// pointer is down and on the press and the release themselves, as a finger's does. A key that
// goes down while down, or up while up, changes nothing: a key has no second press.
void ApplyInputEvent(InputFrame& frame, const InputEvent& event);

}  // namespace jc
