// What the player did this frame, as one snapshot taken at the start of the frame.
// Mouse and touch are one pointer; the back key is Escape on a desktop.
#pragma once

#include "platform/math.h"

namespace jc {

struct InputFrame {
    bool pressed = false;   // the pointer went down in this frame
    bool released = false;  // the pointer went up in this frame
    bool held = false;      // the pointer is down at the end of this frame
    Vec2 position;          // screen pixels, origin top-left; keeps its last value between touches
    bool back = false;      // the back key was pressed in this frame
};

class Input {
  public:
    static bool PointerPressed();
    static bool PointerReleased();
    static bool PointerHeld();
    static Vec2 PointerPosition();
    static bool BackPressed();
};

}  // namespace jc
