// What drawing costs on the classic board at rest: the draw list alone, and whole frames in an
// offscreen window with the software renderer, with nothing moving and with the hint pulse
// on two jewels. A battery pays for these sixty times a second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/sdl/sdl_backend.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"

namespace jc {
namespace {

void StartQuietClassicBoard(Engine& engine) {
    RegisterGameScenes(engine);
    MapLoader::StartClassic();
    engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    for (int i = 0; i < 60 * 6; ++i)
        engine.RunFrame();
}

void BM_DrawListClassicBoard(benchmark::State& state) {
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(backend, store, ads, {7, JC_SOURCE_ASSETS});
    StartQuietClassicBoard(engine);
    DrawListBuilder builder;
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.Build(engine).size());
    state.counters["items"] = static_cast<double>(builder.items().size());
}
BENCHMARK(BM_DrawListClassicBoard);

// Arg 0: nothing moves. Arg 1: the hint pulse runs on two jewels.
void BM_WindowFrameClassicBoard(benchmark::State& state) {
    Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlOptions options;
    options.assets = JC_SOURCE_ASSETS;
    options.offscreen = true;
    options.sound = false;
    auto backend = SdlBackend::Open(options);
    if (!backend) {
        state.SkipWithError("no offscreen window");
        return;
    }
    MemoryStore store;
    OfflineAdsSdk ads;
    {
        Engine engine(*backend, store, ads, {7, JC_SOURCE_ASSETS});
        StartQuietClassicBoard(engine);
        if (state.range(0) == 1)
            for (int x : {2, 3})
                if (Ref<Jewel> j = JewelSpawn::JewelList[x][4])
                    if (Ref<Animator> a = j->animator()) a->SetInteger("state", 101);
        const long long before = backend->stats().framesDrawn;
        long long frames = 0;
        for (auto _ : state) {
            engine.RunFrame();
            ++frames;
        }
        state.counters["drawn_per_s"] = 60.0 *
                                        static_cast<double>(backend->stats().framesDrawn - before) /
                                        static_cast<double>(frames);
    }
}
BENCHMARK(BM_WindowFrameClassicBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc
