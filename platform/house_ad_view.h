// The house ads' pictures, laid on top of a frame's draw list, so they are drawn above every
// scene: the banner strip, and over everything the dimmed view with the card and its close
// button.
#pragma once

#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/house_ads.h"

namespace jc {

// Appends what shows now to `items` (which the canvas draws in order, back to front). Nothing
// when no ad shows. The items name the SDK's art, so they live as long as it does.
void AddHouseAdItems(const HouseAdsSdk& ads, const Camera& camera, std::vector<DrawItem>& items);

}  // namespace jc
