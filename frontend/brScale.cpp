// The drawer bar's slider.
#include "frontend/brScale.h"

namespace jc {

void brScale::Stepped(SlideStep step) {
    if (step == SlideStep::Snapped) X = kIdle;
}

}  // namespace jc
