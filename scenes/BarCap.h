// A round end of the time or score bar. The bar is one strip stretched along x from its left
// end, which would stretch a round end too; each cap stays round and keeps to its end of the
// strip instead, and both hide while the bar is empty, or all but: a clock run out shows the
// length of its last frame, and a round dot there would read as time left.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class SceneObject;

class BarCap : public Behaviour<BarCap> {
  public:
    Ref<SceneObject> bar;  // the stretched object; its local x scale is the bar's length
    float length = 1;      // the strip's length at scale 1, in the bar's local units
    float along = 1;       // 0 at the strip's left end, 1 at its moving right end

    void OnFrame() override;
};

}  // namespace jc
