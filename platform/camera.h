// The one orthographic camera. It shows at least viewWidth x viewHeight world units around its
// centre and fits other screen shapes by showing more, never by cropping. Screen pixels have
// their origin at the top left with y down; world y points up.
#pragma once

#include "platform/math.h"

namespace jc {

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

    static Camera& Main();
};

}  // namespace jc
