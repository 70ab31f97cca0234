// Component bookkeeping that needs the engine.
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace jc {

// Links a component to its owner and, through it, to the engine. The routine calls pass the
// component itself along and use owner_ unchecked, so it must hang on an object before they are
// made.
Component::~Component() = default;

Ref<SceneObject> Component::gameObject() const {
    return Ref<SceneObject>(owner_);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->isTemplate() && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return owner_->engine_->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    owner_->engine_->StopRoutine(*this, id);
}

void Component::StopAllRoutines() {
    owner_->engine_->StopRoutines(*this);
}

}  // namespace jc
