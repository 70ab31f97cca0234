// The five scenes and what they hold. A builder makes a scene's objects, components and
// templates and sets their fields; it holds no game rules.
#include "scenes/Scenes.h"

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/PlayScene.h"
#include "scenes/WorldScene.h"

namespace jc {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(GlobalConsts::SCENE_LOADING, BuildLoadingScene);
    engine.RegisterScene(GlobalConsts::SCENE_HOME, BuildHomeScene);
    engine.RegisterScene(GlobalConsts::SCENE_WORD_SELECT, BuildWorldScene);
    engine.RegisterScene(GlobalConsts::SCENE_MAP_SELECT, BuildLevelScene);
    engine.RegisterScene(GlobalConsts::SCENE_PLAY, BuildPlayScene);
}

}  // namespace jc
