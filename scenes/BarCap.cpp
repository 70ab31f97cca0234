// The caps follow the bar in world units; they have no parent.
#include "scenes/BarCap.h"

#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

void BarCap::OnFrame() {
    const SceneObject* b = bar.get();
    if (!b) return;
    // Below a fiftieth of a second of clock, or four classic points.
    constexpr float kEmpty = 0.02f;
    const bool empty = b->localScale.x < kEmpty;
    if (Ref<Sprite> s = GetComponent<Sprite>()) s->SetEnabled(!empty);
    if (empty) return;
    const Vec2 end = b->worldTransform().Apply({length * along, 0});
    Vec3& p = object().localPosition;
    p.x = end.x;
    p.y = end.y;
}

}  // namespace jc
