// The pictures of the five scenes and how far ahead of a player each screen looks, for a window
// that makes them in the background (platform/picture_plan.h). Sizes are the ones the builders
// give, through the same parents' scales; a picture the plan misses is still drawn, only made
// when it is first needed.
#pragma once

#include "platform/picture_plan.h"

namespace jc {

class ScenePicturePlan final : public PicturePlan {
  public:
    std::vector<PlannedPicture> Opening(std::string_view scene, bool built) const override;
    std::vector<PlannedPicture> Later(std::string_view scene) const override;
    std::vector<PlannedPicture> Ahead(std::string_view scene) const override;
};

}  // namespace jc
