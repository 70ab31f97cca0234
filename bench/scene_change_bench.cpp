// What a change of menu scene costs on the headless backend, the game's own work without any
// drawing: beside the window's figures (menu_bench.cpp), and in a build without a window.
#include <benchmark/benchmark.h>

#include "bench/scene_changes.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"

namespace jc {
namespace {

void BM_SceneChangeHeadless(benchmark::State& state) {
    Log::SetEcho(false);
    HeadlessBackend backend;
    RunSceneChanges(state, backend);
}
BENCHMARK(BM_SceneChangeHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc
