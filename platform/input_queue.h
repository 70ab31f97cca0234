// A window's or a page's input between two frames, made into the snapshot of the next one.
// Events arrive whenever the platform has them; a click shorter than a frame would press and
// release within one frame, and a button that acts on its release would never see it held, and
// two taps of the back key (or of a key) would merge into one. So an edge that would undo or repeat
// one this frame already has waits for the next frame, and everything after it waits behind it.
#pragma once

#include <deque>

#include "platform/input.h"
#include "platform/input_script.h"

namespace jc {

class InputQueue {
  public:
    // One event (its frame number is not used): into this frame's snapshot, or waiting.
    void Add(const InputEvent& event);
    // At the start of a frame: its snapshot. The edges are then cleared, and what waited goes
    // in, up to the next clash.
    InputFrame Take();
    // Whether the pointer is down, as the next snapshot would say.
    bool held() const { return pending_.held; }
    // Whether events are waiting for a later frame.
    bool waiting() const { return !deferred_.empty(); }

  private:
    bool Clashes(const InputEvent& event) const;

    InputFrame pending_;
    std::deque<InputEvent> deferred_;
};

}  // namespace jc
