// The world screen's input. Tapping a world loads the level screen at once; the back button
// shows its press and waits 0.15 s; the back key goes home at once.
#include "progress/screens/WorldTouch.h"

#include "ads/GoogleMobileAdsScript.h"
#include "frontend/GlobalConsts.h"
#include "frontend/PressEffect.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "progress/CampaignShape.h"
#include "progress/WorldData.h"
#include "progress/screens/PageStrip.h"
#include "progress/screens/SelectMapTouch.h"

namespace jc {

namespace {
// All three worlds stand on the one page this screen shows; nothing moves the strip.
constexpr int kWorldPages = 1;
}  // namespace

void WorldTouch::OnCreate() {
    WorldIndex = Store::GetInt("WORLD", 0);
    // The game never writes this key. A value from elsewhere that names no page of this screen
    // (a hand-edited 1 or 2 included, which would move every world out of the view) shows the
    // one page there is.
    if (WorldIndex < 0 || WorldIndex >= kWorldPages) WorldIndex = 0;
    worldsetposistion(WorldIndex);
    ButtonBotSetting(WorldIndex);
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get()) ads->HideBanner();
}

void WorldTouch::worldsetposistion(int index) {
    worldparent->localPosition = {-5.0f * static_cast<float>(index), -0.8f, 0};
}

void WorldTouch::ButtonBotSetting(int index) {
    ShowPageDot(botButton, botButtonSprite, index);
    title->GetComponent<Sprite>()->sprite = titlesprite.at(static_cast<std::size_t>(index));
}

void WorldTouch::TouchProcess() {
    if (const Ref<SceneObject> hit = TappedOnRelease(isHold, isMove, previuosPosition))
        ClickProcess(hit);
    if (Input::BackPressed()) LoadScene(GlobalConsts::SCENE_HOME);
}

void WorldTouch::ClickProcess(Ref<SceneObject> obj) {
    const std::string& name = obj->name();
    for (int w = 0; w < Campaign::kWorlds; ++w) {
        if (name != "World" + std::to_string(w + 1)) continue;
        WorldData::world = w;
        SelectMapTouch::world = w + 1;
        LoadScene(GlobalConsts::SCENE_MAP_SELECT);
        return;
    }
    if (name == "back") StartRoutine(waitback(obj));
}

Routine WorldTouch::waitback(Ref<SceneObject> obj) {
    TurnOnPressEffect(obj);
    co_await WaitSeconds{0.15f};
    LoadScene(GlobalConsts::SCENE_HOME);
}

}  // namespace jc
