// A button's press animation, turned on by a tap just before the scene changes: the button shows
// its pressed picture, or, drawn without one, sinks a little.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace jc {

class PressEffect final : public Behaviour<PressEffect> {
  public:
    std::string pressed;  // the pressed picture; empty: the button shrinks instead
    float shrink = 0.9f;

    void TurnOn();

  private:
    bool on_ = false;  // a second tap during the wait must not shrink it again
};

// Turns on the press animation of `button`, when it has one.
void TurnOnPressEffect(const Ref<SceneObject>& button);

}  // namespace jc
