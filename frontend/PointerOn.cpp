/*
 * Hit-tests the world point under the pointer, afresh on each call.
 */
#include "frontend/PointerOn.h"

#include "platform/engine.h"

namespace jc {

bool PointerOn(const SceneObject& object) {
    Engine& engine = Engine::current();
    const Ref<SceneObject> hit =
        engine.HitTest(engine.camera().ScreenToWorld(Input::PointerPosition()));
    // Compared by identity: a miss is null and matches no object.
    return hit.get() == &object;
}

}  // namespace jc
