// A home menu button that opens a panel over the menu ("?" opens How to play, the star
// Records). Like the menu's buttons it acts when a press that began on it ends on it.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class HomePanel;

class PanelOpener final : public Behaviour<PanelOpener> {
  public:
    Ref<HomePanel> panel;

    void OnFrame() override;

  private:
    bool pressedHere_ = false;  // this press began on the button
};

}  // namespace jc
