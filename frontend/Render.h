// A switch for a scene animation: it sets the animator's "state" that the scene's animation
// reads.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/presentation.h"

namespace jc {

class Render final : public Behaviour<Render> {
  public:
    Ref<Animator> Anim;  // taken from the object when it is created

    void OnCreate() override { Anim = GetComponent<Animator>(); }
    void defautanimationstate(int state);
};

}  // namespace jc
