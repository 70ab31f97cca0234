// The board's two searches that run most: the move finder over a full board that has no
// move (it must look at every cell), and a first fill with the rebuilds it needs.
#include <benchmark/benchmark.h>

#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Supporter.h"
#include "scenes/Scenes.h"

namespace jc {
namespace {

struct BenchEngine {
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    Engine engine{backend, store, ads, {7, JC_SOURCE_ASSETS}};
};

// A full board of six colours without a move, with the pairs and near-misses a real board
// has: random colours, recoloured where the finder still sees a move.
void BuildNoMoveBoard() {
    Ref<SceneObject> root = CreateObject("Board");
    for (auto& column : CellScript::map)
        column.fill(1);
    RandomGenerator rng(11);
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            Ref<SceneObject> o = CreateObject("Jewel", root);
            o->localPosition = {static_cast<float>(x), static_cast<float>(y), -1};
            Jewel& j = o->AddComponent<Jewel>();
            j.type = rng.Range(0, 6);
            j.PosMap = {static_cast<float>(x), static_cast<float>(y)};
            JewelSpawn::JewelList[x][y] = Ref<Jewel>(j);
        }
    Supporter finder;
    for (;;) {
        const auto move = finder.MoveSupportGameObject();
        if (!move[0]) break;
        move[rng.Range(0, 2)]->type = rng.Range(0, 6);
    }
}

void BM_MoveFinderFullBoardNoMove(benchmark::State& state) {
    BenchEngine b;
    b.engine.RegisterScene("bench", BuildNoMoveBoard);
    b.engine.LoadFirstScene("bench");
    Supporter finder;
    int pairs = 0;
    for (int x = 0; x + 1 < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            pairs += JewelSpawn::JewelList[x][y]->type == JewelSpawn::JewelList[x + 1][y]->type;
    for (auto _ : state) {
        auto move = finder.MoveSupportGameObject();
        benchmark::DoNotOptimize(move);
        if (move[0]) state.SkipWithError("the board has a move");
    }
    state.counters["row_pairs"] = pairs;
}
BENCHMARK(BM_MoveFinderFullBoardNoMove);

// Arg 0: the classic board (63 cells, almost always a move at once). Arg 1: four cells in a
// row, where most boards have no move and the fill draws again and again.
void BM_FirstFill(benchmark::State& state) {
    BenchEngine b;
    RegisterGameScenes(b.engine);
    MapLoader::StartClassic();
    b.engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    for (int i = 0; i < 2; ++i)
        b.engine.RunFrame();
    if (state.range(0) == 1) {
        CellScript::map = {};
        for (int x = 0; x < 4; ++x)
            CellScript::map[x][0] = 1;
    }
    Ref<JewelSpawn> spawn = Find("Screen")->GetComponent<JewelSpawn>();
    for (auto _ : state) {
        spawn->Respawn();
        state.PauseTiming();
        b.engine.RunFrame();  // the old jewels go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFill)->Arg(0)->Arg(1);

// One frame of the classic play screen once the first fill has landed: what every frame of
// a bot's game costs before any move.
void BM_ClassicBoardQuietFrame(benchmark::State& state) {
    BenchEngine b;
    RegisterGameScenes(b.engine);
    MapLoader::StartClassic();
    b.engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    for (int i = 0; i < 60 * 6; ++i)
        b.engine.RunFrame();
    for (auto _ : state)
        b.engine.RunFrame();
    state.counters["objects"] = static_cast<double>(b.engine.objectCount());
}
BENCHMARK(BM_ClassicBoardQuietFrame);

}  // namespace
}  // namespace jc
