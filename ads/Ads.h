// Put in a scene that wants a fresh interstitial and the banner on show.
#pragma once

#include <string>

#include "platform/component.h"

namespace jc {

class Ads final : public Behaviour<Ads> {
  public:
    std::string ModeName;  // set in the scene; the code does not use it

    // A new interstitial replaces one that loaded but was never shown.
    void OnCreate() override;
};

}  // namespace jc
