// The backend's notice line (Backend::ShowNotice), laid on top of a frame's draw list: a dark
// strip at the top of the view with the line on it in the game's font, so it reads on any
// scene and never covers the board. The strip keeps between the top corners, where the world
// and level screens have their back button and the home menu its Records star, so a notice
// hides no button; it takes no taps either, so whatever lies under it stays a tap away.
#pragma once

#include <string_view>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"

namespace jc {

// The strip's size in world units, centred on the view's top edge.
inline constexpr Vec2 kNoticeStrip{4.4f, 0.52f};

// Appends the strip and the line to `items`; the items name `text`, which must outlive them.
void AddNoticeItems(std::string_view text, const Camera& camera, std::vector<DrawItem>& items);

}  // namespace jc
