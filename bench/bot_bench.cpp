// A whole bot game on the classic board, headless: 10,000 frames (almost three minutes of
// play at 60 Hz) from the play screen's start, with the bot's rule checks in every frame.
// The figure that matters is simulated frames per second on one core.
#include <benchmark/benchmark.h>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/statics.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

constexpr int kFrames = 10000;

void BM_BotClassicGame(benchmark::State& state) {
    long long moves = 0, cleared = 0;
    for (auto _ : state) {
        Statics::ResetAll();
        HeadlessBackend backend;
        backend.recorder().SetKeepHistory(false);
        MemoryStore store;
        OfflineAdsSdk ads;
        Engine engine(backend, store, ads, {3, JC_SOURCE_ASSETS});
        RegisterGameScenes(engine);
        MapLoader::StartClassic();
        engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
        Bot bot(engine, backend);
        if (!bot.Play(kFrames)) {
            state.SkipWithError(bot.violation()->rule.c_str());
            return;
        }
        moves = bot.counts().moves;
        cleared = bot.counts().cleared;
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["cleared"] = static_cast<double>(cleared);
}
BENCHMARK(BM_BotClassicGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc
