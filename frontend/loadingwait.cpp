// The loading screen's routine.
#include "frontend/loadingwait.h"

#include "frontend/Fading.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"

namespace jc {

Routine loadingwait::LoadLevelByFade() {
    co_await WaitSeconds{3.6f};
    // Reaching through a missing "Screen" stops the routine here, and the engine logs it.
    const float wait = Find("Screen")->GetComponent<Fading>()->BeginFade(1);
    co_await WaitSeconds{wait};
    LoadScene(GlobalConsts::SCENE_HOME);
}

}  // namespace jc
