// The combo ticks.
#include "clearing/EffectTimer.h"

namespace jc {

void EffectTimer::OnCreate() {
    Combo = 0;
    StartRoutine(ComboResetTicker());
}

Routine EffectTimer::ComboResetTicker() {
    for (;;) {
        co_await WaitSeconds{ComboResetTime};
        if (isResetCombo) Combo = 0;
        // Arms the next tick: unless the flag is cleared during the coming interval, that tick
        // zeroes Combo.
        isResetCombo = true;
    }
}

}  // namespace jc
