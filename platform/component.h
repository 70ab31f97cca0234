// Components hang on scene objects and give them behaviour. The engine calls a component's
// steps: creation (when its object is created or copied, and active), start (before its first
// per-frame step), the per-frame step (only while object and component are enabled), the
// drawing pass, and a notice after a scene load for components that survived it.
//
// Game classes derive from Behaviour<Self>, which makes them copyable with their templates and
// tells the engine which steps they use, so data-only components cost nothing per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/handle.h"
#include "platform/routine.h"

namespace jc {

class SceneObject;
class Engine;

namespace hooks {
enum : unsigned { Create = 1, Start = 2, Frame = 4, Draw = 8, SceneLoaded = 16 };
}

class Component : public Tracked {
  public:
    ~Component() override;

    // The steps. Override the ones a class needs.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnDraw() {}
    virtual void OnSceneLoaded() {}

    // The owning object; valid for the component's whole life.
    SceneObject& object() const { return *owner_; }
    Ref<SceneObject> gameObject() const;
    template <class T>
    Ref<T> GetComponent() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled, on an active object of the scene (not a template).
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait, then from the frame loop.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    std::uint64_t serial() const { return serial_; }

    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

  protected:
    Component() = default;
    // A copy carries the fields and the enabled flag, never the engine's bookkeeping.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class Engine;
    friend class SceneObject;
    template <class, class>
    friend class Behaviour;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual unsigned Hooks() const = 0;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    std::uint64_t serial_ = 0;
    int routines_ = 0;  // live routines this component started
    std::size_t frameIndex_ = kNotListed;
    std::size_t drawIndex_ = kNotListed;
    std::size_t startIndex_ = kNotListed;
    std::size_t hitIndex_ = kNotListed;  // in the hit test's list, when a box hit area
};

template <class Derived, class Base = Component>
class Behaviour : public Base {
    static_assert(std::is_base_of_v<Component, Base>);

  protected:
    using Base::Base;

  private:
    std::unique_ptr<Component> Clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A step is in use when Derived (or a class between it and Component) overrides it.
    unsigned Hooks() const final {
        unsigned h = 0;
        if (!std::is_same_v<decltype(&Derived::OnCreate), void (Component::*)()>)
            h |= hooks::Create;
        if (!std::is_same_v<decltype(&Derived::OnStart), void (Component::*)()>) h |= hooks::Start;
        if (!std::is_same_v<decltype(&Derived::OnFrame), void (Component::*)()>) h |= hooks::Frame;
        if (!std::is_same_v<decltype(&Derived::OnDraw), void (Component::*)()>) h |= hooks::Draw;
        if (!std::is_same_v<decltype(&Derived::OnSceneLoaded), void (Component::*)()>)
            h |= hooks::SceneLoaded;
        return h;
    }
};

}  // namespace jc
