// The hit test on the classic play screen at rest: the board input asks it on every press and
// release, the pause button on every release. Arg 0: a jewel's centre, the usual press; arg 1:
// a point beside the board that no area holds.
#include <benchmark/benchmark.h>

#include "bench/quiet_board.h"
#include "clearing/Jewel.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/presentation.h"
#include "platform/statics.h"
#include "play/JewelSpawn.h"

namespace jc {
namespace {

void BM_HitTestClassicBoard(benchmark::State& state) {
    Statics::ResetAll();
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(backend, store, ads, {7, JC_SOURCE_ASSETS});
    StartQuietClassicBoard(engine);
    const Jewel* jewel = JewelSpawn::JewelList[3][4].get();
    if (!jewel) {
        state.SkipWithError("no jewel at (3, 4)");
        return;
    }
    const bool onJewel = state.range(0) == 0;
    const Vec2 at = onJewel ? jewel->object().position().xy() : Vec2{3.55f, -6.3f};
    const SceneObject* hit = engine.HitTest(at).get();
    if (hit != (onJewel ? &jewel->object() : nullptr)) {
        state.SkipWithError(onJewel ? "the jewel's centre hits something else"
                                    : "a hit beside the board");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.HitTest(at));
    int areas = 0;
    engine.ForEachObject([&](SceneObject& o) { areas += o.GetComponent<BoxHitArea>() ? 1 : 0; });
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    state.counters["hit_areas"] = areas;
}
BENCHMARK(BM_HitTestClassicBoard)->Arg(0)->Arg(1);

}  // namespace
}  // namespace jc
