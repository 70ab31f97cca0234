// The page strip's slider. The page follows the direction of the last step: a strip that went
// left shows the next page, one that went right the previous one.
#include "progress/screens/GroupMove.h"

#include "progress/screens/SelectMapTouch.h"

namespace jc {

void GroupMove::Stepped(SlideStep step) {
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
                if (SelectMapTouch::GroupIndex < 5) ++SelectMapTouch::GroupIndex;
            } else if (SelectMapTouch::GroupIndex > 0) {
                --SelectMapTouch::GroupIndex;
            }
            break;
    }
}

}  // namespace jc
