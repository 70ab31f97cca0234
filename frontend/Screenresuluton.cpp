// The fitter. The reference is 1.7791667, the height over the width of a 480 x 854 screen.
#include "frontend/Screenresuluton.h"

#include <cmath>

#include "platform/engine.h"

namespace jc {

float Screenresuluton::Correction(int width, int height) {
    float d = static_cast<float>(height) / static_cast<float>(width) - 1.7791667f;
    if (std::fabs(d) > 0.4f)
        d *= 1.08f;
    else if (std::fabs(d) > 0.1f)
        d *= 0.95f;
    return d;
}

void Screenresuluton::OnCreate() {
    if (Screen::width() <= 0) return;  // no screen yet: nothing to fit to
    cube->localScale.x -= Correction(Screen::width(), Screen::height());
}

}  // namespace jc
