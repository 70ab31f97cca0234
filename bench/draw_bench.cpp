// What the draw list of the classic board at rest costs to build: every window pays it for
// every frame it draws.
#include <benchmark/benchmark.h>

#include "bench/quiet_board.h"
#include "content/JewelLooks.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace jc {
namespace {

void BM_DrawListClassicBoard(benchmark::State& state) {
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(backend, store, ads, {7, JC_SOURCE_ASSETS});
    StartQuietClassicBoard(engine);
    const JewelLooks looks;
    DrawListBuilder builder(looks);
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.Build(engine).size());
    state.counters["items"] = static_cast<double>(builder.items().size());
}
BENCHMARK(BM_DrawListClassicBoard);

}  // namespace
}  // namespace jc
