// The drawer part's slider.
#include "frontend/button.h"

namespace jc {

void button::Stepped(SlideStep step) {
    if (step == SlideStep::Snapped) X = kIdle;
}

}  // namespace jc
