// The engine: the objects of the running scene, their steps and routines, the scenes by name,
// time, input, the camera and the services (store, text assets, audio, random, ads).
//
// One frame, in this order (RunFrame is written as this checklist):
//   1. input snapshot and the clock of the frame
//   2. start steps of components that have not started (objects made in a frame start in the next)
//   3. per-frame steps, in creation order
//   4. routines whose wait is over resume, in the order they were started
//   5. end of frame: pending destroys take effect, then a requested scene load is served
//      (everything goes but the persistent objects; the new scene is built and its creation
//      steps run)
//   6. draw: the drawing pass of components, then the backend shows the frame
//
// A destroyed object stays whole and readable until step 5 of the frame in which it goes; from
// then on every handle to it tests empty. Find passes over it from the moment it is destroyed.
// A step or routine that throws stops where it threw and the frame goes on for everything else.
// The log says so: E300 once per component class and kind of step, E301 once per routine's
// class and fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/store.h"
#include "platform/time.h"

namespace jc {

struct EngineConfig {
    std::uint64_t seed = 1;
    std::filesystem::path assetsRoot;
};

// The scheduler's record of one started routine.
struct RoutineSlot {
    enum class Wait : std::uint8_t { None, Frame, Seconds };
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineId id = 0;
    Wait wait = Wait::None;
    double due = 0;
    std::int64_t waitFrame = 0;
    bool running = false;
    bool finished = false;
    bool killed = false;
};

class Engine {
  public:
    Engine(Backend& backend, KeyValueStore& store, AdsSdk& ads, EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull() { return current_; }

    // --- scenes
    using SceneBuilder = std::function<void()>;
    void RegisterScene(std::string name, SceneBuilder build);
    bool hasScene(std::string_view name) const;
    // Served at the end of this frame; the rest of the caller's handler still runs.
    void LoadScene(std::string_view name);
    // Builds the first scene at once, before the first frame runs; never from inside a frame.
    void LoadFirstScene(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    // Scenes built so far, the first one included (a restart of the same scene counts too).
    std::uint64_t scenesBuilt() const { return scenesBuilt_; }

    // --- objects
    Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});
    // A prototype outside the scene: never stepped, found, hit or drawn; copied by Instantiate.
    Ref<SceneObject> CreateTemplate(std::string name, Ref<SceneObject> parent = {});
    // Deep copy named "<name>(Clone)", with the original's state of this moment; its creation
    // steps run before this returns. Under `parent` it keeps the original's local values.
    Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
    Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 worldPosition,
                                 Ref<SceneObject> parent = {});
    void Destroy(Ref<SceneObject> object, float delay = 0);
    void DontDestroyOnLoad(Ref<SceneObject> object);
    // The first active scene object of that name, in creation order. Objects destroyed in
    // this frame (or under one that is) are passed over: they are readable, but gone.
    Ref<SceneObject> Find(std::string_view name) const;
    // The front-most active object whose enabled box hit area holds the point: lowest world
    // depth (nearest the camera), among equals the one created last.
    Ref<SceneObject> HitTest(Vec2 world) const;
    // Every live scene object (not templates), in creation order.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;
    std::size_t objectCount() const;

    // --- the frame loop
    void RunFrame();
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_ || backend_.closeRequested(); }

    // --- routines (through Component::StartRoutine)
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, RoutineId id);
    void StopRoutines(Component& owner);
    std::size_t routineCount() const;
    void BeginWait(RoutineSlot& slot, float seconds);
    void BeginFrameWait(RoutineSlot& slot);

    // --- services
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    const InputFrame& input() const { return input_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    RandomGenerator& random() { return random_; }
    KeyValueStore& store() { return store_; }
    const TextAssets& assets() const { return assets_; }
    AudioOutput& audio() { return backend_.audio(); }
    AdsSdk& ads() { return ads_; }
    Backend& backend() { return backend_; }

  private:
    friend class SceneObject;

    SceneObject& NewObject(std::string name, SceneObject* parent, bool isTemplate);
    void RegisterComponent(Component& component);
    void RunCreate(Component& component);
    void RunCreatesInTree(SceneObject& object);
    void FinishCreation(const std::vector<Component*>& created);
    SceneObject& CloneTree(const SceneObject& source, SceneObject* parent);

    void BeginFrame();
    void RunStartSteps();
    void RunFrameSteps();
    void ResumeRoutines();
    void ApplyDestroys();
    void ServeSceneLoad();
    void Draw();

    void BuildScene(const std::string& name);
    void FreeObject(SceneObject& object);
    void FreeComponent(Component& component);
    void CompactLists();
    void Resume(RoutineSlot& slot);
    void KillSlot(RoutineSlot& slot);

    Backend& backend_;
    KeyValueStore& store_;
    AdsSdk& ads_;
    TextAssets assets_;
    HandleTable handles_;
    RandomGenerator random_;
    TimeState time_;
    InputFrame input_;
    Camera camera_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order, templates included
    std::vector<Component*> startQueue_;                 // created, waiting for their start step
    std::vector<Component*> frameList_;                  // components with a per-frame step
    std::vector<Component*> drawList_;                   // components with a drawing pass
    std::vector<Component*> hitList_;  // the box hit areas of the scene, the hit test's only walk
    std::vector<Component*>* creationSink_ =
        nullptr;  // collects creation steps while copying or building
    std::vector<std::unique_ptr<RoutineSlot>> routines_;  // start order
    RoutineId nextRoutineId_ = 1;

    std::vector<SceneObject*> destroyQueue_;
    struct TimedDestroy {
        Ref<SceneObject> object;
        double due;
        std::int64_t requestFrame;
    };
    std::vector<TimedDestroy> timedDestroys_;
    bool listsDirty_ = false;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    std::uint64_t scenesBuilt_ = 0;
    std::uint64_t nextSerial_ = 1;
    bool inFrame_ = false;
    bool quit_ = false;

    static inline Engine* current_ = nullptr;
};

// The calls game code makes, on the running engine.
Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 worldPosition,
                             Ref<SceneObject> parent = {});
void Destroy(Ref<SceneObject> object, float delay = 0);
void DontDestroyOnLoad(Ref<SceneObject> object);
void LoadScene(std::string_view name);

}  // namespace jc
