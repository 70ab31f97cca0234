// The one slider rule behind the level strip, the world strip and the home drawer: a coordinate
// of the slider's own object glides toward a target at a fixed speed and snaps onto it once near.
// A step never carries the coordinate past its target, so a slow frame (a long smoothed frame
// time) cannot make the coordinate swing round the target for ever or flip the direction the
// level strip reads its next page from.
#pragma once

#include "platform/component.h"

namespace jc {

enum class SlideStep { TowardSmaller, TowardLarger, Snapped };

// One step of `coordinate` toward `target`: a move of `step`, or, when the target is within
// `window` or within this step's reach, the snap onto it exactly.
SlideStep StepToward(float& coordinate, float target, float step, float window);

// A per-frame mover. A subclass names its target, its idle value, its speed, its snap window and
// which coordinate it moves, and says what a step means to it.
class Slider : public Component {
  public:
    // Every frame: one step when the target is set (not idle) and differs from the coordinate.
    void OnFrame() override;

  protected:
    Slider() = default;
    Slider(const Slider&) = default;

    struct Rule {
        float idle;    // the target value that means "no target"
        float speed;   // units per second of smoothed frame time
        float window;  // the snap distance
        bool scale;    // moves the local x scale rather than the local x position
    };
    virtual Rule rule() const = 0;
    virtual float target() const = 0;
    // Called after every step; on a snap the subclass resets its target to idle.
    virtual void Stepped(SlideStep step) = 0;

    // One step toward x, whatever the target field holds.
    void StepTo(float x);

  private:
    float& coordinate();
};

}  // namespace jc
