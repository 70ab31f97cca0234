// The combo ticks.
#include "clearing/EffectTimer.h"

#include "platform/statics.h"

namespace jc {

int EffectTimer::Combo = 0;
bool EffectTimer::isResetCombo = true;

void EffectTimer::ResetStatics() {
    Combo = 0;
    isResetCombo = true;
}
JC_REGISTER_STATICS(EffectTimer);

void EffectTimer::OnCreate() {
    Combo = 0;
    StartRoutine(ComboResetTicker());
}

Routine EffectTimer::ComboResetTicker() {
    for (;;) {
        co_await WaitSeconds{ComboResetTime};
        if (isResetCombo) Combo = 0;
        isResetCombo = true;
    }
}

}  // namespace jc
