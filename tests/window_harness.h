// A game in a real SDL window with no display: the offscreen video driver and the software
// renderer, with the game's looks and sounds, so tests can look at the pixels the player would
// see. Everything else is as in
// the headless harness: an in-memory store (unless the test brings one), recording ads,
// statics and log reset.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "platform/engine.h"
#include "platform/headless/recording_ads.h"
#include "platform/house_ads.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/store.h"
#include "scenes/ScenePictures.h"

namespace jc::test {

struct WindowOptions {
    int width = 720;
    int height = 1280;
    bool sound = false;
    // House ads to run above the scenes instead of the recording SDK; must outlive the game.
    HouseAdsSdk* houseAds = nullptr;
    // A store instead of the game's own in-memory one (a save file); must outlive the game.
    KeyValueStore* store = nullptr;
    // The window's picture workers as a player's window runs them, with the game's plan of
    // each screen's pictures (see SdlOptions); off, each picture is made when first drawn and
    // the pixels never hang on the workers' timing.
    bool bakeAhead = false;
    bool startFromNearSize = false;
    std::string firstScene = {};
};

class WindowGame {
  public:
    explicit WindowGame(WindowOptions options = {});
    ~WindowGame();

    Engine& engine() { return *engine_; }
    SdlBackend& backend() { return *backend_; }

    void BuildFixture(const std::function<void()>& build);
    void Frames(int n);
    SdlBackend::Picture Capture() const { return backend_->Capture(); }
    Vec2 ToScreen(Vec2 world) const { return engine_->camera().WorldToScreen(world); }
    // With JC_TEST_PICTURES set to a folder, keeps the picture there for a person to look at.
    void Keep(const std::string& name);

  private:
    GameContent content_;
    ScenePicturePlan pictures_;
    std::unique_ptr<SdlBackend> backend_;
    MemoryStore store_;
    RecordingAdsSdk ads_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace jc::test
