// A home-menu drawer part that slides sideways: a button or the drawer's end, moved by the
// drawer routine of Menumove.
#pragma once

#include "frontend/Slider.h"

namespace jc {

class button final : public Behaviour<button, Slider> {
  public:
    static constexpr float kIdle = -1;
    float X = kIdle;  // target local x; kIdle when at rest

    void MoveToX(float x) { StepTo(x); }

  private:
    Rule rule() const override { return {kIdle, 8.0f, 0.15f, false}; }
    float target() const override { return X; }
    void Stepped(SlideStep step) override;
};

}  // namespace jc
