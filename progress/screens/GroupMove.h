// The level screen's page strip: it glides to the page the player dragged toward, and the page
// index changes only when it arrives.
#pragma once

#include "frontend/Slider.h"

namespace jc {

class GroupMove final : public Behaviour<GroupMove, Slider> {
  public:
    static constexpr float kIdle = -100;
    float X = kIdle;    // target local x; kIdle when at rest
    bool left = false;  // the last step went toward smaller x

    void MoveToX(float x) { StepTo(x); }

  private:
    Rule rule() const override { return {kIdle, 10.0f, 0.15f, false}; }
    float target() const override { return X; }
    void Stepped(SlideStep step) override;
};

}  // namespace jc
