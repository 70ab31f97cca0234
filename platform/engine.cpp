// The engine core: object lifetime, the step lists, the routine scheduler and scene loads.
// The one tricky idea: nothing is freed during steps 2 to 4. Destroy only posts; step 5 frees,
// retires the handles and compacts the lists, so the loops over them never see a hole they
// did not expect and a handle never reaches freed memory.
#include "platform/engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "platform/log.h"
#include "platform/presentation.h"

namespace jc {

namespace {

constexpr double kWaitTolerance = 1e-6;  // absorbs the rounding of summed frame times

std::string TypeName(const Component& c) {
    int status = 0;
    const char* mangled = typeid(c).name();
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return out;
}

// Runs one step of a component; a fault stops that step only. A step that faults every frame
// would flood the log, so each kind of step of each component class is reported once a run.
template <class F>
void Guarded(Component& c, const char* step, F&& f) {
    const auto report = [&c, step](std::string_view what) {
        const std::string where = TypeName(c) + "::" + step;
        Log::Once(LogCode::StepFault, where,
                  where + " on '" + c.object().name() + "' stopped: " + std::string(what));
    };
    try {
        f();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("a fault that is not a std::exception");
    }
}

template <class T>
void NullOut(std::vector<T*>& list, std::size_t& index) {
    if (index != Component::kNotListed && index < list.size()) list[index] = nullptr;
    index = Component::kNotListed;
}

}  // namespace

Engine::Engine(Backend& backend, KeyValueStore& store, AdsSdk& ads, EngineConfig config)
    : backend_(backend),
      store_(store),
      ads_(ads),
      assets_(std::move(config.assetsRoot)),
      random_(config.seed) {
    assert(!current_ && "only one engine runs at a time");
    current_ = this;
    const ScreenSize s = backend_.screenSize();
    camera_.screenWidth = s.width;
    camera_.screenHeight = s.height;
}

Engine::~Engine() {
    for (auto& o : objects_)
        if (!o->freed_ && !o->parent_) FreeObject(*o);
    objects_.clear();
    routines_.clear();
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::current() {
    assert(current_ && "no engine is running");
    return *current_;
}

// ---------------------------------------------------------------------------- the frame

void Engine::RunFrame() {
    assert(!inFrame_ && "RunFrame called from inside a frame; a step or routine runs the loop");
    inFrame_ = true;
    // 1. Input snapshot and the clock of this frame.
    BeginFrame();
    // 2. Start steps of components not yet started.
    RunStartSteps();
    // 3. Per-frame steps, in creation order.
    RunFrameSteps();
    // 4. Routines whose wait is over, in the order they were started.
    ResumeRoutines();
    // 5. End of frame: pending destroys, then a requested scene load.
    ApplyDestroys();
    ServeSceneLoad();
    // 6. Draw.
    Draw();
    inFrame_ = false;
}

void Engine::BeginFrame() {
    const double dt = std::max(0.0, backend_.BeginFrame());
    TimeState& t = time_;
    ++t.frame;
    t.unscaledFrameTime = static_cast<float>(dt);
    t.unscaledNow += dt;
    t.frameTime = static_cast<float>(dt * t.scale);
    t.now += dt * t.scale;
    t.smoothUnscaled = t.frame == 1 ? dt : t.smoothUnscaled + (dt - t.smoothUnscaled) * 0.2;
    t.smoothFrameTime = static_cast<float>(t.smoothUnscaled * t.scale);

    // The screen first: a replayed point is turned into this screen's pixels.
    const ScreenSize s = backend_.screenSize();
    camera_.screenWidth = s.width;
    camera_.screenHeight = s.height;
    input_ = backend_.NextInput(t.frame, camera_);
    ads_.Poll();
}

void Engine::RunStartSteps() {
    const std::size_t n = startQueue_.size();
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = startQueue_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        startQueue_[i] = nullptr;
        c->startIndex_ = Component::kNotListed;
        c->started_ = true;
        any = true;
        if (c->Hooks() & hooks::Start) Guarded(*c, "OnStart", [c] { c->OnStart(); });
    }
    if (any) {
        std::erase(startQueue_, nullptr);
        for (std::size_t i = 0; i < startQueue_.size(); ++i)
            startQueue_[i]->startIndex_ = i;
    }
}

void Engine::RunFrameSteps() {
    // Components made during this step have not started and are skipped.
    const std::size_t n = frameList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->started_ && c->isActiveAndEnabled())
            Guarded(*c, "OnFrame", [c] { c->OnFrame(); });
    }
}

void Engine::ResumeRoutines() {
    // Routines started during this step are appended; their first wait began in this frame,
    // so none of them is due before the next one.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot& s = *routines_[i];
        if (s.finished || s.running || s.waitFrame >= time_.frame) continue;
        if (s.wait == RoutineSlot::Wait::Seconds && time_.now + kWaitTolerance < s.due) continue;
        Resume(s);
    }
}

void Engine::ApplyDestroys() {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
        TimedDestroy& t = timedDestroys_[i];
        SceneObject* o = t.object.get();
        const bool due = t.requestFrame < time_.frame && time_.now + kWaitTolerance >= t.due;
        if (o && !due) {
            ++i;
            continue;
        }
        if (o && !o->destroyPending_) {
            o->destroyPending_ = true;
            destroyQueue_.push_back(o);
        }
        timedDestroys_[i] = std::move(timedDestroys_.back());
        timedDestroys_.pop_back();
    }
    // Freeing a parent takes its children; a child queued on its own may already be gone.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        SceneObject* o = destroyQueue_[i];
        if (!o->freed_) FreeObject(*o);
    }
    destroyQueue_.clear();
    CompactLists();
}

void Engine::ServeSceneLoad() {
    if (!pendingScene_) return;
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    BuildScene(name);
}

void Engine::Draw() {
    for (Component* c : drawList_)
        if (c && c->created_ && c->isActiveAndEnabled())
            Guarded(*c, "OnDraw", [c] { c->OnDraw(); });
    backend_.Present(*this);
}

// ---------------------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder build) {
    scenes_.insert_or_assign(std::move(name), std::move(build));
}

bool Engine::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void Engine::LoadScene(std::string_view name) {
    pendingScene_ = std::string(name);
}

void Engine::LoadFirstScene(std::string_view name) {
    // Building a scene in the middle of the step lists would free objects their loops still
    // hold; a change of scene from game code goes through LoadScene, served at the frame's end.
    assert(!inFrame_ && "LoadFirstScene called from inside a frame; use LoadScene there");
    BuildScene(std::string(name));
}

void Engine::BuildScene(const std::string& name) {
    const auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Write(LogCode::SceneUnknown,
                   "scene '" + name + "' is not registered; staying on '" + sceneName_ + "'");
        return;
    }
    // A key holding the pointer on a button of the old scene lets go of nothing on the new one.
    backend_.keyPointer().Drop();
    // Everything of the old scene goes, but the persistent objects and what hangs under them.
    for (auto& o : objects_)
        if (!o->freed_ && !o->parent_ && !o->persistent_) FreeObject(*o);
    std::erase_if(destroyQueue_, [](SceneObject* o) { return o->freed_; });
    CompactLists();
    sceneName_ = name;
    ++scenesBuilt_;

    // Build first, then run the creation steps, so that a creation step finds every object of
    // its scene.
    const std::uint64_t firstNew = nextSerial_;
    std::vector<Component*> created;
    std::vector<Component*>* outer = creationSink_;
    creationSink_ = &created;
    try {
        it->second();
    } catch (const std::exception& e) {
        Log::Write(LogCode::StepFault, "building scene '" + name + "' stopped: " + e.what());
    }
    creationSink_ = outer;
    FinishCreation(created);

    // Only the objects that came through the load hear of it.
    for (auto& o : objects_) {
        if (o->freed_ || o->serial_ >= firstNew || !o->isPersistent()) continue;
        for (auto& c : o->components_)
            if (c->Hooks() & hooks::SceneLoaded)
                Guarded(*c, "OnSceneLoaded", [&c] { c->OnSceneLoaded(); });
    }
    // An object that destroyed itself on creation (a second copy of a single instance) goes
    // before anything starts it.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        if (!destroyQueue_[i]->freed_) FreeObject(*destroyQueue_[i]);
    destroyQueue_.clear();
    CompactLists();
}

// ---------------------------------------------------------------------------- objects

SceneObject& Engine::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject& o = *owned;
    o.engine_ = this;
    o.name_ = std::move(name);
    o.serial_ = nextSerial_++;
    o.template_ = isTemplate || (parent && parent->template_);
    handles_.Add(o);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    objects_.push_back(std::move(owned));
    return o;
}

Ref<SceneObject> Engine::CreateObject(std::string name, Ref<SceneObject> parent) {
    return Ref<SceneObject>(NewObject(std::move(name), parent.get(), false));
}

Ref<SceneObject> Engine::CreateTemplate(std::string name, Ref<SceneObject> parent) {
    return Ref<SceneObject>(NewObject(std::move(name), parent.get(), true));
}

void Engine::RegisterComponent(Component& c) {
    c.serial_ = nextSerial_++;
    handles_.Add(c);
    if (c.owner_->template_) return;  // a template's components only wait to be copied
    const unsigned h = c.Hooks();
    if (h & hooks::Frame) {
        c.frameIndex_ = frameList_.size();
        frameList_.push_back(&c);
    }
    if (h & hooks::Draw) {
        c.drawIndex_ = drawList_.size();
        drawList_.push_back(&c);
    }
    // Asked once here, so that the hit test never asks a component what it is. (BoxHitArea is
    // final: its exact type is the whole question.)
    if (typeid(c) == typeid(BoxHitArea)) {
        c.hitIndex_ = hitList_.size();
        hitList_.push_back(&c);
    }
    if (creationSink_) {
        creationSink_->push_back(&c);
    } else if (c.owner_->activeInHierarchy()) {
        RunCreate(c);
    }
}

void Engine::RunCreate(Component& c) {
    if (c.created_) return;
    c.created_ = true;
    if (c.Hooks() & (hooks::Start | hooks::Frame)) {
        c.startIndex_ = startQueue_.size();
        startQueue_.push_back(&c);
    } else {
        c.started_ = true;
    }
    if (c.Hooks() & hooks::Create) Guarded(c, "OnCreate", [&c] { c.OnCreate(); });
}

void Engine::RunCreatesInTree(SceneObject& o) {
    if (creationSink_) {
        // Copying or building: the caller runs the creation steps when it is done.
        return;
    }
    if (!o.active_) return;
    // Copy the lists: a creation step may add components or children.
    std::vector<Component*> own;
    for (auto& c : o.components_)
        own.push_back(c.get());
    for (Component* c : own)
        if (!c->created_) RunCreate(*c);
    std::vector<SceneObject*> kids = o.children_;
    for (SceneObject* k : kids)
        RunCreatesInTree(*k);
}

void Engine::FinishCreation(const std::vector<Component*>& created) {
    // Inside an outer copy or build, the outer caller runs them when it is done.
    if (creationSink_) {
        creationSink_->insert(creationSink_->end(), created.begin(), created.end());
        return;
    }
    for (Component* c : created)
        if (!c->created_ && c->owner_->activeInHierarchy() && !c->owner_->template_) RunCreate(*c);
}

SceneObject& Engine::CloneTree(const SceneObject& src, SceneObject* parent) {
    SceneObject& copy = NewObject(src.name_, parent, false);
    copy.active_ = src.active_;
    copy.localPosition = src.localPosition;
    copy.localScale = src.localScale;
    copy.localRotation = src.localRotation;
    for (const auto& c : src.components_)
        copy.AdoptComponent(c->Clone());
    for (const SceneObject* child : src.children_)
        CloneTree(*child, &copy);
    return copy;
}

Ref<SceneObject> Engine::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    const SceneObject* src = original.get();
    if (!src) throw MissingObjectError("Instantiate of an empty handle");
    std::vector<Component*> created;
    std::vector<Component*>* outer = creationSink_;
    creationSink_ = &created;
    SceneObject& copy = CloneTree(*src, parent.get());
    copy.name_ += "(Clone)";
    creationSink_ = outer;
    FinishCreation(created);
    return Ref<SceneObject>(copy);
}

Ref<SceneObject> Engine::Instantiate(Ref<SceneObject> original, Vec3 worldPosition,
                                     Ref<SceneObject> parent) {
    // The position is set before the creation steps run, so they see it.
    std::vector<Component*> created;
    std::vector<Component*>* outer = creationSink_;
    creationSink_ = &created;
    Ref<SceneObject> copy;
    try {
        copy = Instantiate(original, parent);
    } catch (...) {
        creationSink_ = outer;
        throw;
    }
    creationSink_ = outer;
    copy->SetPosition(worldPosition);
    FinishCreation(created);
    return copy;
}

void Engine::Destroy(Ref<SceneObject> object, float delay) {
    SceneObject* o = object.get();
    if (!o || o->destroyPending_) return;
    if (delay > 0) {
        timedDestroys_.push_back({object, time_.now + delay, time_.frame});
        return;
    }
    o->destroyPending_ = true;
    destroyQueue_.push_back(o);
}

void Engine::DontDestroyOnLoad(Ref<SceneObject> object) {
    if (SceneObject* o = object.get()) o->root()->persistent_ = true;
}

Ref<SceneObject> Engine::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->freed_ && !o->template_ && o->name_ == name && o->activeInHierarchy() &&
            !o->goingAtFrameEnd())
            return Ref<SceneObject>(o.get());
    return {};
}

Ref<SceneObject> Engine::HitTest(Vec2 world) const {
    // Only the hit areas are walked, in the order they joined the scene, which is not always
    // the order of their objects (an area added to an older object joins later): the tie goes
    // by the objects' serials, which follow their creation.
    const SceneObject* best = nullptr;
    float bestZ = 0;
    for (const Component* c : hitList_) {
        if (!c || !c->enabled()) continue;
        const SceneObject& o = *c->owner_;
        if (!o.activeInHierarchy() || !static_cast<const BoxHitArea*>(c)->Contains(world)) continue;
        const float z = o.position().z;
        if (!best || z < bestZ || (z == bestZ && o.serial_ > best->serial_)) {
            best = &o;
            bestZ = z;
        }
    }
    return Ref<SceneObject>(const_cast<SceneObject*>(best));
}

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    for (const auto& o : objects_)
        if (!o->freed_ && !o->template_) visit(*o);
}

std::size_t Engine::objectCount() const {
    std::size_t n = 0;
    for (const auto& o : objects_)
        n += !o->freed_ && !o->template_ ? 1 : 0;
    return n;
}

void Engine::FreeObject(SceneObject& o) {
    if (o.freed_) return;
    o.freed_ = true;
    if (o.parent_ && !o.parent_->freed_) {
        auto& siblings = o.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
    }
    for (SceneObject* child : o.children_)
        FreeObject(*child);
    for (auto it = o.components_.rbegin(); it != o.components_.rend(); ++it)
        FreeComponent(**it);
    handles_.Remove(o);
    listsDirty_ = true;
}

void Engine::FreeComponent(Component& c) {
    if (c.routines_ > 0) StopRoutines(c);
    NullOut(frameList_, c.frameIndex_);
    NullOut(drawList_, c.drawIndex_);
    NullOut(hitList_, c.hitIndex_);
    NullOut(startQueue_, c.startIndex_);
    if (c.handleId().generation != 0) handles_.Remove(c);
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto compact = [](std::vector<Component*>& list, std::size_t Component::*index) {
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->*index = i;
    };
    compact(frameList_, &Component::frameIndex_);
    compact(drawList_, &Component::drawIndex_);
    compact(hitList_, &Component::hitIndex_);
    compact(startQueue_, &Component::startIndex_);
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return s->finished; });
    // The objects themselves go last: nothing above may still point into them.
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->freed_; });
}

// ---------------------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    auto slot = std::make_unique<RoutineSlot>();
    RoutineSlot& s = *slot;
    s.handle = h;
    s.owner = &owner;
    s.id = nextRoutineId_++;
    h.promise().slot = &s;
    routines_.push_back(std::move(slot));
    ++owner.routines_;
    // Runs at once up to its first wait, before the caller goes on.
    Resume(s);
    return s.id;
}

void Engine::Resume(RoutineSlot& s) {
    s.running = true;
    s.wait = RoutineSlot::Wait::None;
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) {
        if (std::exception_ptr error = s.handle.promise().error) {
            const auto report = [&s](std::string_view what) {
                const std::string where = TypeName(*s.owner) + " routine";
                Log::Once(
                    LogCode::RoutineFault, where + std::string(what),
                    where + " on '" + s.owner->object().name() + "' stopped: " + std::string(what));
            };
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                report(e.what());
            } catch (...) {
                report("a fault that is not a std::exception");
            }
        }
        KillSlot(s);
    } else if (s.killed) {
        KillSlot(s);
    }
}

void Engine::KillSlot(RoutineSlot& s) {
    if (s.finished) return;
    if (s.running) {
        // Stopped from inside itself: finish once it has suspended.
        s.killed = true;
        return;
    }
    s.finished = true;
    if (s.handle) s.handle.destroy();
    s.handle = {};
    if (s.owner) --s.owner->routines_;
    listsDirty_ = true;
}

void Engine::StopRoutine(Component& owner, RoutineId id) {
    for (auto& s : routines_)
        if (s->id == id && s->owner == &owner) KillSlot(*s);
}

void Engine::StopRoutines(Component& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner && !s->finished) KillSlot(*s);
}

std::size_t Engine::routineCount() const {
    std::size_t n = 0;
    for (const auto& s : routines_)
        n += s->finished || s->killed ? 0 : 1;
    return n;
}

void Engine::BeginWait(RoutineSlot& s, float seconds) {
    s.wait = RoutineSlot::Wait::Seconds;
    s.due = time_.now + static_cast<double>(seconds);
    s.waitFrame = time_.frame;
}

void Engine::BeginFrameWait(RoutineSlot& s) {
    s.wait = RoutineSlot::Wait::Frame;
    s.waitFrame = time_.frame;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    Engine::current().BeginWait(*h.promise().slot, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Engine::current().BeginFrameWait(*h.promise().slot);
}

// ---------------------------------------------------------------------------- facades

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent) {
    return Engine::current().CreateObject(std::move(name), parent);
}
Ref<SceneObject> Find(std::string_view name) {
    return Engine::current().Find(name);
}
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Engine::current().Instantiate(original, parent);
}
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 worldPosition,
                             Ref<SceneObject> parent) {
    return Engine::current().Instantiate(original, worldPosition, parent);
}
void Destroy(Ref<SceneObject> object, float delay) {
    Engine::current().Destroy(object, delay);
}
void DontDestroyOnLoad(Ref<SceneObject> object) {
    Engine::current().DontDestroyOnLoad(object);
}
void LoadScene(std::string_view name) {
    Engine::current().LoadScene(name);
}

float Time::frameTime() {
    return Engine::current().time().frameTime;
}
float Time::smoothFrameTime() {
    return Engine::current().time().smoothFrameTime;
}
float Time::unscaledFrameTime() {
    return Engine::current().time().unscaledFrameTime;
}
double Time::time() {
    return Engine::current().time().now;
}
double Time::unscaledTime() {
    return Engine::current().time().unscaledNow;
}
float Time::timeScale() {
    return Engine::current().time().scale;
}
void Time::SetTimeScale(float scale) {
    Engine::current().time().scale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
    return Engine::current().time().frame;
}

int Screen::width() {
    return Engine::current().camera().screenWidth;
}
int Screen::height() {
    return Engine::current().camera().screenHeight;
}
void Application::Quit() {
    Engine::current().Quit();
}

bool Input::PointerPressed() {
    return Engine::current().input().pressed;
}
bool Input::PointerReleased() {
    return Engine::current().input().released;
}
bool Input::PointerHeld() {
    return Engine::current().input().held;
}
Vec2 Input::PointerPosition() {
    return Engine::current().input().position;
}
bool Input::BackPressed() {
    return Engine::current().input().back;
}
bool Input::KeyPressed(Key key) {
    return Engine::current().input().keysPressed.has(key);
}
bool Input::KeyReleased(Key key) {
    return Engine::current().input().keysReleased.has(key);
}
bool Input::KeyHeld(Key key) {
    return Engine::current().input().keysHeld.has(key);
}
bool Input::KeyRepeated(Key key) {
    return Engine::current().input().keysRepeated.has(key);
}
bool Input::KeyMode() {
    return Engine::current().input().keyMode;
}
void Input::HoldPointerForKeys(Vec2 world) {
    Engine::current().backend().keyPointer().Hold(world);
}
void Input::LiftPointerForKeys() {
    Engine::current().backend().keyPointer().Lift();
}
bool Input::PointerHeldForKeys() {
    return Engine::current().backend().keyPointer().holding();
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Engine::current().store().GetString(key, fallback);
}
int Store::GetInt(std::string_view key, int fallback) {
    return Engine::current().store().GetInt(key, fallback);
}
bool Store::HasKey(std::string_view key) {
    return Engine::current().store().HasKey(key);
}
void Store::SetString(std::string_view key, std::string_view value) {
    Engine::current().store().SetString(key, value);
}
void Store::SetInt(std::string_view key, int value) {
    Engine::current().store().SetInt(key, value);
}
void Store::DeleteKey(std::string_view key) {
    Engine::current().store().DeleteKey(key);
}
void Store::MergeString(std::string_view key, KeyValueStore::TextMerge merge) {
    Engine::current().store().MergeString(key, std::move(merge));
}

}  // namespace jc
