// The backend's notice line (Backend::ShowNotice), laid on top of a frame's draw list: a dark
// strip across the top of the view with the line on it in the game's font, so it reads on any
// scene and never covers the board.
#pragma once

#include <string_view>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"

namespace jc {

// Appends the strip and the line to `items`; the items name `text`, which must outlive them.
void AddNoticeItems(std::string_view text, const Camera& camera, std::vector<DrawItem>& items);

}  // namespace jc
