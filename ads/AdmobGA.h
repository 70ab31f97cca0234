// Starts the advertising once per run: the banner, requested a single time and afterwards only
// shown and hidden, and the first interstitial. One persistent instance.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class AdmobGA final : public Behaviour<AdmobGA> {
  public:
    static Ref<AdmobGA> load;  // the live instance

    void OnCreate() override;
    // After every creation step of its scene, so the controller exists by then.
    void OnStart() override;

    static void ResetStatics();
};

}  // namespace jc
