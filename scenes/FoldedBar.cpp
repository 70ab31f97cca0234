// On the bar's picture, made after the bar's slider, so it sees this frame's length.
#include "scenes/FoldedBar.h"

#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

void FoldedBar::Follow() {
    const SceneObject* b = bar.get();
    if (!b) return;
    // A hair above the rest: the slider snaps onto it exactly.
    const bool shown = b->localScale.x > folded + 0.01f;
    if (Ref<Sprite> s = GetComponent<Sprite>(); s && s->enabled() != shown) s->SetEnabled(shown);
}

}  // namespace jc
