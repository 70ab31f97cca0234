// The five scenes and what they hold. A builder makes a scene's objects, components and
// templates and sets their fields; it holds no game rules.
//
// None of the scenes has content yet: each is registered so that loading it by name works,
// and each builds nothing.
#include "scenes/Scenes.h"

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"

namespace jc {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(GlobalConsts::SCENE_LOADING, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_HOME, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_WORD_SELECT, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_MAP_SELECT, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_PLAY, [] {});
}

void StartGame(Engine& engine, const std::string& mode, const std::string& map) {
    if (mode.empty()) {
        engine.LoadFirstScene(GlobalConsts::SCENE_LOADING);
        return;
    }
    (void)map;  // the play screen reads its map once the board exists
    engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
}

}  // namespace jc
