// One level button: an open level shows its stars and its number within its world; a locked
// one shows the locked picture, no star and no number, and cannot be tapped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "progress/Player.h"

namespace jc {

class level final : public Behaviour<level> {
  public:
    // The level's record, shared with the level table; an empty one until the layout sets it.
    PlayerRef map = std::make_shared<Player>();
    Ref<SceneObject> star;  // the star picture; a copy takes its own child of that name
    std::vector<std::string> mapsprite;     // [1] the locked look
    std::array<std::string, 4> starSprite;  // for 0, 1, 2 and 3 stars
    int lvshow = 0;                         // the number shown

    // The layout sets `map` on the template before it copies it, so the copy's creation step
    // sees the real record.
    void OnCreate() override;
};

}  // namespace jc
