// The clash rule of the live input, shared by the window and the page.
#include "platform/input_queue.h"

namespace jc {

bool InputQueue::Clashes(const InputEvent& e) const {
    switch (e.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
            return pending_.pressed || pending_.released;
        case InputEvent::Kind::Back:
            return pending_.back;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            return pending_.keysPressed.has(e.key) || pending_.keysReleased.has(e.key);
        case InputEvent::Kind::Move:
            return false;
    }
    return false;
}

void InputQueue::Add(const InputEvent& e) {
    // Once one event waits, every later one does too, clash or not, so a move cannot overtake the
    // release before it.
    if (!deferred_.empty() || Clashes(e)) {
        deferred_.push_back(e);
        return;
    }
    ApplyInputEvent(pending_, e);
}

InputFrame InputQueue::Take() {
    const InputFrame now = pending_;
    // Only the edges are cleared; what is held and where the pointer is carry over into the next
    // frame.
    pending_.pressed = pending_.released = pending_.back = false;
    pending_.keysPressed.clear();
    pending_.keysReleased.clear();
    // Two quick taps queued in one frame come out as down, up, down, up over four frames.
    while (!deferred_.empty() && !Clashes(deferred_.front())) {
        ApplyInputEvent(pending_, deferred_.front());
        deferred_.pop_front();
    }
    return now;
}

}  // namespace jc
