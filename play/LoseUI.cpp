// The lose panel. The board stays locked until the scene changes.
#include "play/LoseUI.h"

#include "clearing/GameEditor.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "progress/ClassicHightScore.h"

namespace jc {

void LoseUI::OnCreate() {
    ShowInterstitial();
    HideBanner();
    GameEditor::down = true;
    if (Text* t = text[0].get()) t->text = std::to_string(MapLoader::score);
    // A campaign level is lost only to its clock, a classic game only to a board without a move.
    if (Text* t = reason.get())
        t->text = MapLoader::Mode == PlayMode::kCampaign ? "Time's up" : "No more moves";
    std::int64_t best = 0;
    if (MapLoader::Mode == PlayMode::kCampaign) {
        best = MapLoader::MapPlayer ? MapLoader::MapPlayer->HightScore : 0;
    } else {
        // A damaged stored value reads as 0, so any score above 0 replaces it.
        best = KeepClassicHightScore(MapLoader::score);
    }
    if (Text* t = text[1].get()) t->text = std::to_string(best);
}

void LoseUI::OnFrame() {
    if (!Input::PointerPressed()) return;
    const Vec2 pointer = Input::PointerPosition();
    if (const Ref<SceneObject> under = TouchChecker({pointer.x, pointer.y, 0}))
        ButtonAction(under->name());
}

void LoseUI::ButtonAction(const std::string& buttonname) {
    // Whatever stopped the time before the end, the next screen runs.
    if (buttonname == "menu" || buttonname == "restart") Time::SetTimeScale(1);
    if (buttonname == "menu") {
        StartFlash(0, 1, 0);
        LeaveForMenu();
    } else if (buttonname == "restart") {
        StartFlash(1, 3, 2);
        if (MapLoader::Mode == PlayMode::kCampaign)
            LoadScene(GlobalConsts::SCENE_PLAY);
        else
            classicmode();
    } else {
        return;
    }
    ShowBanner();
}

void LoseUI::classicmode() {
    MapLoader::MapPlayer = MapLoader::NewClassicRecord(1);
    MapLoader::Mode = PlayMode::kClassic;
    MapLoader::score = 0;
    LoadScene(GlobalConsts::SCENE_PLAY);
}

}  // namespace jc
