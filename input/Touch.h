// The board input object. For now it carries the hint timers and the pause flag that the
// board writes; swapping, hints and the pause button come with the board input work.
#pragma once

#include "platform/engine.h"

namespace jc {

class Touch : public Behaviour<Touch> {
  public:
    static float supportTime;    // idle seconds left before the hint highlight
    static float supportTimeRp;  // seconds left before the next move search
    static bool isPause;

    static void ResetStatics();
};

}  // namespace jc
