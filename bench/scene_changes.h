// The scene changes the menu benchmarks time, headless and in a window alike: the two a player
// makes most, each timed from the request to the frame that builds and draws the new scene.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"

namespace jc {

// "3. World" to "4. Level" (its 99 buttons), and "2. Home" to a classic "5. Play".
struct SceneChange {
    const char* from;
    const char* to;
};
inline constexpr SceneChange kSceneChanges[] = {
    {GlobalConsts::SCENE_WORD_SELECT, GlobalConsts::SCENE_MAP_SELECT},
    {GlobalConsts::SCENE_HOME, GlobalConsts::SCENE_PLAY},
};

inline void Settle(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
        engine.RunFrame();
}

// Arg 0 picks the change from kSceneChanges. Each iteration requests the scene and runs the
// frame that builds and draws it; going back to the first scene is not timed. first_ms: the
// first of them alone, in milliseconds.
inline void RunSceneChanges(benchmark::State& state, Backend& backend) {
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

}  // namespace jc
