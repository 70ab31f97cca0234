// The combo clock of the play screen. It ticks every ComboResetTime seconds from the start of
// the screen and resets the combo at the first tick after a whole interval in which no jewel
// scored, so a cascade that keeps clearing keeps raising the score step.
#pragma once

#include "board/BoardState.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace jc {

// Combo and isResetCombo are the board's shared state (board/BoardState.h).
class EffectTimer : public Behaviour<EffectTimer>, public shared::EffectTimer {
  public:
    float ComboResetTime = 1.2f;

    void OnCreate() override;

  private:
    Routine ComboResetTicker();
};

}  // namespace jc
