// Screen-to-world conversion of the main camera.
#include "platform/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace jc {

// Maps between screen pixels and world units with one scale for both axes, which the other
// conversions build on. The larger of the two ratios wins, so the whole view fits: 720x1280 and
// 1080x1280 both give 0.01, the wider one showing 10.8 units across. A screen side of 0 counts as
// 1, which avoids a division by zero.
float Camera::UnitsPerPixel() const {
    const float w = static_cast<float>(std::max(screenWidth, 1));
    const float h = static_cast<float>(std::max(screenHeight, 1));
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

// On a 1080x1280 screen the default view is 720x1280 at x 180, y 0. The corner is worked out from
// the rounded size.
PixelBox Camera::ViewBox() const {
    const float ppu = 1.0f / UnitsPerPixel();
    const Vec2 c = WorldToScreen(center);
    const int vw = static_cast<int>(std::lround(viewWidth * ppu));
    const int vh = static_cast<int>(std::lround(viewHeight * ppu));
    return {static_cast<int>(std::lround(c.x - vw / 2.0f)),
            static_cast<int>(std::lround(c.y - vh / 2.0f)), vw, vh};
}

int RasterSize(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

PixelBox SpriteBox(Vec2 centre, float width, float height) {
    return {static_cast<int>(std::lround(centre.x - width / 2)),
            static_cast<int>(std::lround(centre.y - height / 2)),
            std::max(1, static_cast<int>(std::lround(width))),
            std::max(1, static_cast<int>(std::lround(height)))};
}

Camera& Camera::Main() {
    return Engine::current().camera();
}

}  // namespace jc
