// The board-rule checker on a board at rest, as the bot and --check-rules run it after every
// frame. Arg 0: the classic board; arg 1: the campaign map 2-locks, whose check also counts the
// cells not yet cleared.
#include <benchmark/benchmark.h>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/statics.h"
#include "play/BoardInvariants.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"

namespace jc {
namespace {

void BM_BoardRulesAtRest(benchmark::State& state) {
    Statics::ResetAll();
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(backend, store, ads, {7, JC_SOURCE_ASSETS});
    RegisterGameScenes(engine);
    if (state.range(0) == 0)
        MapLoader::StartClassic();
    else
        MapLoader::StartCampaign("2-locks", 1);
    engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    for (int i = 0; i < 60 * 6; ++i)
        engine.RunFrame();
    if (const std::optional<BoardViolation> v = CheckBoardInvariants()) {
        state.SkipWithError(v->rule.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckBoardInvariants());
}
BENCHMARK(BM_BoardRulesAtRest)->Arg(0)->Arg(1);

}  // namespace
}  // namespace jc
