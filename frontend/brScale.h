// The home-menu drawer's bar, stretched sideways as the drawer opens and shrunk as it closes.
#pragma once

#include "frontend/Slider.h"

namespace jc {

class brScale final : public Behaviour<brScale, Slider> {
  public:
    static constexpr float kIdle = -1;
    float X = kIdle;  // target local x scale; kIdle when at rest

    void MoveToX(float x) { StepTo(x); }

  private:
    Rule rule() const override { return {kIdle, 31.6f, 0.45f, true}; }
    float target() const override { return X; }
    void Stepped(SlideStep step) override;
};

}  // namespace jc
