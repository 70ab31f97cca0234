// The press animation.
#include "frontend/PressEffect.h"

#include "platform/presentation.h"

namespace jc {

void PressEffect::TurnOn() {
    if (on_) return;
    on_ = true;
    if (!pressed.empty()) {
        if (Sprite* s = GetComponent<Sprite>().get()) s->sprite = pressed;
        return;
    }
    // Multiplies the current scale, so 1.0 becomes 0.9 and a repeat would give 0.81; on_ is never
    // cleared here, so it happens once per object.
    object().localScale = object().localScale * shrink;
}

void TurnOnPressEffect(const Ref<SceneObject>& button) {
    if (SceneObject* o = button.get())
        if (PressEffect* p = o->GetComponent<PressEffect>().get()) p->TurnOn();
}

}  // namespace jc
