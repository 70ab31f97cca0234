// The world strip's slider.
#include "progress/screens/WorldMove.h"

#include "progress/screens/WorldTouch.h"

namespace jc {

void WorldMove::Stepped(SlideStep step) {
    switch (step) {
        case SlideStep::TowardSmaller:
            left = true;
            break;
        case SlideStep::TowardLarger:
            left = false;
            break;
        case SlideStep::Snapped:
            X = kIdle;
            if (left) {
                if (WorldTouch::WorldIndex < 3) ++WorldTouch::WorldIndex;
            } else if (WorldTouch::WorldIndex > 0) {
                --WorldTouch::WorldIndex;
            }
            break;
    }
}

}  // namespace jc
