// The world strip's slider.
#include "progress/screens/WorldMove.h"

#include "progress/screens/PageStrip.h"
#include "progress/screens/WorldTouch.h"

namespace jc {

void WorldMove::Stepped(SlideStep step) {
    if (FollowPageStep(step, left, WorldTouch::WorldIndex, 3)) X = kIdle;
}

}  // namespace jc
