// The page strip's slider. The page follows the direction of the last step: a strip that went
// left shows the next page, one that went right the previous one.
#include "progress/screens/GroupMove.h"

#include "progress/screens/PageStrip.h"
#include "progress/screens/SelectMapTouch.h"

namespace jc {

void GroupMove::Stepped(SlideStep step) {
    if (FollowPageStep(step, left, SelectMapTouch::GroupIndex, 5)) X = kIdle;
}

}  // namespace jc
