// The home screen's own duties: the banner goes away when the menu opens, and the back key ends
// the game.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace jc {

class Home final : public Behaviour<Home> {
  public:
    // Set in the scene; the code does not use them.
    Ref<SceneObject> HomeScreen;
    Ref<SceneObject> Help;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace jc
