// The five scenes and what they hold. A builder makes a scene's objects, components and
// templates and sets their fields; it holds no game rules.
//
// Only the play screen has content so far; the other scenes are registered so that loading
// them by name works, and build nothing yet.
#include "scenes/Scenes.h"

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "scenes/PlayScene.h"

namespace jc {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(GlobalConsts::SCENE_LOADING, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_HOME, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_WORD_SELECT, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_MAP_SELECT, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_PLAY, BuildPlayScene);
}

}  // namespace jc
