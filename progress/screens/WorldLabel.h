// A world's name beside its button on the world screen. The name shows for a locked world too,
// so a player sees what lies ahead, but dimmed: the lock mark the level table's loader leaves
// shown says which worlds are still closed.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/presentation.h"
#include "platform/scene_object.h"

namespace jc {

class WorldLabel final : public Behaviour<WorldLabel> {
  public:
    Ref<SceneObject> lock;        // the world button's lock mark
    std::vector<Ref<Text>> text;  // the words of the name
    float dimmed = 0.45f;         // their opacity while the world is locked

    // Made after the level table's loader, whose creation step sets the lock marks: the name
    // has its look before the screen's first picture.
    void OnCreate() override;
};

}  // namespace jc
