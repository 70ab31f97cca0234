// The full-screen fade: an overlay picture whose opacity runs toward clear or opaque on every
// drawing pass. A scene's overlay starts opaque and clears; the loading screen turns it round
// before it hands over to the home screen.
#pragma once

#include <string>

#include "platform/component.h"

namespace jc {

class Fading final : public Behaviour<Fading> {
  public:
    std::string fadeOutTexture;  // drawn over the whole screen
    float fadeSpeed = 0.5f;      // opacity per second
    int drawDept = -1000;        // lower depths are drawn in front
    float alpha = 1;             // 0 clear .. 1 opaque
    int fadeDir = -1;            // -1 toward clear, +1 toward opaque

    // Turns the fade (+1 out, -1 in); the result is how long to wait before going on.
    float BeginFade(int direction);

    // The update runs in the engine's drawing pass, once in every frame, painted or not.
    void OnDraw() override;
    void OnSceneLoaded() override { fadeDir = -1; }
};

}  // namespace jc
