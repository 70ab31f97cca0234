// The one orthographic camera. It shows at least viewWidth x viewHeight world units around its
// centre and fits other screen shapes by showing more, never by cropping. Screen pixels have
// their origin at the top left with y down; world y points up.
#pragma once

#include "platform/math.h"

namespace jc {

// A box on the screen in whole pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct Camera {
    Vec2 center{0, 0};
    float viewHeight = 12.8f;
    float viewWidth = 7.2f;
    int screenWidth = 720;
    int screenHeight = 1280;

    // World units per screen pixel.
    float UnitsPerPixel() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The view on the screen, centred, in whole pixels: where every backend draws the scene.
    PixelBox ViewBox() const;

    static Camera& Main();
};

// Pixels a picture is rasterised at for a size drawn: whole, at least one. Art at rest is
// rasterised at the size it rests at, so it is copied pixel for pixel.
int RasterSize(float pixels);
// A sprite of `width` × `height` pixels about the screen point `centre`, in whole pixels (at
// least one each way).
PixelBox SpriteBox(Vec2 centre, float width, float height);

}  // namespace jc
