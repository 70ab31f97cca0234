// The test harness.
#include "tests/harness.h"

#include "scenes/Scenes.h"

namespace jc::test {

TestGame::TestGame(GameOptions options) {
    // Static state outlives any one game, so it is cleared before the engine is built; otherwise
    // values left by an earlier test would carry over.
    Statics::ResetAll();
    Log::Clear();
    Log::SetEcho(false);
    engine_ = std::make_unique<Engine>(
        backend_, options.store ? *options.store : static_cast<KeyValueStore&>(store_),
        options.ads ? *options.ads : static_cast<AdsSdk&>(ads_),
        EngineConfig{options.seed, options.assets});
    if (options.registerGameScenes) RegisterGameScenes(*engine_);
}

TestGame::~TestGame() {
    // The engine goes first, while the backend, store and ad SDK it runs on are still alive, and
    // before the statics are reset, so that nothing its teardown puts there stays behind.
    engine_.reset();
    Statics::ResetAll();
}

void TestGame::BuildFixture(const std::function<void()>& build, std::string name) {
    engine_->RegisterScene(name, build);
    engine_->LoadFirstScene(name);
}

void TestGame::Load(std::string_view scene) {
    engine_->LoadFirstScene(scene);
}

void TestGame::Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_->RunFrame();
}

void TestGame::Steps(int n) {
    RunPlan plan;
    plan.frames = n;
    backend_.Run(*engine_, plan);
}

void TestGame::Seconds(double seconds) {
    // The tiny allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one extra frame.
    const double end = engine_->time().unscaledNow + seconds - 1e-9;
    while (engine_->time().unscaledNow < end)
        engine_->RunFrame();
}

bool TestGame::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    // The predicate is tested before each frame, so one that already holds steps none, and once
    // more after the last.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->RunFrame();
    }
    return done();
}

Vec2 TestGame::ToScreen(Vec2 world) const {
    return engine_->camera().WorldToScreen(world);
}

void TestGame::PressAt(Vec2 world) {
    backend_.Press(ToScreen(world));
}

void TestGame::ReleaseAt(Vec2 world) {
    backend_.Release(ToScreen(world));
}

}  // namespace jc::test
