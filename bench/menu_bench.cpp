// What the menu screens cost. A change of scene, from the request to the new scene's first
// drawn frame: the level screen with its 99 buttons, and a classic game's play screen. And one
// frame of the home and level screens at rest, beside the board at rest. Headless and in an
// offscreen window with the software renderer; the window's pictures are rasterised by then.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/offscreen_window.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"

namespace jc {
namespace {

// The window at the reference size, without the game's content.
std::unique_ptr<SdlBackend> OpenMenuWindow(benchmark::State& state) {
    SdlOptions options = OffscreenOptions();
    options.width = 720;
    options.height = 1280;
    return OpenOffscreen(state, options);
}

void Settle(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
        engine.RunFrame();
}

// Arg 0: "3. World" to "4. Level". Arg 1: "2. Home" to a classic "5. Play". Each iteration
// requests the scene and runs the frame that builds and draws it; going back to the first
// scene is not timed.
void RunChanges(benchmark::State& state, Backend& backend) {
    const SceneChange c = kSceneChanges[state.range(0)];
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(backend, store, ads, {7, JC_SOURCE_ASSETS});
    RegisterGameScenes(engine);
    engine.LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);  // seeds the level table
    engine.LoadScene(c.from);
    Settle(engine, 2);
    double first = 0;
    bool timedFirst = false;
    for (auto _ : state) {
        MapLoader::StartClassic();
        const auto start = std::chrono::steady_clock::now();
        engine.LoadScene(c.to);
        engine.RunFrame();
        if (!timedFirst) {
            first =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            timedFirst = true;
        }
        state.PauseTiming();
        engine.LoadScene(c.from);
        Settle(engine, 2);
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
    engine.LoadScene(c.to);
    engine.RunFrame();
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}

void BM_SceneChangeHeadless(benchmark::State& state) {
    Log::SetEcho(false);
    HeadlessBackend backend;
    RunChanges(state, backend);
}
BENCHMARK(BM_SceneChangeHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SceneChangeWindow(benchmark::State& state) {
    auto backend = OpenMenuWindow(state);
    if (!backend) return;
    RunChanges(state, *backend);
}
BENCHMARK(BM_SceneChangeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arg 0: the home menu. Arg 1: the level screen. Arg 2: a classic board, once it has settled.
void BM_RestingFrameWindow(benchmark::State& state) {
    auto backend = OpenMenuWindow(state);
    if (!backend) return;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(*backend, store, ads, {7, JC_SOURCE_ASSETS});
    RegisterGameScenes(engine);
    engine.LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);
    const char* scenes[] = {GlobalConsts::SCENE_HOME, GlobalConsts::SCENE_MAP_SELECT,
                            GlobalConsts::SCENE_PLAY};
    MapLoader::StartClassic();
    engine.LoadScene(scenes[state.range(0)]);
    Settle(engine, 60 * 7);
    RunRestingFrames(state, engine, *backend);
}
BENCHMARK(BM_RestingFrameWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc
