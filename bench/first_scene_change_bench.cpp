// The first visit of a screen in a run, as a player meets it: an offscreen window with the
// software renderer whose picture workers run as a player's window runs them (the loading
// screen's pictures first, then every picture at the size it is drawn for), left to finish
// while the loading screen shows, then from the world screen to the level screen with its 99
// buttons, or from the home menu to a classic game. Timed: the request and the frame that
// builds and draws the new scene, the first in the run that draws it.
//
// Second argument 0: the workers off, every picture made when a frame first draws it (the
// window as it was before them), for comparison. Every iteration is a new window and a new
// engine (the pictures of a window are made once), so iterations are few and timed by hand.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/offscreen_window.h"
#include "bench/scene_changes.h"
#include "content/GameContent.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "play/MapLoader.h"
#include "scenes/ScenePictures.h"
#include "scenes/Scenes.h"

namespace jc {
namespace {

void BM_FirstSceneChangeWindow(benchmark::State& state) {
    SdlOptions options = OffscreenOptions();
    const SceneChange visit = kSceneChanges[state.range(0)];
    const GameContent content;
    options.looks = &content.looks;
    options.font = GameContent::kFont;
    options.width = 720;
    options.height = 1280;
    const ScenePicturePlan pictures;
    if (state.range(1) == 1) options.pictures = &pictures;
    options.startFromNearSize = state.range(1) == 1;
    options.firstScene = GlobalConsts::SCENE_LOADING;
    int waited = 0, startedNear = 0;
    for (auto _ : state) {
        auto backend = OpenOffscreen(state, options);
        if (!backend) return;
        MemoryStore store;
        OfflineAdsSdk ads;
        Engine engine(*backend, store, ads, {7, JC_SOURCE_ASSETS});
        RegisterGameScenes(engine);
        engine.LoadFirstScene(GlobalConsts::SCENE_LOADING);
        engine.RunFrame();
        // The loading screen shows for 4.1 s; the pictures take a fraction of that.
        backend->WaitForPictures();
        engine.LoadScene(visit.from);
        engine.RunFrame();
        MapLoader::StartClassic();
        const SdlBackend::Stats before = backend->stats();
        const auto start = std::chrono::steady_clock::now();
        engine.LoadScene(visit.to);
        engine.RunFrame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const SdlBackend::Stats after = backend->stats();
        waited += after.spritesWaited - before.spritesWaited;
        startedNear += after.spritesStartedNear - before.spritesStartedNear;
    }
    // Pictures the timed frames waited for (0: none of them waited), and those they showed
    // from another size until their own was made.
    state.counters["waited"] = benchmark::Counter(waited, benchmark::Counter::kAvgIterations);
    state.counters["from_near"] =
        benchmark::Counter(startedNear, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstSceneChangeWindow)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc
