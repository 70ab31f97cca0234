// The window test harness.
#include "tests/window_harness.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/log.h"
#include "platform/statics.h"

namespace jc::test {

// Builds an offscreen game for tests: the SDL backend opens first, then the engine is built on it,
// and Frames drives that engine through the backend. Statics and the log are cleared beforehand so
// no earlier test shows through. The backend gets pointers to the content and picture plan, so
// both are declared before it and outlive it.
WindowGame::WindowGame(WindowOptions options) {
    Statics::ResetAll();
    Log::Clear();
    Log::SetEcho(false);
    SdlOptions sdl;
    sdl.assets = JC_SOURCE_ASSETS;
    sdl.looks = &content_.looks;
    sdl.sounds = &content_.sounds;
    sdl.title = GameContent::kTitle;
    sdl.font = GameContent::kFont;
    sdl.offscreen = true;
    sdl.sound = options.sound;
    sdl.width = options.width;
    sdl.height = options.height;
    if (options.bakeAhead) sdl.pictures = &pictures_;
    sdl.startFromNearSize = options.startFromNearSize;
    sdl.firstScene = options.firstScene;
    backend_ = SdlBackend::Open(sdl);
    if (!backend_) throw std::runtime_error("no offscreen window could be made");
    AdsSdk& ads = options.houseAds ? static_cast<AdsSdk&>(*options.houseAds) : ads_;
    backend_->SetHouseAds(options.houseAds);
    KeyValueStore& store = options.store ? *options.store : store_;
    engine_ = std::make_unique<Engine>(*backend_, store, ads, EngineConfig{1, JC_SOURCE_ASSETS});
}

// The engine goes before the backend it was built on, and statics are reset once both are gone.
WindowGame::~WindowGame() {
    engine_.reset();
    backend_.reset();
    Statics::ResetAll();
}

// Goes through scene loading instead of calling build itself; tests run a frame before using what
// it made.
void WindowGame::BuildFixture(const std::function<void()>& build) {
    engine_->RegisterScene("fixture", build);
    engine_->LoadFirstScene("fixture");
}

// Counts frames run, not drawn: a board at rest can run 120 and draw none.
void WindowGame::Frames(int n) {
    RunPlan plan;
    plan.frames = n;
    backend_->Run(*engine_, plan);
}

// Without the variable nothing is written; with /tmp/p, "keys_swap" becomes /tmp/p/keys_swap.png.
void WindowGame::Keep(const std::string& name) {
    if (const char* dir = std::getenv("JC_TEST_PICTURES"))
        backend_->SaveScreenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace jc::test
