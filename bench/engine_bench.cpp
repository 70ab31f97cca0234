// One frame of a scene the size of a board: 63 objects with a sprite and a per-frame step,
// plus 200 routines waiting on timers, on the headless backend.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/presentation.h"

namespace jc {
namespace {

class Bob : public Behaviour<Bob> {
  public:
    float phase = 0;
    void OnFrame() override {
        phase += Time::smoothFrameTime();
        object().localPosition.y = phase;
    }
};

class Timers : public Behaviour<Timers> {
  public:
    void OnStart() override {
        for (int i = 0; i < 200; ++i)
            StartRoutine(Wait(1e9f + static_cast<float>(i)));
    }
    Routine Wait(float seconds) { co_await WaitSeconds{seconds}; }
};

void BM_BoardSizedFrame(benchmark::State& state) {
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine(backend, store, ads, {1, JC_SOURCE_ASSETS});
    engine.RegisterScene("bench", [] {
        auto root = CreateObject("board");
        for (int i = 0; i < 63; ++i) {
            auto o = CreateObject("Jewel", root);
            o->localPosition = {static_cast<float>(i % 7), static_cast<float>(i / 7), -1};
            o->AddComponent<Sprite>().sprite = "Sprites/jewel0";
            o->AddComponent<Bob>();
        }
        CreateObject("timers")->AddComponent<Timers>();
    });
    engine.LoadFirstScene("bench");
    engine.RunFrame();
    for (auto _ : state)
        engine.RunFrame();
    state.counters["routines"] = static_cast<double>(engine.routineCount());
}
BENCHMARK(BM_BoardSizedFrame);

}  // namespace
}  // namespace jc

BENCHMARK_MAIN();
