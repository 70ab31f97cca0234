// Hierarchy, activation and transforms of scene objects.
#include "platform/scene_object.h"

#include <cassert>

#include "platform/engine.h"

namespace jc {

// Answers questions about a scene object by walking its parent links afresh on each call, so a
// change to an ancestor counts at once. Activity needs the whole chain active, while one pending
// destroy anywhere in it is enough to doom the object. World placement is composed from the
// ancestors' local values, and setting a world position goes back through the parent's inverse.
Vec2 WorldTransform::Inverse(Vec2 p) const {
    const float det = a * d - b * c;
    // A scale of 0 on either axis flattens the map, so no inverse exists and the division below
    // must not run.
    if (det == 0) return {0, 0};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

bool SceneObject::goingAtFrameEnd() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroyPending_) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    // Stored before the hierarchy check below, which reads this same flag.
    active_ = active;
    // Creation steps of components that were made inside an inactive branch run when shown.
    if (active && !template_ && engine_ && activeInHierarchy()) engine_->RunCreatesInTree(*this);
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= childCount()) return {};
    return Ref<SceneObject>(children_[static_cast<std::size_t>(index)]);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* c : children_)
        if (c->name_ == name) return Ref<SceneObject>(c);
    return {};
}

Ref<SceneObject> SceneObject::root() const {
    const SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return Ref<SceneObject>(const_cast<SceneObject*>(o));
}

bool SceneObject::isPersistent() const {
    const SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->persistent_;
}

WorldTransform SceneObject::worldTransform() const {
    // Depth of a board is two or three levels; walking the chain is cheaper than caching.
    const SceneObject* chain[32];
    int n = 0;
    for (const SceneObject* o = this; o && n < 32; o = o->parent_)
        chain[n++] = o;
    WorldTransform w;
    while (n > 0) {
        // The chain was filled child first, so taking it from the end places ancestors before
        // their children.
        const SceneObject& o = *chain[--n];
        w = w.Place(o.localPosition, o.localScale, o.localRotation);
    }
    return w;
}

Vec3 SceneObject::position() const {
    const WorldTransform w = worldTransform();
    return {w.tx, w.ty, w.z};
}

void SceneObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const WorldTransform p = parent_->worldTransform();
    // With an unrotated parent at x 10 and scale 2, world x 14 becomes local (14 - 10) * 2 / 4 =
    // 2.
    const Vec2 local = p.Inverse(world.xy());
    const float z = p.scaleZ != 0 ? (world.z - p.z) / p.scaleZ : 0;
    localPosition = {local.x, local.y, z};
}

void SceneObject::AdoptComponent(std::unique_ptr<Component> component) {
    assert(engine_ && "component added to an object the engine did not make");
    Component& c = *component;
    c.owner_ = this;
    // typeid sees the object's actual class, so a base class's bit is not set for it.
    componentKinds_ |= ComponentKind::Of(typeid(c)).bit;
    components_.push_back(std::move(component));
    engine_->RegisterComponent(c);
}

}  // namespace jc
