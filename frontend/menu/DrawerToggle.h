// The home menu's drawer handle: a tap on it runs the menu's drawer routine and flips the
// drawer's state, so the side buttons (music, sound, help) slide out or fold back behind it.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class Menumove;

class DrawerToggle final : public Behaviour<DrawerToggle> {
  public:
    Ref<Menumove> menu;

    void OnFrame() override;
    void Toggle();

  private:
    bool pressedHere_ = false;  // this press began on the handle
};

}  // namespace jc
