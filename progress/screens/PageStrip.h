// What the world screen and the level screen share: a strip of pages that turns its page only on
// arrival, a row of page dots, and a release that is a tap only when its press never became a drag.
#pragma once

#include <array>
#include <span>
#include <string>

#include "frontend/Slider.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

namespace jc {

// Follows one step of a page strip. Each move records its direction in `left`; on the snap the
// page goes one on, while below `upperLimit`, after a move left, and one back, while above 0,
// after a move right. Returns true on the snap, when the strip's target goes back to idle.
bool FollowPageStep(SlideStep step, bool& left, int& page, int upperLimit);

// Gives every dot picture 0 (another page), then dot `index` picture 1 (this page).
void ShowPageDot(std::span<const Ref<SceneObject>> dots, const std::array<std::string, 2>& pictures,
                 int index);

// The pointer in screen pixels, as a drag reference.
Vec3 PointerReference();

// A paged screen's press and release. A press starts a hold that is not yet a drag, with the
// drag reference at the pointer; a release ends the hold and, unless the press became a drag,
// gives the front-most object under the pointer. Anything else gives none.
Ref<SceneObject> TappedOnRelease(bool& isHold, bool& isMove, Vec3& reference);

}  // namespace jc
