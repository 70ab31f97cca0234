// Screen-to-world conversion of the main camera.
#include "platform/camera.h"

#include <algorithm>

#include "platform/engine.h"

namespace jc {

// Maps pixels to world units and back with one scale for both axes, flipping y between the two.
float Camera::UnitsPerPixel() const {
    const float w = static_cast<float>(std::max(screenWidth, 1));
    const float h = static_cast<float>(std::max(screenHeight, 1));
    // The larger ratio keeps both view dimensions visible: 1440x1280 pixels give max(0.01, 0.005)
    // = 0.01, so 14.4 units show across.
    return std::max(viewHeight / h, viewWidth / w);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    const float u = UnitsPerPixel();
    return {center.x + (pixel.x - screenWidth * 0.5f) * u,
            center.y - (pixel.y - screenHeight * 0.5f) * u};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const float u = UnitsPerPixel();
    return {(world.x - center.x) / u + screenWidth * 0.5f,
            screenHeight * 0.5f - (world.y - center.y) / u};
}

Camera& Camera::Main() {
    return Engine::current().camera();
}

}  // namespace jc
