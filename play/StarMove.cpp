// The flying star has no parent, so its local position is its world position. It glides at
// 6 units a second across and 8 down, snapping on within 0.15.
#include "play/StarMove.h"

#include <cmath>

#include "clearing/Jewel.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"

namespace jc {

namespace {
constexpr float kSnap = 0.15f;
constexpr float kSpeedX = 6;
constexpr float kSpeedY = 8;

// The first animator on the object's children, or none.
Ref<Animator> ChildAnimator(const SceneObject& o) {
    for (int i = 0; i < o.childCount(); ++i)
        if (Ref<Animator> a = o.Child(i)->GetComponent<Animator>()) return a;
    return {};
}
}  // namespace

Routine StarMove::Arrive() {
    co_await WaitSeconds{0.74f};
    co_await WaitSeconds{1.5f};
    if (Ref<SceneObject> mark = Find("StarWin(Clone)"))
        if (Ref<Animator> shine = ChildAnimator(*mark)) shine->SetEnabled(true);
    Destroy(gameObject());
}

void StarMove::OnFrame() {
    if (const Jewel* star = MapLoader::starwin.get()) {
        const Vec3 at = star->object().position();
        X = at.x;
        Y = at.y;
    }
    const Vec3& p = object().localPosition;
    if (X != -1 && X != p.x) MoveToX(X);
    if (Y != -1 && Y != p.y) MoveToY(Y);
}

void StarMove::MoveToX(float x) {
    Vec3& p = object().localPosition;
    if (std::fabs(x - p.x) > kSnap) {
        p.x += (x < p.x ? -kSpeedX : kSpeedX) * Time::smoothFrameTime();
        return;
    }
    p.x = x;
    X = -1;
}

void StarMove::MoveToY(float y) {
    Vec3& p = object().localPosition;
    if (std::fabs(y - p.y) > kSnap) {
        p.y += (y < p.y ? -kSpeedY : kSpeedY) * Time::smoothFrameTime();
        return;
    }
    p.y = y;
    Y = -1;
}

}  // namespace jc
