// The world screen's strip. The game never gives it a target, so the strip stays where the
// world screen put it; the slider is there for a scene that wants to page the worlds.
#pragma once

#include "frontend/Slider.h"

namespace jc {

class WorldMove final : public Behaviour<WorldMove, Slider> {
  public:
    static constexpr int kIdle = -100;
    int X = kIdle;  // target local x; kIdle when at rest
    bool left = false;

    void MoveToX(float x) { StepTo(x); }

  private:
    Rule rule() const override { return {static_cast<float>(kIdle), 10.0f, 0.15f, false}; }
    float target() const override { return static_cast<float>(X); }
    void Stepped(SlideStep step) override;
};

}  // namespace jc
