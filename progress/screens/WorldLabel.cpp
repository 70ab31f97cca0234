// Dimming a locked world's name.
#include "progress/screens/WorldLabel.h"

namespace jc {

void WorldLabel::OnCreate() {
    const SceneObject* mark = lock.get();
    if (!mark || !mark->activeSelf()) return;
    for (const Ref<Text>& t : text)
        if (Text* words = t.get()) words->color.a *= dimmed;
}

}  // namespace jc
