// Whole frames of the classic board at rest in an offscreen window with the software
// renderer, with nothing moving and with the hint pulse on two jewels. A battery pays for
// these sixty times a second.
#include <benchmark/benchmark.h>

#include "bench/offscreen_window.h"
#include "bench/quiet_board.h"
#include "board/JewelCodes.h"
#include "clearing/Jewel.h"
#include "content/GameContent.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "platform/sdl/sdl_backend.h"
#include "play/JewelSpawn.h"

namespace jc {
namespace {

// Arg 0: nothing moves. Arg 1: the hint pulse runs on two jewels.
void BM_WindowFrameClassicBoard(benchmark::State& state) {
    SdlOptions options = OffscreenOptions();
    const GameContent content;
    options.looks = &content.looks;
    options.sounds = &content.sounds;
    options.font = GameContent::kFont;
    auto backend = OpenOffscreen(state, options);
    if (!backend) return;
    MemoryStore store;
    OfflineAdsSdk ads;
    {
        Engine engine(*backend, store, ads, {7, JC_SOURCE_ASSETS});
        StartQuietClassicBoard(engine);
        if (state.range(0) == 1)
            for (int x : {2, 3})
                if (Ref<Jewel> j = JewelSpawn::JewelList[x][4])
                    if (Ref<Animator> a = j->animator()) a->SetInteger("state", JewelState::kHint);
        RunRestingFrames(state, engine, *backend);
    }
}
BENCHMARK(BM_WindowFrameClassicBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc
