// What the menu screens cost in an offscreen window with the software renderer, its pictures
// rasterised by then. A change of scene, from the request to the new scene's first drawn
// frame: the level screen with its 99 buttons, and a classic game's play screen (headless in
// scene_change_bench.cpp). And one frame of the home and level screens at rest, beside the
// board at rest.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/offscreen_window.h"
#include "bench/scene_changes.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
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

void BM_SceneChangeWindow(benchmark::State& state) {
    auto backend = OpenMenuWindow(state);
    if (!backend) return;
    RunSceneChanges(state, *backend);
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
