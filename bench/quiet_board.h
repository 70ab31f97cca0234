// The classic play screen once its first fill has landed and nothing moves: what the drawing
// benchmarks measure.
#pragma once

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"

namespace jc {

inline void StartQuietClassicBoard(Engine& engine) {
    RegisterGameScenes(engine);
    MapLoader::StartClassic();
    engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    for (int i = 0; i < 60 * 6; ++i)
        engine.RunFrame();
}

}  // namespace jc
