// The combo ticks.
#include "clearing/EffectTimer.h"

#include "platform/statics.h"

namespace jc {

namespace {
// EffectTimer's statics as the program starts: their definitions and ResetStatics both take
// their values from here.
struct Start {
    int Combo = 0;
    bool isResetCombo = true;
};
}  // namespace

int EffectTimer::Combo = Start{}.Combo;
bool EffectTimer::isResetCombo = Start{}.isResetCombo;

void EffectTimer::ResetStatics() {
    const Start start;
    Combo = start.Combo;
    isResetCombo = start.isResetCombo;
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
