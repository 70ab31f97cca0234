// The paged screens' shared pieces. The strip's direction is kept apart from its page so that a
// snap on the very first step keeps the direction the strip had before.
#include "progress/screens/PageStrip.h"

#include <cassert>

#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

// Turns slider steps and pointer events into page changes and taps, keeping no state of its own:
// direction, page, hold flags and drag reference belong to the calling screen and are changed by
// reference. A press resets the flags, the screen may mark a drag while it lasts, and the page
// itself moves only on a snap.
bool FollowPageStep(SlideStep step, bool& left, int& page, int upperLimit) {
    switch (step) {
        case SlideStep::TowardSmaller:
            left = true;
            return false;
        case SlideStep::TowardLarger:
            left = false;
            return false;
        // A snap carries no direction, so the last recorded one decides: after a move left, page 1
        // becomes 2. At page 0 a move right changes nothing, yet true still sends the slider to
        // idle.
        case SlideStep::Snapped:
            if (left) {
                if (page < upperLimit) ++page;
            } else if (page > 0) {
                --page;
            }
            return true;
    }
    return false;
}

void ShowPageDot(std::span<const Ref<SceneObject>> dots, const std::array<std::string, 2>& pictures,
                 int index) {
    assert(index >= 0 && static_cast<std::size_t>(index) < dots.size() &&
           "a page index outside the dots: the screen's page was not checked against its pages");
    // Resetting the whole row first spares callers from remembering which dot was lit.
    for (const Ref<SceneObject>& dot : dots)
        dot->GetComponent<Sprite>()->sprite = pictures[0];
    dots[static_cast<std::size_t>(index)]->GetComponent<Sprite>()->sprite = pictures[1];
}

Vec3 PointerReference() {
    const Vec2 p = Input::PointerPosition();
    return {p.x, p.y, 0};
}

Ref<SceneObject> TappedOnRelease(bool& isHold, bool& isMove, Vec3& reference) {
    if (Input::PointerPressed()) {
        isHold = true;
        // Cleared on the press, not the release, so the release can still see that a drag took
        // place.
        isMove = false;
        reference = PointerReference();
    } else if (Input::PointerReleased()) {
        isHold = false;
        if (!isMove) {
            const Engine& engine = Engine::current();
            return engine.HitTest(engine.camera().ScreenToWorld(Input::PointerPosition()));
        }
    }
    return {};
}

}  // namespace jc
