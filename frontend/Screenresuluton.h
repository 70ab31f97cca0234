// The aspect-ratio fitter: a scene's background is made narrower on a screen taller than the
// 720 x 1280 shape the scenes are laid out for, and wider on a wider one.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace jc {

class Screenresuluton final : public Behaviour<Screenresuluton> {
  public:
    Ref<SceneObject> cube;  // the object whose horizontal scale is fitted

    void OnCreate() override;

    // How much the horizontal scale changes for a screen of this size in pixels (subtracted).
    static float Correction(int width, int height);
};

}  // namespace jc
