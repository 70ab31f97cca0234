// A scene object: a name, an active flag, a place in a hierarchy, a local transform and its
// components. Objects are made, copied and destroyed only through the engine (engine.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

// The placement of an object in the world: a 2D affine map plus a depth.
struct WorldTransform {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + c y + tx ; y' = b x + d y + ty
    float tx = 0, ty = 0;
    float z = 0, scaleZ = 1;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 Inverse(Vec2 p) const;
    // The placement of a child with these local values (rotation in degrees about z) under
    // this one. The scene's transforms and the draw list's animated ones both come from here.
    WorldTransform Place(Vec3 position, Vec3 scale, float degrees) const;
};

inline WorldTransform WorldTransform::Place(Vec3 position, Vec3 scale, float degrees) const {
    // Nearly nothing on a board is turned; skip the trigonometry for what is not.
    constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
    const float r = degrees * kDegToRad;
    const float cs = degrees == 0 ? 1.0f : std::cos(r), sn = degrees == 0 ? 0.0f : std::sin(r);
    const float la = cs * scale.x, lb = sn * scale.x;
    const float lc = -sn * scale.y, ld = cs * scale.y;
    WorldTransform w;
    w.a = a * la + c * lb;
    w.b = b * la + d * lb;
    w.c = a * lc + c * ld;
    w.d = b * lc + d * ld;
    const Vec2 t = Apply(position.xy());
    w.tx = t.x;
    w.ty = t.y;
    w.z = z + scaleZ * position.z;
    w.scaleZ = scaleZ * scale.z;
    return w;
}

// A component class as one bit of a 64-bit filter, from its type's hash: two classes may share
// a bit, but an object without the bit of a class holds no component of that class.
struct ComponentKind {
    std::uint64_t bit = 0;
    static ComponentKind Of(const std::type_info& type) {
        return {std::uint64_t{1} << (type.hash_code() % 64)};
    }
};

class SceneObject final : public Tracked {
  public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Showing an object runs the creation steps it has not had yet (an object made inactive
    // gets them when first shown).
    void SetActive(bool active);

    Ref<SceneObject> parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<SceneObject> Child(int index) const;
    // The first direct child with this name.
    Ref<SceneObject> FindChild(std::string_view name) const;
    // Each direct child in order, for a walk over many that keeps none: no handle is made.
    template <class F>
    void ForEachChild(F&& visit) const {
        for (const SceneObject* c : children_)
            visit(*c);
    }
    Ref<SceneObject> root() const;

    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise

    WorldTransform worldTransform() const;
    Vec3 position() const;
    void SetPosition(Vec3 world);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
        return {};
    }
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& componentAt(int i) const { return *components_[static_cast<std::size_t>(i)]; }
    // False when no component of exactly that class is on the object; true when one may be. A
    // walk that looks for one class among many objects passes most of them by on this alone.
    bool MayHoldComponent(ComponentKind kind) const { return (componentKinds_ & kind.bit) != 0; }

    bool isTemplate() const { return template_; }
    bool isPersistent() const;
    bool isDestroyPending() const { return destroyPending_; }
    std::uint64_t serial() const { return serial_; }

  private:
    friend class Engine;
    friend class Component;
    SceneObject() = default;
    void AdoptComponent(std::unique_ptr<Component> component);
    // Destroyed in this frame, itself or through a parent.
    bool goingAtFrameEnd() const;

    Engine* engine_ = nullptr;
    std::string name_;
    bool active_ = true;
    bool template_ = false;
    bool persistent_ = false;  // meaningful on a root
    bool destroyPending_ = false;
    bool freed_ = false;
    std::uint64_t serial_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentKinds_ = 0;  // the kinds of components_, OR-ed
};

template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AdoptComponent(std::move(component));
    return ref;
}

}  // namespace jc
