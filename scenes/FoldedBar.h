// The home drawer's bar, hidden while the drawer is folded. Folded, the bar keeps a fifth of its
// length (its slider's rest), and that stub would peek out between the drawer's two round ends
// as a few pixels of trim; a folded drawer shows no bar at all, and the bar shows again from the
// first frame it grows.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class SceneObject;

class FoldedBar : public Behaviour<FoldedBar> {
  public:
    Ref<SceneObject> bar;  // the stretched object; its local x scale is the bar's length
    float folded = 0.2f;   // the bar's scale when the drawer is folded

    void OnStart() override { Follow(); }
    void OnFrame() override { Follow(); }

  private:
    void Follow();
};

}  // namespace jc
