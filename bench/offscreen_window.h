// What the window benchmarks share: the offscreen window with the software renderer and no
// sound, and whole frames at rest counted by how many of them the window really drew.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"

namespace jc {

// The window's options, game content aside. The log stays off the terminal, where it would
// cost more than the frames; a driver already chosen in the environment is kept.
inline SdlOptions OffscreenOptions() {
    Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlOptions options;
    options.assets = JC_SOURCE_ASSETS;
    options.offscreen = true;
    options.sound = false;
    return options;
}

// The window, or none with the benchmark marked skipped, where this machine cannot open one.
inline std::unique_ptr<SdlBackend> OpenOffscreen(benchmark::State& state,
                                                 const SdlOptions& options) {
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(options);
    if (!backend) state.SkipWithError("no offscreen window");
    return backend;
}

// A frame an iteration. drawn_per_s: frames the window drew a second of game time, since a
// window at rest may skip drawing a picture that did not change.
inline void RunRestingFrames(benchmark::State& state, Engine& engine, const SdlBackend& backend) {
    const long long before = backend.stats().framesDrawn;
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["drawn_per_s"] = 60.0 *
                                    static_cast<double>(backend.stats().framesDrawn - before) /
                                    static_cast<double>(frames);
}

}  // namespace jc
