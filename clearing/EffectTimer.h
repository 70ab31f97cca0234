// The combo clock of the play screen. It ticks every ComboResetTime seconds from the start of
// the screen and resets the combo at the first tick after a whole interval in which no jewel
// scored, so a cascade that keeps clearing keeps raising the score step.
#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace jc {

class EffectTimer : public Behaviour<EffectTimer> {
  public:
    static int Combo;          // jewels scored since the combo was last reset
    static bool isResetCombo;  // no jewel has scored since the last tick

    float ComboResetTime = 1.2f;

    void OnCreate() override;

    static void ResetStatics();

  private:
    Routine ComboResetTicker();
};

}  // namespace jc
