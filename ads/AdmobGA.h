// Starts the advertising once per run: the banner, requested a single time and afterwards only
// shown and hidden, and the first interstitial. One persistent instance.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/statics.h"

namespace jc {

class AdmobGA;

// AdmobGA's process-wide field, with its value as the program starts.
struct AdmobGAFields {
    Ref<AdmobGA> load{};  // the live instance
};

class AdmobGA final : public Behaviour<AdmobGA> {
  public:
    static inline Ref<AdmobGA>& load = staticFields<AdmobGAFields>.load;

    void OnCreate() override;
    // After every creation step of its scene, so the controller exists by then.
    void OnStart() override;
};

}  // namespace jc
