// The slider rule.
#include "frontend/Slider.h"

#include <cmath>

#include "platform/engine.h"

namespace jc {

SlideStep StepToward(float& coordinate, float target, float step, float window) {
    const float distance = std::fabs(target - coordinate);
    // With brScale's speed of 31.6, a frame of 1/60 second gives a step of about 0.53, beyond its
    // 0.45 window, so the step decides the snap; at 1/120 second the window does.
    if (distance <= window || distance <= step) {
        coordinate = target;
        return SlideStep::Snapped;
    }
    if (target < coordinate) {
        coordinate -= step;
        return SlideStep::TowardSmaller;
    }
    coordinate += step;
    return SlideStep::TowardLarger;
}

void Slider::OnFrame() {
    const float t = target();
    // Exact comparison works because a snap assigns the target itself.
    if (t == rule().idle || t == coordinate()) return;
    StepTo(t);
}

void Slider::StepTo(float x) {
    const Rule r = rule();
    Stepped(StepToward(coordinate(), x, r.speed * Time::smoothFrameTime(), r.window));
}

float& Slider::coordinate() {
    SceneObject& o = object();
    return rule().scale ? o.localScale.x : o.localPosition.x;
}

}  // namespace jc
