// "1. Loading": the persistent objects are made here, the game's logo shows through a clearing
// fade, and loadingwait hands over to the home menu after 4.1 s.
#include "scenes/LoadingScene.h"

#include "content/JewelLooks.h"
#include "frontend/loadingwait.h"
#include "platform/engine.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"

namespace jc {

void BuildLoadingScene() {
    AddPersistentObjects();
    AddBackground("bg1");
    AddPicture("Logo", "logo", {0, 1.6f, 0}, {6.0f, 2.6f}, 10);
    Ref<SceneObject> gem = AddPicture("LoadingGem", "loading_gem", {0, -2.5f, 0}, {1.3f, 1.3f}, 10);
    gem->AddComponent<Animator>().controller = std::string(controllers::kPulse);
    AddText("LoadingText", "Loading", {0, -3.65f, 0}, 0.38f, 10)->color = kGold;
    AddFadeScreen(1);
    CreateObject("loadingwait")->AddComponent<loadingwait>();
}

}  // namespace jc
