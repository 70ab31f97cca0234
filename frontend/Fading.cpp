// The fade's drawing step: it advances the opacity and hands it, with the picture and the depth,
// to the Overlay beside it, which the backend draws over the whole screen.
#include "frontend/Fading.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

float Fading::BeginFade(int direction) {
    fadeDir = direction;
    return fadeSpeed;
}

void Fading::OnDraw() {
    alpha += static_cast<float>(fadeDir) * fadeSpeed * Time::frameTime();
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (Overlay* overlay = GetComponent<Overlay>().get()) {
        overlay->tint.a = alpha;  // the tint's colour stays as the scene set it
        overlay->texture = fadeOutTexture;
        overlay->depth = drawDept;
    }
}

}  // namespace jc
