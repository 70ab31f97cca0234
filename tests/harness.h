// The test harness: an engine on the headless backend with an in-memory store and a recording
// ad SDK. It resets every class's statics and the log, registers the game's scenes, and lets a
// test load a scene or build a fixture, step frames or seconds, press and release the pointer
// at a world point, and read the state back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/recording_ads.h"
#include "platform/log.h"
#include "platform/statics.h"
#include "platform/store.h"

namespace jc::test {

struct GameOptions {
    std::uint64_t seed = 1;
    bool registerGameScenes = true;
    std::string assets = JC_SOURCE_ASSETS;
    // Run on these instead of the in-memory store and the recording SDK (a save file, the
    // offline SDK); they must outlive the game.
    KeyValueStore* store = nullptr;
    AdsSdk* ads = nullptr;
};

class TestGame {
  public:
    explicit TestGame(GameOptions options = {});
    ~TestGame();

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return backend_; }
    RecordingAudio& audio() { return backend_.recorder(); }
    RecordingAdsSdk& ads() { return ads_; }
    MemoryStore& store() { return store_; }

    // A scene made of whatever `build` creates, registered under `name` and loaded at once.
    void BuildFixture(const std::function<void()>& build, std::string name = "fixture");
    // Loads a registered scene at once, as the first scene of a run is.
    void Load(std::string_view scene);

    void Frames(int n);
    // Steps through the backend's loop, as a run does: a house interstitial that shows holds
    // the game's frames there (Frames runs the engine's frames directly).
    void Steps(int n);
    // Steps whole frames until `seconds` of unscaled time have passed.
    void Seconds(double seconds);
    // Steps until the predicate holds; false if it still does not after maxFrames.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 6000);

    // Scripted pointer at a world point, for the next frame.
    void PressAt(Vec2 world);
    void ReleaseAt(Vec2 world);
    void Back() { backend_.Back(); }
    Vec2 ToScreen(Vec2 world) const;

  private:
    HeadlessBackend backend_;
    MemoryStore store_;
    RecordingAdsSdk ads_;
    std::unique_ptr<Engine> engine_;
};

// Frames in `seconds` at the headless step, rounded to the nearest frame.
constexpr int FramesIn(double seconds) {
    return static_cast<int>(seconds * 60.0 + 0.5);
}

}  // namespace jc::test
