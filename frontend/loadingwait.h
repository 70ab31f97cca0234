// The loading screen's hand-over: after a pause it fades the screen out and loads the home menu.
#pragma once

#include "platform/component.h"

namespace jc {

class loadingwait final : public Behaviour<loadingwait> {
  public:
    void OnCreate() override { StartRoutine(LoadLevelByFade()); }

    // 3.6 s, then the fade of the object "Screen" turns toward opaque and, after the time it
    // names, "2. Home" is loaded. Without that object the routine stops and the home screen is
    // never reached: the loading scene must have it.
    Routine LoadLevelByFade();
};

}  // namespace jc
