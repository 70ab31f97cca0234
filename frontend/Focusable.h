// A button the keys can focus (KeyFocus): the shape of the ring drawn round it, how far the ring
// reaches past it, and whether it takes the focus when nothing has it.
#pragma once

#include "platform/component.h"

namespace jc {

class Focusable final : public Behaviour<Focusable> {
  public:
    enum class Ring { Round, Pill, Octagon };
    Ring ring = Ring::Round;
    float margin = 0.1f;  // past the button's hit box on each side, in the button's own units
    // Takes the focus when nothing has it: of those marked that can take it and are open (a
    // locked button's hit area is off), the last in reading order; so with every world or level
    // marked, the newest open one is taken.
    bool first = false;
};

}  // namespace jc
