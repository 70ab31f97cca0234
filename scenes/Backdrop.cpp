// Following the background, and scaling up to the camera's whole view.
#include "scenes/Backdrop.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

void Backdrop::OnCreate() {
    own_ = GetComponent<Sprite>();  // a copy's own, not the original's
}

void Backdrop::Follow() {
    // A builder's call can come before OnCreate has run, so the sprite is looked up here as well.
    if (!own_) own_ = GetComponent<Sprite>();
    Sprite* own = own_.get();
    const Sprite* background = of.get();
    if (!own) return;
    const std::string wanted =
        background && !background->sprite.empty() ? background->sprite + suffix : std::string();
    if (own->sprite != wanted) own->sprite = wanted;
    const Camera& camera = Camera::Main();
    const float units = camera.UnitsPerPixel();
    const float shownWidth = units * static_cast<float>(camera.screenWidth);
    const float shownHeight = units * static_cast<float>(camera.screenHeight);
    // The larger ratio wins so that both sides are covered, and 1 is the floor: a screen showing
    // 30 x 12 units gives 30 / 22.8 = 1.32 against 12 / 16.8 = 0.71, so the scale is 1.32.
    const float scale = std::max({1.0f, shownWidth / size.x, shownHeight / size.y});
    Vec3& s = object().localScale;
    if (s.x != scale || s.y != scale) s = {scale, scale, 1};
}

}  // namespace jc
